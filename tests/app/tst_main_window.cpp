#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "WindowFixture.h"
#include "app/InstanceRegionsDialog.h"
#include "app/MoreSettingsDialog.h"
#include "app/RegionBox.h"
#include "core/JsonMembers.h"
#include "core/OrvaneError.h"

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void window();
    void controlTable_data();
    void controlTable();
    void noControlCoversAnother_data();
    void noControlCoversAnother();
    void lists();
    void enDis_data();
    void enDis();
    void closeRefusedWhileRunning();
    void closeAllowedWhenIdle();
    void closeDuringStartIsHandledAfterIt();
    void closeAsksWhenSettingsCannotBeSaved_data();
    void closeAsksWhenSettingsCannotBeSaved();
    void sessionEndSavesWhileRunning();
    void sessionEndThatCannotSaveAsksNothing();
    void quitClosesWhileRunningOnce();
    void windowStaysUsableWhileTheStoreAnswers_data();
    void windowStaysUsableWhileTheStoreAnswers();
    void passwordIsReadWhenFirstNeeded_data();
    void passwordIsReadWhenFirstNeeded();
    void sharingAsksOnceAndIsStored_data();
    void sharingAsksOnceAndIsStored();
    void moreSettingsKeepsOnlyValidValues();
    void moreSettingsStartingChoices();
    void moreSettingsChoosesWhatEachLineUses();
    void startWithoutClientConfig();
    void baseDirIsTheCurrentDirectory();
    void stateIsMirrored();
    void firstStartShowsReadMeOnce();
    void okWithoutClientConfigWritesNothing();
    void okWithEachOwnRegionAsksForEachInstance();
};

void MainWindowTest::window() {
    WindowFixture f;
    auto& w = *f.window;
    QCOMPARE(w.objectName(), QStringLiteral("Form1"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvane XE"));
    QCOMPARE(w.size(), QSize(341, 341));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.PageControl1->count(), 5);
    const QStringList pages{"Main", "O-Settings", "O-Tunnel", "O-Log", "About"};
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(w.PageControl1->tabText(i), pages[i]);
    }
    QCOMPARE(w.PageControl1->currentIndex(), 0);
    QVERIFY(w.ipWatcher.isActive());
    QCOMPARE(w.ipWatcher.interval(), 1000);
    QVERIFY(!w.engine().parts().lineSwitcher.isPicking());
    QVERIFY(!w.engine().parts().lineSwitcher.isServing());
    QVERIFY(!w.engine().parts().limitWatcher.isWatching());
    QVERIFY(!w.engine().parts().kickstart().isWatching());
    QCOMPARE(w.StatusBar1->geometry(), QRect(0, 322, 341, 19));
    QCOMPARE(w.StatusBar1->panelText(2), QStringLiteral("0,00 MB"));
    QCOMPARE(w.StatusBar1->panel(0)->width(), 90);
    QCOMPARE(w.StatusBar1->panel(1)->width(), 90);
    QCOMPARE(w.StatusBar1->panel(2)->width(), 65);
    QCOMPARE(w.StatusBar1->panel(3)->width(), 50);
}

// One row per control: its kind, place in its parent, caption and state once the window is
// created without a settings file.
// A width or height of 0 means the control sizes itself to its caption.
void MainWindowTest::controlTable_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("checked");  // -1 not a check box

    auto row = [](const char* name, const char* kind, QRect place, const QString& caption,
                  bool shown = true, bool enabled = true, int checked = -1) {
        QTest::newRow(name) << QString::fromLatin1(kind) << place << caption << shown << enabled
                            << checked;
    };
    row("Image1", "QLabel", {72, 8, 89, 62}, "");
    row("startBtn", "QPushButton", {249, 8, 75, 30}, "Start");
    row("hideBtn", "QPushButton", {249, 44, 75, 30}, "Hide");
    row("PageControl1", "QTabWidget", {2, 76, 329, 241}, "");
    const int labelRows[] = {16, 47, 77, 110};
    const int buttonRows[] = {15, 46, 77, 108};
    for (int n = 1; n <= 4; ++n) {
        // Wider than the design's 84 pixels: at its design size the caption needs 87 here.
        row(qPrintable(QStringLiteral("Label%1").arg(n)), "QLabel", {35, labelRows[n - 1], 90, 21},
            QStringLiteral("Psiphon %1 is").arg(n));
        // Wider than the window's design, for "Not responding"; it still ends before the
        // KickStart button.
        row(qPrintable(QStringLiteral("lblPp%1").arg(n)), "QLabel",
            {125, labelRows[n - 1], 124, 21}, "Disconnected");
        row(qPrintable(QStringLiteral("btnKs%1").arg(n)), "QPushButton",
            {252, buttonRows[n - 1], 66, 25}, "KickStart", false);
    }
    row("lblCon1", "QLabel", {0, 155, 318, 21}, "Disconnected");
    row("lblCon2", "QLabel", {0, 182, 318, 21}, "Disconnected");
    row("GroupBox1", "QGroupBox", {3, -4, 315, 78}, "Psiphon Settings");
    row("lblppst", "QLabel", {8, 20, 0, 0}, "Server Region");
    row("wrkSvr", "QComboBox", {127, 16, 185, 24}, "Best Performance");
    row("CheckBox1", "QCheckBox", {8, 46, 113, 17}, "Upstream Proxy", true, true, 0);
    // Without an upstream proxy in instance 1's configuration the proxy fields are off.
    row("prxHost", "QLineEdit", {127, 46, 98, 24}, "", true, false);
    row("prxPort", "QLineEdit", {231, 46, 42, 24}, "", true, false);
    row("Button1", "QPushButton", {279, 46, 33, 25}, "OK");
    row("GroupBox2", "QGroupBox", {3, 80, 315, 132}, "Orvane Settings");
    row("chkLimit", "QCheckBox", {8, 19, 229, 17}, "Auto Reset Limit Every", true, true, 1);
    // The two number fields stand 3 pixels left of the design's place, their units 5: the
    // units get room for a translation ("ثانیه") with a tenth to spare.
    row("lmz", "QLineEdit", {240, 15, 41, 24}, "10");  // the settings' default replaces "12"
    row("Label7", "QLabel", {285, 20, 0, 0}, "MiB");
    row("chkKckSt", "QCheckBox", {8, 42, 229, 18}, "Auto Kickstart Psiphon Every", true, true, 1);
    row("lmt", "QLineEdit", {240, 39, 41, 24}, "20");
    row("Label8", "QLabel", {285, 44, 0, 0}, "Sec");
    row("Label12", "QLabel", {8, 67, 0, 0}, "Working Mode");
    row("tunMode", "QComboBox", {113, 63, 199, 24}, "Listen Only 1997");
    row("Label6", "QLabel", {8, 91, 0, 0}, "Skin");
    row("skinBox", "QComboBox", {113, 87, 199, 24}, "Light");  // no stored skin
    row("chkLan", "QCheckBox", {8, 113, 229, 17}, "Share lines on the local network", true, true,
        0);
    // Below the Skin drop-down and above the group box's frame.
    row("moreBtn", "QPushButton", {243, 111, 69, 20}, "More...");
    row("GroupBox3", "QGroupBox", {3, 0, 315, 121}, "Secure Shell Settings");
    row("Label9", "QLabel", {11, 26, 0, 0}, "Host");
    row("Label10", "QLabel", {11, 56, 0, 0}, "Username");
    row("Label11", "QLabel", {11, 85, 0, 0}, "Password");
    row("host", "QLineEdit", {96, 24, 209, 24}, "");
    row("uname", "QLineEdit", {96, 54, 209, 24}, "");
    row("pass", "QLineEdit", {96, 84, 209, 24}, "");
    row("klog", "LogView", {8, 3, 310, 204}, "");
    row("Label5", "QLabel", {3, 0, 315, 21}, "Orvane XE Beyond Limits");
    row("Label13", "QLabel", {3, 158, 318, 16}, "Orvane Official Website");
    row("Button2", "QPushButton", {3, 180, 152, 25}, "Read Me");
    row("Button3", "QPushButton", {161, 180, 152, 25}, "Help and Features");
}

static QString captionOf(QWidget* widget) {
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
        return b->text();
    }
    if (auto* l = qobject_cast<QLabel*>(widget)) {
        return l->text();
    }
    if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        return e->text();
    }
    if (auto* c = qobject_cast<QComboBox*>(widget)) {
        return c->currentText();
    }
    if (auto* g = qobject_cast<QGroupBox*>(widget)) {
        return g->title();
    }
    if (auto* log = qobject_cast<LogView*>(widget)) {
        return log->toPlainText();
    }
    return QString();
}

void MainWindowTest::controlTable() {
    QFETCH(QString, kind);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    QFETCH(int, checked);

    WindowFixture f;
    auto* widget = f.window->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(widget, "control missing");
    QVERIFY2(widget->inherits(kind.toLatin1()), qPrintable(widget->metaObject()->className()));
    QCOMPARE(widget->pos(), place.topLeft());
    if (place.width() > 0) {
        QCOMPARE(widget->size(), place.size());
    }
    QCOMPARE(captionOf(widget), caption);
    QCOMPARE(!widget->isHidden(), shown);
    QCOMPARE(widget->isEnabled(), enabled);
    if (checked >= 0) {
        QCOMPARE(qobject_cast<QCheckBox*>(widget)->isChecked(), checked == 1);
    }
}

// In the window, on each page and in each group box, no control lies over another: the
// controls are placed by hand, and one that covers part of its neighbour hides its frame or
// text. The KickStart buttons count although they are hidden until their instance needs one.
void MainWindowTest::noControlCoversAnother_data() {
    QTest::addColumn<QString>("container");
    for (const char* name : {"Form1", "TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4",
                             "TabSheet5", "GroupBox1", "GroupBox2", "GroupBox3"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void MainWindowTest::noControlCoversAnother() {
    QFETCH(QString, container);
    WindowFixture f;
    QWidget* parent = container == f.window->objectName()
                          ? f.window.get()
                          : f.window->findChild<QWidget*>(container);
    QVERIFY2(parent, "container missing");
    const QList<QWidget*> controls =
        parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(controls.size() >= 1);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QRect overlap = controls[i]->geometry() & controls[j]->geometry();
            const QString shared = QStringLiteral("%1 and %2 share %3x%4 at %5,%6")
                                       .arg(controls[i]->objectName(), controls[j]->objectName())
                                       .arg(overlap.width())
                                       .arg(overlap.height())
                                       .arg(overlap.x())
                                       .arg(overlap.y());
            QVERIFY2(overlap.isEmpty(), qPrintable(shared));
        }
    }
}

void MainWindowTest::lists() {
    WindowFixture f;
    auto items = [](QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i) {
            list << box->itemText(i);
        }
        return list;
    };
    QCOMPARE(items(f.window->wrkSvr),
             QStringList({"Best Performance", "Canada", "Germany", "United Kingdom", "Japan",
                          "Netherlands", "Singapore", "United States"}));
    QCOMPARE(
        items(f.window->tunMode),
        QStringList({"Listen Only 1997", "1 line + Proxifier", "Single BV + Proxifier",
                     "Listen Only 1997 & 1998", "2 line + Proxifier", "Double BV + Proxifier"}));
    for (QComboBox* box : {f.window->wrkSvr, f.window->tunMode, f.window->skinBox}) {
        QVERIFY(!box->isEditable());
    }
    QCOMPARE(f.window->pass->echoMode(), QLineEdit::Password);
    QCOMPARE(f.window->klog->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void MainWindowTest::enDis_data() {
    QTest::addColumn<int>("selector");
    QTest::addColumn<bool>("proxyEnabled");
    QTest::addColumn<bool>("proxyTextKept");
    QTest::addColumn<bool>("lockedEnabled");
    // Starting point for every row: proxy fields disabled with text, locked group disabled.
    QTest::newRow("1 empties and disables the proxy") << 1 << false << false << false;
    QTest::newRow("2 enables the proxy, text kept") << 2 << true << true << false;
    QTest::newRow("3 locks the settings") << 3 << false << true << false;
    QTest::newRow("4 unlocks the settings") << 4 << false << true << true;
    QTest::newRow("unknown selector changes nothing") << 7 << false << true << false;
}

void MainWindowTest::enDis() {
    QFETCH(int, selector);
    QFETCH(bool, proxyEnabled);
    QFETCH(bool, proxyTextKept);
    QFETCH(bool, lockedEnabled);

    WindowFixture f;
    auto& w = *f.window;
    w.prxHost->setText(QStringLiteral("10.0.0.1"));
    w.prxPort->setText(QStringLiteral("3128"));
    w.prxHost->setEnabled(false);
    w.prxPort->setEnabled(false);
    const QList<QWidget*> locked{w.host, w.uname, w.pass, w.tunMode, w.chkLan, w.GroupBox1};
    for (QWidget* widget : locked) {
        widget->setEnabled(false);
    }

    w.enDis(selector);

    // The proxy fields sit inside the group, so their own state is read relative to it.
    QCOMPARE(w.prxHost->isEnabledTo(w.GroupBox1), proxyEnabled);
    QCOMPARE(w.prxPort->isEnabledTo(w.GroupBox1), proxyEnabled);
    QCOMPARE(w.prxHost->text().isEmpty(), !proxyTextKept);
    QCOMPARE(w.prxPort->text().isEmpty(), !proxyTextKept);
    for (QWidget* widget : locked) {
        QCOMPARE(widget->isEnabled(), lockedEnabled);
    }
    // The rest of the "Orvane Settings" group stays usable in every case.
    for (QWidget* widget : {static_cast<QWidget*>(w.chkLimit), static_cast<QWidget*>(w.lmz),
                            static_cast<QWidget*>(w.chkKckSt), static_cast<QWidget*>(w.lmt),
                            static_cast<QWidget*>(w.skinBox)}) {
        QVERIFY(widget->isEnabled());
    }
}

void MainWindowTest::closeRefusedWhileRunning() {
    WindowFixture f;
    f.window->show();
    f.window->engine().state().setRunning(true);
    QCOMPARE(f.window->startBtn->text(), QStringLiteral("Stop"));
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.messages.shown, QStringList{"plain: Orvane must be stopped first!"});
    QVERIFY(!QFile::exists(f.settingsPath()));  // nothing saved
}

// Shows the window and presses Start, whose waits are then held: Start is still running.
static bool startHeldInItsWaits(WindowFixture& f) {
    f.window->show();
    f.messages.shown.clear();
    f.sequencing.pause.holdWaits = true;
    f.window->startBtn->click();
    return f.window->engine().isBusy();
}

// A close request while Start's launches wait is held, not refused or lost: once Start's last
// step is done it is handled as any close while running is.
void MainWindowTest::closeDuringStartIsHandledAfterIt() {
    WindowFixture f;
    QVERIFY(startHeldInItsWaits(f));
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QVERIFY(f.messages.shown.isEmpty());
    while (f.sequencing.pause.isWaiting()) {
        f.sequencing.pause.endWait();
    }
    QVERIFY(f.window->engine().state().isRunning());
    QCOMPARE(f.messages.shown.filter(QStringLiteral("stopped first")),
             QStringList{"plain: Orvane must be stopped first!"});
    QVERIFY(f.window->isVisible());
}

void MainWindowTest::closeAllowedWhenIdle() {
    WindowFixture f;
    f.window->show();
    f.window->lmz->setText(QStringLiteral("25"));
    QVERIFY(f.window->close());
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.messages.shown.isEmpty());
    // Closing saved the settings.
    QFile saved(f.settingsPath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("limit=25"));
}

void MainWindowTest::closeAsksWhenSettingsCannotBeSaved_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes closes without saving") << true;
    QTest::newRow("No keeps the window open") << false;
}

void MainWindowTest::closeAsksWhenSettingsCannotBeSaved() {
    QFETCH(bool, answer);
    WindowFixture f;
    f.window->show();
    // A folder where the settings file should be: it can never be written.
    QVERIFY(QDir().mkpath(f.settingsPath()));
    f.messages.answer = answer;

    QCOMPARE(f.window->close(), answer);
    QCOMPARE(f.window->isVisible(), !answer);
    QCOMPARE(f.messages.shown.size(), 1);
    const QString& question = f.messages.shown.first();
    QVERIFY2(question.startsWith(QStringLiteral("question: Unable to write to %1.")
                                     .arg(QDir::toNativeSeparators(f.settingsPath()))),
             qPrintable(question));
    QVERIFY(question.endsWith(QStringLiteral("\n\nClose Orvane without saving the settings?")));
    if (!answer) {
        // The window is still usable: once the file can be written, the close goes through.
        QVERIFY(QDir(f.settingsPath()).removeRecursively());
        QVERIFY(f.window->close());
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(QFileInfo(f.settingsPath()).isFile());
    }
}

// A log-off or shut-down closes no window, and Orvane is usually running then: the settings
// are saved all the same, with an edit that was still waiting for the running sequence.
void MainWindowTest::sessionEndSavesWhileRunning() {
    WindowFixture f;
    QVERIFY(startHeldInItsWaits(f));
    f.window->lmz->setText(QStringLiteral("37"));  // delivered only once Start is done
    QCOMPARE(f.window->engine().settings().limit, QStringLiteral("10"));

    f.window->saveForSessionEnd();

    QFile saved(f.settingsPath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("limit=37"));
    QVERIFY(f.messages.shown.isEmpty());
    QVERIFY(f.window->isVisible());
    while (f.sequencing.pause.isWaiting()) {
        f.sequencing.pause.endWait();
    }
    QVERIFY(f.window->engine().state().isRunning());
}

void MainWindowTest::sessionEndThatCannotSaveAsksNothing() {
    WindowFixture f;
    f.window->show();
    f.messages.shown.clear();
    f.window->engine().state().setRunning(true);
    // A folder where the settings file should be: it can never be written.
    QVERIFY(QDir().mkpath(f.settingsPath()));

    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Unable to write to %1")
                                        .arg(QDir::toNativeSeparators(f.settingsPath()))));
    f.window->saveForSessionEnd();

    QVERIFY(f.messages.shown.isEmpty());
    QTRY_VERIFY(f.window->klog->toPlainText().contains(
        QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(f.settingsPath()))));
}

// The system ends the program (Windows' log-off sends it a quit): its close goes through
// while running, saves the settings and asks nothing; a close after that is refused again.
void MainWindowTest::quitClosesWhileRunningOnce() {
    WindowFixture f;
    f.window->show();
    f.messages.shown.clear();
    f.window->engine().state().setRunning(true);
    f.window->lmz->setText(QStringLiteral("41"));

    f.window->acceptCloseForQuit();
    QVERIFY(f.window->close());
    QVERIFY(f.messages.shown.isEmpty());
    QFile saved(f.settingsPath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("limit=41"));

    f.window->show();
    QCoreApplication::processEvents();
    QVERIFY(!f.window->close());
    QCOMPARE(f.messages.shown, QStringList{"plain: Orvane must be stopped first!"});
}

namespace {

// A store that takes a while to answer a write, as one that asks the user to unlock it does;
// `meanwhile` runs while it waits, as the user would act on the window.
class UnlockingStore final : public settings::CredentialStore {
  public:
    std::function<void()> meanwhile;
    int writes = 0;

    bool isAvailable() override { return true; }
    std::optional<QString> readPassword() override { return QString(); }
    bool writePassword(const QString&) override {
        ++writes;
        QEventLoop wait;
        QTimer::singleShot(10, [this] {
            if (meanwhile) {
                meanwhile();
            }
        });
        QTimer::singleShot(100, &wait, &QEventLoop::quit);
        wait.exec();
        return true;
    }
    bool removePassword() override { return true; }
};

}  // namespace

void MainWindowTest::windowStaysUsableWhileTheStoreAnswers_data() {
    QTest::addColumn<bool>("pressStart");
    QTest::newRow("closed again meanwhile") << false;
    QTest::newRow("Start pressed meanwhile") << true;
}

void MainWindowTest::windowStaysUsableWhileTheStoreAnswers() {
    QFETCH(bool, pressStart);
    WindowFixture f;
    UnlockingStore store;
    f.store = &store;
    f.restart();
    f.window->show();
    f.window->PageControl1->setCurrentWidget(f.window->TabSheet3);
    f.window->pass->setText(QStringLiteral("secret"));
    store.meanwhile = [&] {
        if (pressStart) {
            QTest::mouseClick(f.window->startBtn, Qt::LeftButton);
        } else {
            f.window->close();
        }
    };

    QCOMPARE(f.window->close(), !pressStart);
    QCOMPARE(store.writes, 1);  // one save, not one inside another
    if (pressStart) {
        // Started while the close waited: the window stays, as any close while running.
        QVERIFY(f.window->isVisible());
        // (The Start told first that this installation has no clients.)
        QCOMPARE(f.messages.shown.size(), 2);
        QCOMPARE(f.messages.shown.last(), QStringLiteral("plain: Orvane must be stopped first!"));
        f.window->startBtnClick();
    } else {
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.messages.shown.isEmpty());
    }
}

namespace {

// A store that holds a password and counts how often it is asked for it. Given `meanwhile`,
// it takes a while to answer a read and runs that meanwhile, as the user would act on the
// window while the store asks to be unlocked.
class CountingStore final : public settings::CredentialStore {
  public:
    QString password = QStringLiteral("stored");
    int asks = 0;
    std::function<void()> meanwhile;

    bool isAvailable() override {
        ++asks;
        return true;
    }
    std::optional<QString> readPassword() override {
        ++asks;
        if (meanwhile) {
            QEventLoop wait;
            QTimer::singleShot(10, std::exchange(meanwhile, nullptr));
            QTimer::singleShot(100, &wait, &QEventLoop::quit);
            wait.exec();
        }
        return password;
    }
    bool writePassword(const QString& text) override {
        password = text;
        return true;
    }
    bool removePassword() override {
        password.clear();
        return true;
    }
};

}  // namespace

void MainWindowTest::passwordIsReadWhenFirstNeeded_data() {
    QTest::addColumn<int>("mode");      // working mode picked before the step; -1 none
    QTest::addColumn<QString>("step");  // "tunnel page", "start" or "" (nothing)
    QTest::addColumn<bool>("read");
    QTest::newRow("window alone") << -1 << "" << false;
    QTest::newRow("O-Tunnel page opened") << -1 << "tunnel page" << true;
    QTest::newRow("start in a mode without SSH") << 3 << "start" << false;
    QTest::newRow("start with the SSH client") << 2 << "start" << true;
    QTest::newRow("start with two SSH clients") << 5 << "start" << true;
}

// The credential store is asked only once the password is needed: its page is opened, or a
// start is to log in with it. A password never read is left in the store as it is.
void MainWindowTest::passwordIsReadWhenFirstNeeded() {
    QFETCH(int, mode);
    QFETCH(QString, step);
    QFETCH(bool, read);
    WindowFixture f;
    CountingStore store;
    f.store = &store;
    f.restart();
    auto& w = *f.window;
    QCOMPARE(store.asks, 0);
    QVERIFY(w.pass->text().isEmpty());
    if (mode >= 0) {
        w.tunMode->setCurrentIndex(mode);
    }
    if (step == "tunnel page") {
        w.PageControl1->setCurrentWidget(w.TabSheet3);
    } else if (step == "start") {
        w.startBtnClick();
    }
    QCOMPARE(store.asks > 0, read);
    const QString shown = read ? QStringLiteral("stored") : QString();
    QCOMPARE(w.pass->text(), shown);
    QCOMPARE(w.engine().settings().pass, shown);
    if (step == "start") {
        w.startBtnClick();  // stop
    }
    w.PageControl1->setCurrentIndex(0);
    QVERIFY(w.close());
    QCOMPARE(store.password, QStringLiteral("stored"));

    // Closed while the store is still asked: the password is not yet the user's to change.
    f.restart();
    store.meanwhile = [&] { QVERIFY(f.window->close()); };
    f.window->PageControl1->setCurrentWidget(f.window->TabSheet3);
    QVERIFY(!store.meanwhile);
    QCOMPARE(store.password, QStringLiteral("stored"));

    // Read once, the password is the user's to change: a cleared field clears the store.
    f.restart();
    f.window->PageControl1->setCurrentWidget(f.window->TabSheet3);
    QCOMPARE(f.window->pass->text(), QStringLiteral("stored"));
    f.window->pass->clear();
    QVERIFY(f.window->close());
    QVERIFY(store.password.isEmpty());
}

void MainWindowTest::sharingAsksOnceAndIsStored_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("confirmed: shared") << true;
    QTest::newRow("refused: not shared") << false;
}

void MainWindowTest::sharingAsksOnceAndIsStored() {
    QFETCH(bool, answer);
    WindowFixture f;
    auto& w = *f.window;
    QVERIFY(!w.chkLan->isChecked());  // off by default
    f.messages.answer = answer;
    w.chkLan->click();
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().contains(QStringLiteral("anyone on the networks")));
    QCOMPARE(w.chkLan->isChecked(), answer);
    QCOMPARE(w.engine().settings().shareOnLan, answer);
    if (answer) {
        w.chkLan->click();  // turning it off asks nothing
        w.chkLan->click();  // and on again asks again, once
        QCOMPARE(f.messages.shown.size(), 2);
    }
    QVERIFY(w.close());
    f.restart();
    QCOMPARE(f.window->chkLan->isChecked(), answer);
    QCOMPARE(f.window->engine().settings().shareOnLan, answer);
}

// "More..." opens the "More settings" dialog over the window; OK stores its values in the
// engine's settings (and so in config.kfg at the next save), a wrong check address is named
// and keeps the dialog open with nothing stored, and Cancel stores nothing.
void MainWindowTest::moreSettingsKeepsOnlyValidValues() {
    WindowFixture f;
    app::MainWindow& w = *f.window;
    const core::UserSettings before = w.engine().settings();
    const auto openDialog = [&] {
        w.moreBtn->click();
        auto* dialog = w.findChild<app::MoreSettingsDialog*>();
        return dialog;
    };

    app::MoreSettingsDialog* dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->chkCheck->isChecked(), before.proxyCheck);
    QCOMPARE(dialog->checkUrls->text(), before.checkUrls);
    // The message names the address that is wrong, not one that is right.
    dialog->checkUrls->setText(QStringLiteral("http://fine.example/ www.example.org/204"));
    dialog->checkTimeout->setValue(9);
    dialog->accept();
    QVERIFY(dialog->isVisible());
    QCOMPARE(f.messages.errors.size(), 1);
    QVERIFY(f.messages.errors.first().contains(QStringLiteral("\"www.example.org/204\"")));
    QVERIFY(!f.messages.errors.first().contains(QStringLiteral("fine.example")));
    QCOMPARE(w.engine().settings(), before);
    // No address at all.
    dialog->checkUrls->setText(QStringLiteral("   "));
    dialog->accept();
    QVERIFY(dialog->isVisible());
    QCOMPARE(f.messages.errors.size(), 2);
    QVERIFY(f.messages.errors.last().contains(QStringLiteral("at least one check address")));
    QCOMPARE(w.engine().settings(), before);

    dialog->checkUrls->setText(QStringLiteral(" https://check.example/   http://second.example/ "));
    dialog->chkCheck->setChecked(false);
    dialog->checkIdle->setValue(120);
    dialog->accept();
    QVERIFY(!dialog->isVisible());
    core::UserSettings expected = before;
    expected.proxyCheck = false;
    expected.checkUrls = QStringLiteral("https://check.example/ http://second.example/");
    expected.checkTimeoutSec = 9;
    expected.checkIdleSec = 120;
    QCOMPARE(w.engine().settings(), expected);
    delete dialog;

    dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->chkCheck->isChecked());
    QVERIFY(!dialog->checkUrls->isEnabled());  // the check's fields follow its box
    dialog->checkTimeout->setValue(2);
    dialog->reject();
    QCOMPARE(w.engine().settings(), expected);
}

// "Line 1 uses" and "Line 2 uses" offer the three uses with their help as tips and store the
// chosen one's key; a kept value no item carries shows (and stores) one instance at a time.
// The site memory is open only while a line keeps websites on their instances.
void MainWindowTest::moreSettingsChoosesWhatEachLineUses() {
    WindowFixture f;
    app::MainWindow& w = *f.window;
    w.engine().settings().line2Use = QStringLiteral("everything");
    w.moreBtn->click();
    auto* dialog = w.findChild<app::MoreSettingsDialog*>();
    QVERIFY(dialog);

    for (QComboBox* use : {dialog->line1Use, dialog->line2Use}) {
        QCOMPARE(use->count(), 3);
        QCOMPARE(use->currentData().toString(), QStringLiteral("one"));
        QVERIFY(use->toolTip().contains(QStringLiteral("one tunnel")));
    }
    QVERIFY(!dialog->siteMemory->isEnabled());
    QCOMPARE(dialog->siteMemory->minimum(), 1);
    QCOMPARE(dialog->siteMemory->maximum(), 1440);
    QCOMPARE(dialog->siteMemory->value(), 30);

    dialog->line2Use->setCurrentIndex(dialog->line2Use->findData(QStringLiteral("site")));
    QVERIFY(dialog->siteMemory->isEnabled());
    QVERIFY(dialog->line2Use->toolTip().contains(QStringLiteral("website stays on its instance")));
    dialog->line1Use->setCurrentIndex(dialog->line1Use->findData(QStringLiteral("connection")));
    QVERIFY(dialog->line1Use->toolTip().contains(QStringLiteral("several addresses")));
    dialog->siteMemory->setValue(90);
    dialog->accept();

    const core::UserSettings& stored = w.engine().settings();
    QCOMPARE(stored.line1Use, QStringLiteral("connection"));
    QCOMPARE(stored.line2Use, QStringLiteral("site"));
    QCOMPARE(stored.siteMemoryMin, 90);
    QCOMPARE(stored.lineUse(1), core::LineUse::Connection);
    QCOMPARE(stored.lineUse(2), core::LineUse::Site);
}

// "Start Orvane when I log in" shows whether the login entry is there, whoever put it there or
// took it away, and OK writes or removes it; "Press Start when Orvane starts" is a setting.
void MainWindowTest::moreSettingsStartingChoices() {
    WindowFixture f;
    app::MainWindow& w = *f.window;
    platform::LoginStart& entry = *f.loginStart;
    const auto openDialog = [&] {
        delete w.findChild<app::MoreSettingsDialog*>();
        w.moreBtn->click();
        return w.findChild<app::MoreSettingsDialog*>();
    };

    app::MoreSettingsDialog* dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->chkLoginStart->isChecked());
    QVERIFY(!dialog->chkPressStart->isChecked());
    dialog->chkLoginStart->setChecked(true);
    dialog->chkPressStart->setChecked(true);
    dialog->reject();
    QVERIFY(!entry.isEnabled());
    QVERIFY(!w.engine().settings().pressStart);

    dialog = openDialog();
    dialog->chkLoginStart->setChecked(true);
    dialog->chkPressStart->setChecked(true);
    dialog->accept();
    QVERIFY(!dialog->isVisible());
    QVERIFY(entry.isEnabled());
    QVERIFY(w.engine().settings().pressStart);
    QVERIFY(f.messages.errors.isEmpty());

    // Removed by another tool: the box reads off.
    QVERIFY(entry.disable().empty());
    dialog = openDialog();
    QVERIFY(!dialog->chkLoginStart->isChecked());
    QVERIFY(dialog->chkPressStart->isChecked());
    dialog->reject();

    // Put back by another tool, then unticked here.
    QVERIFY(entry.enable("orvane", {"--minimized"}).empty());
    dialog = openDialog();
    QVERIFY(dialog->chkLoginStart->isChecked());
    dialog->chkLoginStart->setChecked(false);
    dialog->chkPressStart->setChecked(false);
    dialog->accept();
    QVERIFY(!entry.isEnabled());
    QVERIFY(!w.engine().settings().pressStart);

#ifndef _WIN32
    // An entry that cannot be written is named, and the dialog stays open with nothing kept.
    const QString configHome = f.userDir.filePath(QStringLiteral("config"));
    QVERIFY(QDir(configHome).removeRecursively());
    QFile blocker(configHome);
    QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder would go
    blocker.close();
    dialog = openDialog();
    dialog->chkLoginStart->setChecked(true);
    dialog->chkPressStart->setChecked(true);
    dialog->accept();
    QVERIFY(dialog->isVisible());
    QCOMPARE(f.messages.errors.size(), 1);
    QVERIFY2(f.messages.errors.first().contains(QStringLiteral("autostart")),
             qPrintable(f.messages.errors.first()));
    QVERIFY(!dialog->chkLoginStart->isChecked());
    QVERIFY(!entry.isEnabled());
    QVERIFY(!w.engine().settings().pressStart);
    dialog->reject();
#endif
}

void MainWindowTest::startWithoutClientConfig() {
    // No client configuration yet is a normal first state: no box, a complete window, one
    // line in the log naming the file.
    WindowFixture f(false);
    auto& w = *f.window;
    QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.join('\n')));
    QVERIFY(!w.StatusBar1->panelText(0).isEmpty());
    QCOMPARE(w.skinBox->currentText(), QStringLiteral("Light"));
    const QString file = QDir::toNativeSeparators(
        f.baseDir.filePath(QStringLiteral("Resources/Psiphon1/psiphon1.config")));
    QTRY_VERIFY(w.klog->toPlainText().contains(file));
    QCOMPARE(w.klog->toPlainText().count(u'\n'), 0);
    QCOMPARE(w.engine().layout().baseDir(), QDir::toNativeSeparators(f.baseDir.path()));

    // Opening the page while the file is still missing shows nothing new and asks nothing.
    w.PageControl1->setCurrentWidget(w.TabSheet2);
    QVERIFY(f.messages.shown.isEmpty());

    // Put in place while Orvane runs, the file is read when the page is next opened.
    QVERIFY(QDir(f.baseDir.path()).mkpath(QStringLiteral("Resources/Psiphon1")));
    QFile config(file);
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"({"EgressRegion":"JP","LocalHttpProxyPort":2001,"LocalSocksProxyPort":6161,)"
                 R"("SponsorId":"3E19C2F0A57D8E26","UpstreamProxyUrl":"http://proxy.lan:3128"})");
    config.close();
    w.PageControl1->setCurrentIndex(0);
    w.PageControl1->setCurrentWidget(w.TabSheet2);
    QCOMPARE(w.wrkSvr->currentText(), QStringLiteral("Japan"));
    QVERIFY(w.CheckBox1->isChecked());
    QCOMPARE(w.prxHost->text(), QStringLiteral("proxy.lan"));
    QCOMPARE(w.prxPort->text(), QStringLiteral("3128"));

    // A file there that is no configuration is reported when the page is opened.
    QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    config.write("EgressRegion=JP");
    config.close();
    w.PageControl1->setCurrentIndex(0);
    w.PageControl1->setCurrentWidget(w.TabSheet2);
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY2(f.messages.shown.first().startsWith(QStringLiteral("error: ")),
             qPrintable(f.messages.shown.first()));
}

void MainWindowTest::baseDirIsTheCurrentDirectory() {
    // The test executable lies in the build tree; the base directory follows the current
    // directory instead.
    WindowFixture f;
    auto& w = *f.window;
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(w.engine().layout().baseDir(), QDir::toNativeSeparators(f.baseDir.path()));
    QVERIFY(QDir(QCoreApplication::applicationDirPath()) != QDir(f.baseDir.path()));
}

void MainWindowTest::stateIsMirrored() {
    WindowFixture f;
    auto& w = *f.window;
    auto& s = w.engine().state();
    s.setInstanceStatus(3, core::InstanceStatus::Connected);
    s.setKickStartShown(2, true);
    s.setLineView(1, core::LineView::waiting());
    s.setLineView(2, core::LineView::traffic(QStringLiteral("P4"), 0.25, 4.5));
    s.setTotalMB(1536.0);
    s.appendLog(QStringLiteral("P1: starting"));
    QCOMPARE(w.lblPp[2]->text(), QStringLiteral("Connected"));
    QVERIFY(!w.btnKs[1]->isHidden());
    QCOMPARE(w.lblCon1->text(), QStringLiteral("Waiting Psiphon Ready..."));
    QCOMPARE(w.lblCon2->text(), QStringLiteral("#2 via P4, U: 0.25MB, D: 4.5MB T: 4.75MB"));
    QCOMPARE(w.StatusBar1->panelText(2), QStringLiteral("1.5 GB"));
    QTRY_VERIFY(w.klog->toPlainText().contains(QStringLiteral("P1: starting")));
    // Stop empties the log, a line still waiting for its batch included.
    s.appendLog(QStringLiteral("P2: starting"));
    s.clearLog();
    QCOMPARE(w.klog->lineCount(), 0);
    QVERIFY(!w.klog->hasQueuedLines());
    s.setSettingsLocked(true);
    QVERIFY(!w.GroupBox1->isEnabled());
    s.setSettingsLocked(false);
    QVERIFY(w.GroupBox1->isEnabled());

    // Why a client stopped is the status label's tooltip; the caption stays the status, and
    // the tooltip goes once the instance connects.
    const QString stopped = QStringLiteral("P4: the client stopped: open /data: no such file");
    s.setInstanceStatus(4, core::InstanceStatus::Connecting);
    s.setStopMessage(4, stopped);
    QCOMPARE(w.lblPp[3]->toolTip(), stopped);
    QCOMPARE(w.lblPp[3]->text(), QStringLiteral("Connecting"));
    QCOMPARE(w.lblPp[2]->toolTip(), QString());
    s.markConnected(4);
    QCOMPARE(w.lblPp[3]->toolTip(), QString());

    // Beside the status: the region of the server tried or used, and a region without one.
    s.setInstanceInfo(2, {"DE", "OSSH", std::nullopt});
    QCOMPARE(w.lblPp[1]->toolTip(), QStringLiteral("Server: Germany (OSSH)"));
    s.setInstanceInfo(2, {});
    s.setNoServerRegion(2, QStringLiteral("JP"));
    QCOMPARE(w.lblPp[1]->toolTip(), QStringLiteral("No server in Japan right now"));
    s.setNoServerRegion(2, {});
    QCOMPARE(w.lblPp[1]->toolTip(), QString());

    // Regions a client reports join the page's list in code order; the choice stays.
    w.wrkSvr->setCurrentIndex(w.wrkSvr->findData(QStringLiteral("JP")));
    s.reportRegions({"FR", "AT", "not a code", "JP"});
    QCOMPARE(w.wrkSvr->count(), 10);
    QCOMPARE(w.wrkSvr->itemText(1), QStringLiteral("Austria"));
    QCOMPARE(w.wrkSvr->itemData(4).toString(), QStringLiteral("FR"));
    QCOMPARE(w.wrkSvr->currentText(), QStringLiteral("Japan"));
}

// With "Each instance its own region" ticked, OK asks for each instance's region, starting
// from what each file holds, and writes each file with its own; Cancel writes nothing.
void MainWindowTest::okWithEachOwnRegionAsksForEachInstance() {
    WindowFixture f;
    auto& w = *f.window;
    const auto path = [&](int n) {
        return f.baseDir.filePath(QStringLiteral("Resources/Psiphon%1/psiphon%1.config").arg(n));
    };
    const auto regionIn = [&](int n) {
        QFile file(path(n));
        return file.open(QIODevice::ReadOnly) ? core::getJsTxt(QString::fromUtf8(file.readAll()),
                                                               QStringLiteral("EgressRegion"))
                                              : QStringLiteral("<unreadable>");
    };
    for (int n = 2; n <= 4; ++n) {
        QDir(f.baseDir.path()).mkpath(QStringLiteral("Resources/Psiphon%1").arg(n));
    }
    QFile three(path(3));
    QVERIFY(three.open(QIODevice::WriteOnly));
    three.write(R"({"EgressRegion":"SG","LocalHttpProxyPort":2003})");
    three.close();
    w.engine().settings().eachOwnRegion = true;
    w.wrkSvr->setCurrentIndex(w.wrkSvr->findData(QStringLiteral("DE")));

    const auto openDialog = [&] {
        w.Button1Click();
        auto* dialog = w.findChild<app::InstanceRegionsDialog*>();
        return dialog;
    };
    app::InstanceRegionsDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    // Instance 1 shows the page's region; a file without one shows it too; file 3 its own.
    const std::array<QString, 4> shown{"DE", "DE", "SG", "DE"};
    QCOMPARE(dialog->chosenCodes(), shown);
    dialog->reject();
    QTRY_VERIFY(!w.findChild<app::InstanceRegionsDialog*>());
    QCOMPARE(regionIn(2), QStringLiteral("<unreadable>"));

    dialog = openDialog();
    QVERIFY(dialog);
    const std::array<QString, 4> chosen{"NL", "NL", "DE", ""};
    for (std::size_t at = 0; at < chosen.size(); ++at) {
        QVERIFY(app::RegionBox::select(dialog->regionBoxes[at], chosen[at]));
    }
    dialog->accept();
    QTRY_COMPARE(f.messages.shown.value(0),
                 QStringLiteral("plain: Psiphon Configuration Setting Saved Successfully!"));
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(regionIn(n), chosen[static_cast<std::size_t>(n - 1)]);
    }
    QCOMPARE(w.wrkSvr->currentData().toString(), QStringLiteral("NL"));

    // Unticked, OK writes the page's region into all four again, as before.
    w.engine().settings().eachOwnRegion = false;
    w.Button1Click();
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(regionIn(n), QStringLiteral("NL"));
    }
}

void MainWindowTest::firstStartShowsReadMeOnce() {
    WindowFixture f(true, true);
    QCOMPARE(f.messages.shown.size(), 2);
    QVERIFY(f.messages.shown[0].startsWith(QStringLiteral("information: What's New")));
    QVERIFY(f.messages.shown[1].startsWith(QStringLiteral("plain: Orvane Notices")));
    QCOMPARE(f.marker->readRegString("Run"), std::string("1"));
}

void MainWindowTest::okWithoutClientConfigWritesNothing() {
    WindowFixture f(false);
    f.messages.shown.clear();
    f.messages.errors.clear();
    f.window->Button1Click();
    QCOMPARE(f.messages.errors.size(), 1);
    QVERIFY2(f.messages.errors.first().startsWith(
                 QStringLiteral("The Psiphon settings cannot be saved")),
             qPrintable(f.messages.errors.first()));
    QVERIFY(
        !QFile::exists(f.baseDir.filePath(QStringLiteral("Resources/Psiphon2/psiphon2.config"))));
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
