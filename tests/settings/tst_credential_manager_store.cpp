#include <QCoreApplication>
#include <QtTest>

#include "SettingsThroughStore.h"
#include "settings/win/CredentialManagerStore.h"

using settings::CredentialManagerStore;

// The password through the real Windows Credential Manager (under Wine too), in a generic
// credential of the test's own, so a user's real entry is never touched.
class CredentialManagerStoreTest : public QObject {
    Q_OBJECT

  private:
    const QString m_target =
        QStringLiteral("Orvane XE test/ssh-password-%1").arg(QCoreApplication::applicationPid());

    CredentialManagerStore store() const { return CredentialManagerStore(m_target); }

  private slots:
    void cleanup() { store().removePassword(); }

    void missingEntryReadsEmpty() {
        CredentialManagerStore fresh = store();
        QVERIFY(fresh.isAvailable());
        QCOMPARE(fresh.readPassword().value_or("<none>"), QString());
        QVERIFY(fresh.removePassword());  // nothing to remove is no failure
        QCOMPARE(fresh.lastError(), 0u);
    }

    void writesReadsBackAndRemoves_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("ascii") << QStringLiteral("secret");
        QTest::newRow("non-ascii and separators") << QStringLiteral(" pässwörd \"x\" = ; 密码 ");
        QTest::newRow("outside the basic plane") << QStringLiteral("key \U0001F511 end");
        QTest::newRow("empty") << QString();
    }

    void writesReadsBackAndRemoves() {
        QFETCH(QString, password);
        QVERIFY(store().writePassword(QStringLiteral("earlier")));
        QVERIFY(store().writePassword(password));  // replaces the earlier one
        // A fresh object: the answer comes from the Credential Manager, not from memory.
        QCOMPARE(store().readPassword().value_or("<none>"), password);
        QVERIFY(store().removePassword());
        QCOMPARE(store().readPassword().value_or("<none>"), QString());
    }

    void settingsSurviveThroughTheStore() {
        checkSettingsSurviveThroughStore([this] { return store(); },
                                         QStringLiteral("through the credential manager"));
    }
};

QTEST_GUILESS_MAIN(CredentialManagerStoreTest)
#include "tst_credential_manager_store.moc"
