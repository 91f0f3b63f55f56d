// Controls bound to settings: shown without a word of their signals, stored back, kept to the
// settings' ranges, and locked while running where bound so.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include "app/SettingBindings.h"

using app::SettingBindings;
using S = core::UserSettings;

namespace {

// One control of each kind, bound with a count of the edits reported.
struct BoundControls {
    QWidget parent;
    QLineEdit* host = new QLineEdit(&parent);
    QCheckBox* lan = new QCheckBox(&parent);
    QComboBox* mode = new QComboBox(&parent);
    QComboBox* language = new QComboBox(&parent);
    QSpinBox* timeout = new QSpinBox(&parent);
    int edits = 0;
    bool passwordRead = true;
    SettingBindings bindings{&parent, [this] { ++edits; }};

    BoundControls() {
        mode->addItems({"one", "two", "three"});
        language->addItem("system", QString());
        language->addItem("Farsi", QStringLiteral("fa"));
        language->addItem("Chinese", QStringLiteral("zh_CN"));
        bindings.bind(host, &S::host).lockedWhileRunning();
        bindings.bind(lan, &S::shareOnLan);
        bindings.bind(mode, &S::tun).lockedWhileRunning();
        bindings.bind(language, &S::language);
        bindings.bind(timeout, &S::checkTimeoutSec);
    }
};

}  // namespace

class SettingBindingsTest : public QObject {
    Q_OBJECT

  private slots:
    void showsWithoutEditsAndStoresBack() {
        BoundControls c;
        S values;
        values.host = "h.example";
        values.shareOnLan = true;
        values.tun = 2;
        values.language = "zh_CN";
        values.checkTimeoutSec = 17;
        c.bindings.show(values);
        QCOMPARE(c.edits, 0);
        QCOMPARE(c.host->text(), QStringLiteral("h.example"));
        QVERIFY(c.lan->isChecked());
        QCOMPARE(c.mode->currentIndex(), 2);
        QCOMPARE(c.language->currentText(), QStringLiteral("Chinese"));
        QCOMPARE(c.timeout->value(), 17);

        S stored;
        c.bindings.store(stored);
        QCOMPARE(stored, values);

        // Each change the user makes is reported.
        c.host->setText("other");
        c.lan->setChecked(false);
        c.mode->setCurrentIndex(0);
        c.language->setCurrentIndex(1);
        c.timeout->setValue(3);
        QCOMPARE(c.edits, 5);
    }

    // Stored values the controls do not offer: what they show, and what is stored back.
    void valuesTheControlsLack_data() {
        QTest::addColumn<int>("tun");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("storedTun");
        QTest::addColumn<QString>("storedLanguage");
        QTest::addColumn<int>("storedSeconds");
        QTest::newRow("a place past the list selects nothing") << 3 << "fa" << 5 << -1 << "fa" << 5;
        QTest::newRow("a language without a translation") << 0 << "xx" << 5 << 0 << "" << 5;
        QTest::newRow("seconds below the range") << 0 << "" << 0 << 0 << "" << 1;
        QTest::newRow("seconds above the range") << 0 << "" << 1000 << 0 << "" << 60;
    }

    void valuesTheControlsLack() {
        QFETCH(int, tun);
        QFETCH(QString, language);
        QFETCH(int, seconds);
        BoundControls c;
        S values;
        values.tun = tun;
        values.language = language;
        values.checkTimeoutSec = seconds;
        c.bindings.show(values);
        S stored;
        c.bindings.store(stored);
        QTEST(stored.tun, "storedTun");
        QTEST(stored.language, "storedLanguage");
        QTEST(stored.checkTimeoutSec, "storedSeconds");
    }

    void locksOnlyWhatIsLockedWhileRunning() {
        BoundControls c;
        c.bindings.lock(true);
        QVERIFY(!c.host->isEnabled());
        QVERIFY(!c.mode->isEnabled());
        QVERIFY(c.lan->isEnabled());
        QVERIFY(c.timeout->isEnabled());
        c.bindings.lock(false);
        QVERIFY(c.host->isEnabled());
        QVERIFY(c.mode->isEnabled());
    }

    void storesOnlyWhenAllowed() {
        BoundControls c;
        auto* pass = new QLineEdit(&c.parent);
        c.bindings.bind(pass, &S::pass).storedOnlyWhen([&c] { return c.passwordRead; });
        pass->setText("typed");
        S values;
        values.pass = "kept";
        c.passwordRead = false;
        c.bindings.store(values);
        QCOMPARE(values.pass, QStringLiteral("kept"));
        c.passwordRead = true;
        c.bindings.store(values);
        QCOMPARE(values.pass, QStringLiteral("typed"));
    }
};

QTEST_MAIN(SettingBindingsTest)
#include "tst_setting_bindings.moc"
