// What Orvane does once its window exists: shown, or with --minimized hidden in the
// notification area (waiting for one to come up), and Start pressed by itself when the
// settings say so.
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "WindowFixture.h"
#include "app/StartupRoutine.h"

using app::StartupRoutine;

class StartupRoutineTest : public QObject {
    Q_OBJECT
  private slots:
    void plainStartShowsTheWindow();
    void minimizedWaitsForTheTray_data();
    void minimizedWaitsForTheTray();
    void startIsPressedAsByAClick_data();
    void startIsPressedAsByAClick();
};

namespace {

// Stores "Press Start when Orvane starts" in config.kfg as a close would, and starts again.
void storePressStart(WindowFixture& f, bool on) {
    QFile file(f.settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(on ? "[Orvane]\r\npressstart=1\r\n" : "[Orvane]\r\n");
    file.close();
    f.restart();
    QCOMPARE(f.window->engine().settings().pressStart, on);
}

// The messages shown, with the fixture's own base directory (a temporary folder) named alike.
QStringList withBaseDirNamed(const WindowFixture& f) {
    QStringList shown = f.messages.shown;
    shown.replaceInStrings(QDir::toNativeSeparators(f.baseDir.path()), QStringLiteral("<base>"));
    return shown;
}

}  // namespace

void StartupRoutineTest::plainStartShowsTheWindow() {
    WindowFixture f;
    auto& w = *f.window;
    int looks = 0;
    StartupRoutine routine(w, {.minimized = false, .trayAvailable = [&] { return ++looks, true; }});
    routine.run();
    QVERIFY(w.isVisible());
    QVERIFY(!w.isMinimized());
    QVERIFY(!w.tray().inTray());
    QVERIFY(!routine.trayPoll.isActive());
    QCOMPARE(looks, 0);
}

// A wait of one second looked at every 250 ms: four looks at most. The window stays out of
// sight while Orvane waits, goes to the tray with the Hide button's tip when one comes up, and
// is left minimized on the task bar when none did.
void StartupRoutineTest::minimizedWaitsForTheTray_data() {
    QTest::addColumn<int>("trayAfterLooks");  // -1: never
    QTest::addColumn<int>("ticks");           // timer ticks until the routine is done
    QTest::addColumn<bool>("inTray");
    QTest::newRow("tray at once") << 0 << 0 << true;
    QTest::newRow("tray after a second look") << 2 << 2 << true;
    QTest::newRow("tray at the last look") << 4 << 4 << true;
    QTest::newRow("no tray") << -1 << 4 << false;
}

void StartupRoutineTest::minimizedWaitsForTheTray() {
    QFETCH(int, trayAfterLooks);
    QFETCH(int, ticks);
    QFETCH(bool, inTray);
    WindowFixture f;
    auto& w = *f.window;
    int looks = 0;
    StartupRoutine routine(
        w, {.minimized = true, .trayWaitMs = 1000, .trayPollMs = 250, .trayAvailable = [&] {
                const bool there = trayAfterLooks >= 0 && looks >= trayAfterLooks;
                ++looks;
                return there;
            }});
    routine.run();
    // The first look is made at once; the timer makes the others.
    for (int tick = 0; tick < ticks; ++tick) {
        QVERIFY(routine.waitingForTray());
        QVERIFY(routine.trayPoll.isActive());
        QCOMPARE(routine.trayPoll.interval(), 250);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.isMinimized());
        QVERIFY(!w.tray().inTray());
        routine.trayPollTimer();
    }
    QVERIFY(!routine.waitingForTray());
    QVERIFY(!routine.trayPoll.isActive());
    QCOMPARE(looks, ticks + 1);
    QCOMPARE(w.tray().inTray(), inTray);
    if (inTray) {
        QVERIFY(!w.isVisible());
        QVERIFY(w.tray().icon().isVisible());
        QCOMPARE(w.tray().toolTip(),
                 app::TrayController::tipFor(app::TrayController::Route::HideButton));
        // A left press on the icon brings the window back, as after Hide.
        w.tray().iconActivated(QSystemTrayIcon::Trigger);
        QVERIFY(w.isVisible());
    } else {
        QVERIFY(w.isVisible());
        QVERIFY(w.isMinimized());
        QVERIFY(!w.tray().icon().isVisible());
    }
    routine.trayPollTimer();  // a late tick changes nothing
    QCOMPARE(looks, ticks + 1);
}

// With "Press Start when Orvane starts" ticked the Start sequence runs once the event loop
// does, with the messages a click of Start gives in the same installation; unticked nothing
// starts. The window being in the tray changes nothing.
void StartupRoutineTest::startIsPressedAsByAClick_data() {
    QTest::addColumn<bool>("pressStart");
    QTest::addColumn<bool>("minimized");
    QTest::newRow("ticked") << true << false;
    QTest::newRow("ticked, in the tray") << true << true;
    QTest::newRow("not ticked") << false << false;
    QTest::newRow("not ticked, in the tray") << false << true;
}

void StartupRoutineTest::startIsPressedAsByAClick() {
    QFETCH(bool, pressStart);
    QFETCH(bool, minimized);

    // What a click of Start shows here: the clients are missing from their folders.
    WindowFixture clicked;
    clicked.window->show();
    clicked.window->startBtn->click();
    QTRY_VERIFY(clicked.window->engine().state().isRunning());
    QVERIFY(!clicked.messages.shown.isEmpty());

    WindowFixture f;
    storePressStart(f, pressStart);
    auto& w = *f.window;
    f.messages.shown.clear();
    StartupRoutine routine(w, {.minimized = minimized, .trayAvailable = [] { return true; }});
    routine.run();
    QVERIFY(!w.engine().state().isRunning());  // not before the event loop runs
    QCOMPARE(w.tray().inTray(), minimized);
    // A timer of no delay queued now fires after any the routine queued.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    if (pressStart) {
        QTRY_VERIFY(w.engine().state().isRunning());
        QCOMPARE(w.startBtn->text(), QStringLiteral("Stop"));
        QCOMPARE(withBaseDirNamed(f), withBaseDirNamed(clicked));
        w.startBtn->click();  // Stop
        QTRY_VERIFY(!w.engine().state().isRunning());
    } else {
        QVERIFY(!w.engine().state().isRunning());
        QVERIFY(f.messages.shown.isEmpty());
    }
    clicked.window->startBtn->click();
    QTRY_VERIFY(!clicked.window->engine().state().isRunning());
}

QTEST_MAIN(StartupRoutineTest)
#include "tst_startup_routine.moc"
