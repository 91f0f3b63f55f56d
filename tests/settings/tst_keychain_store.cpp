#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "SettingsThroughStore.h"
#include "fakes/RecordingMessageSink.h"
#include "settings/KeychainCredentialStore.h"
#include "settings/SettingsFile.h"

using settings::KeychainCredentialStore;

// The password through the system's real credential store. Skipped where none can be
// reached, unless ORVANE_REQUIRE_KEYRING is set (the keyring script sets it), where that
// is a failure.
class KeychainStoreTest : public QObject {
    Q_OBJECT

  private:
    // An entry of its own, so a developer's real entry is never touched.
    const QString m_service = QStringLiteral("Orvane XE test");
    const QString m_key = QStringLiteral("ssh-password-%1").arg(QCoreApplication::applicationPid());

    KeychainCredentialStore store() const { return KeychainCredentialStore(m_service, m_key); }

    bool required() const { return qEnvironmentVariableIsSet("ORVANE_REQUIRE_KEYRING"); }

  private slots:
    void initTestCase() {
        if (!required() && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            QSKIP("no D-Bus session bus, so no Secret Service to talk to");
        }
        // Only a write shows that something keeps the password: a session bus without a
        // Secret Service behind it still answers reads with "not found".
        KeychainCredentialStore probe = store();
        if (!probe.isAvailable() || !probe.writePassword(QStringLiteral("probe")) ||
            !probe.removePassword()) {
            const QString reason =
                QStringLiteral("no credential store reachable: %1").arg(probe.lastError());
            if (required()) {
                QFAIL(qPrintable(reason));
            }
            QSKIP(qPrintable(reason));
        }
    }

    void storesReadsBackAndRemoves() {
        const QString password = QStringLiteral(" pässwörd \"with\" = ; 密码 ");
        QVERIFY(store().writePassword(password));
        // A fresh object: the answer comes from the store, not from memory.
        QCOMPARE(store().readPassword().value_or("<none>"), password);
        QVERIFY(store().writePassword(QStringLiteral("second")));
        QCOMPARE(store().readPassword().value_or("<none>"), QStringLiteral("second"));
        QVERIFY(store().removePassword());
        QCOMPARE(store().readPassword().value_or("<none>"), QString());
        QVERIFY(store().removePassword());  // nothing left to remove is no failure
    }

    void settingsSurviveThroughTheStore() {
        checkSettingsSurviveThroughStore([this] { return store(); },
                                         QStringLiteral("through the keyring"));
    }
};

QTEST_GUILESS_MAIN(KeychainStoreTest)
#include "tst_keychain_store.moc"
