#include <QDir>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "core/InstallationLayout.h"
#include "core/RuntimeState.h"
#include "core/UserSettings.h"
#include "fakes/InstallationRig.h"
#include "supervision/Launcher.h"
#include "supervision/ProcessRunner.h"

using supervision::Launcher;
using supervision::ProcessRunner;

namespace {

// The four instance folders, four real runners and the launcher over them.
struct LauncherRig : InstallationRig {
    explicit LauncherRig(ProcessRunner::Waits waits = {}) : runnerWaits(std::move(waits)) {
        for (int n = 1; n <= 4; ++n) {
            QDir().mkpath(folder(n));
            state.setCommandLine(n, core::InstallationLayout::commandLine(n));
        }
    }

    Launcher::Runners runnerPointers() {
        Launcher::Runners pointers{};
        for (std::size_t i = 0; i < runners.size(); ++i) {
            runners[i] = std::make_unique<ProcessRunner>(runnerWaits);
            pointers[i] = runners[i].get();
        }
        return pointers;
    }

    ProcessRunner::Waits runnerWaits;
    core::RuntimeState state;
    core::UserSettings settings;
    std::chrono::milliseconds now{0};  // the clock of the restart spacing
    std::array<std::unique_ptr<ProcessRunner>, 4> runners;
    Launcher launcher{layout,    state,    runnerPointers(),      processes,
                      sequencer, settings, [this] { return now; }};
};

}  // namespace

class LauncherTest : public QObject {
    Q_OBJECT
  private slots:
    void startsTheClientInItsFolder();
    void restartEndsTheRunningClientAndKeepsTheStatus();
    void launchesNothingWithoutAClient_data();
    void launchesNothingWithoutAClient();
    void launchProblemIsReportedOnceWhileItLasts_data();
    void launchProblemIsReportedOnceWhileItLasts();
    void clientThatDoesNotEndInTimeIsLogged();
    void clientThatStopsRightAfterItsStartIsTold_data();
    void clientThatStopsRightAfterItsStartIsTold();
    void automaticRestartsAreSpacedAndTheUserIsNot();
    void countsEachRestartByCause_data();
    void countsEachRestartByCause();
    void heldRestartCountsOnceAndOnlyToday();
};

void LauncherTest::startsTheClientInItsFolder() {
    LauncherRig rig;
    const QString before = QDir::currentPath();
    QVERIFY(rig.writeClient(2, "where\n"));
    QStringList lines;
    QObject::connect(rig.runners[1].get(), &ProcessRunner::newLine,
                     [&](const QString& text, int) { lines << text; });

    rig.launcher.startP2();

    QCOMPARE(rig.journal.entries, (QStringList{"kill orvx2.exe", "pause 300"}));
    // The client runs in its folder; Orvane's own current directory stays where it was.
    QCOMPARE(QDir::currentPath(), before);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.runners[1]->isRunning(), 20000);
    // canonicalPath() resolves symbolic links, so a temporary folder reached through a link still
    // matches the directory the client prints.
    QCOMPARE(lines, QStringList{QDir(rig.folder(2)).canonicalPath() + " -config psiphon2.config"});
    QVERIFY(rig.messages.errors.isEmpty());
}

void LauncherTest::restartEndsTheRunningClientAndKeepsTheStatus() {
    LauncherRig rig;
    QVERIFY(rig.writeClient(1, "out run\nhold\n"));
    int runs = 0;
    QObject::connect(rig.runners[0].get(), &ProcessRunner::newLine,
                     [&](const QString& text, int) { runs += text == QLatin1String("run"); });

    rig.launcher.startP1();
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 20000);
    rig.state.setIpNoticeCount(1, 3);

    QVERIFY(rig.state.isRestarting(1));  // until its first tunnel
    rig.state.markConnected(1);
    QVERIFY(!rig.state.isRestarting(1));

    rig.launcher.startInstance(1, core::RestartCause::KickstartWatcher);
    QTRY_COMPARE_WITH_TIMEOUT(runs, 2, 20000);
    QVERIFY(rig.runners[0]->isRunning());
    QCOMPARE(rig.state.instanceStatus(1), core::InstanceStatus::Connected);
    // The status stays, and it is known that the client behind it is a new one.
    QVERIFY(rig.state.isRestarting(1));
    QVERIFY(!rig.state.isRestarting(2));
    QCOMPARE(rig.state.ipNoticeCount(1), 3);
    QCOMPARE(rig.journal.entries,
             (QStringList{"kill orvx1.exe", "pause 300", "kill orvx1.exe", "pause 300"}));
    rig.launcher.stopInstance(1);
    QVERIFY(!rig.runners[0]->isRunning());
}

void LauncherTest::launchesNothingWithoutAClient_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("reported");

    const QStringList killAndPause{"kill orvx3.exe", "pause 300"};
    // A missing client goes into the log, not into a message (see below).
    QTest::newRow("executable missing") << "no client" << killAndPause << false << false;
    // No setup branch exists for "no client", since the rig's folders start out empty. The missing
    // folder has to behave just like the missing file: kill, pause, then no launch and no message.
    QTest::newRow("folder missing") << "no folder" << killAndPause << false << false;
    QTest::newRow("client cannot start") << "not executable" << killAndPause << false << true;
    // The empty command line is noticed after the kill but before the pause, so the journal stops
    // at one entry.
    QTest::newRow("empty command line ends before the pause")
        << "empty command line" << QStringList{"kill orvx3.exe"} << true << false;
}

void LauncherTest::launchesNothingWithoutAClient() {
    QFETCH(QString, setup);
    QFETCH(QStringList, journal);
    QFETCH(bool, fails);
    QFETCH(bool, reported);

    LauncherRig rig;
    const QString before = QDir::currentPath();
    if (setup == "no folder") {
        QVERIFY(QDir(rig.folder(3)).removeRecursively());
    } else if (setup == "not executable") {
        QVERIFY(rig.writeUnstartableClient(3));
    } else if (setup == "empty command line") {
        // A working client is put in place so that the empty command line is the one thing left to
        // stop the launch.
        QVERIFY(rig.writeClient(3, "out never\n"));
        rig.state.setCommandLine(3, QString());
    }

    rig.launcher.startP3();
    // A launch that fails ends its sequence and is reported with the runner's text.
    QCOMPARE(rig.sequencing.errors.reported,
             fails ? QStringList{QStringLiteral("The command line of the client is empty")}
                   : QStringList{});

    QCOMPARE(rig.journal.entries, journal);
    QVERIFY(!rig.runners[2]->isRunning());
    QCOMPARE(QDir::currentPath(), before);
    QCOMPARE(rig.messages.errors.size(), reported ? 1 : 0);
    if (reported) {
        const QString& text = rig.messages.errors.first();
        // The message must quote the command line and end as a sentence; the wording in between is
        // left open.
        QVERIFY2(text.contains("\"orvx3.exe -config psiphon3.config\"") && text.endsWith('.'),
                 qPrintable(text));
    }
}

void LauncherTest::launchProblemIsReportedOnceWhileItLasts_data() {
    QTest::addColumn<bool>("missing");  // else present but not executable
    QTest::newRow("executable missing") << true;
    QTest::newRow("client cannot start") << false;
}

void LauncherTest::launchProblemIsReportedOnceWhileItLasts() {
    QFETCH(bool, missing);
    LauncherRig rig;
    QStringList log;
    QObject::connect(&rig.state, &core::RuntimeState::logAppended,
                     [&](const QString& line) { log << line; });
    if (!missing) {
        QVERIFY(rig.writeUnstartableClient(4));
    }
    // What the user is told: a log line for a missing client, a message for one that
    // cannot start.
    const auto reports = [&] { return missing ? log.size() : rig.messages.errors.size(); };

    // The kickstart watcher retries again and again: one report only.
    for (int attempt = 0; attempt < 4; ++attempt) {
        rig.launcher.startP4();
    }
    QCOMPARE(reports(), 1);
    // The sum over both channels shows that the other one stayed silent.
    QCOMPARE(log.size() + rig.messages.errors.size(), 1);
    if (missing) {
        QCOMPARE(log.first(),
                 QStringLiteral("P4: orvx4.exe is missing, so the client was not started"));
    }

    // Stop forgets it: the next run reports it again.
    rig.launcher.stopInstance(4);
    // The second start in a row adds nothing, so the total goes from 1 to 2, not 3.
    rig.launcher.startP4();
    rig.launcher.startP4();
    QCOMPARE(reports(), 2);

    // Once a launch has worked, the same problem later is new again.
    QVERIFY(rig.writeClient(4, "hold\n"));
    // This start succeeds and thereby clears the remembered problem, with no Stop in between.
    rig.launcher.startP4();
    QVERIFY(rig.runners[3]->isRunning());
    if (missing) {
        QVERIFY(rig.removeClient(4));
    } else {
        QVERIFY(rig.writeUnstartableClient(4));
    }
    rig.launcher.startP4();
    rig.launcher.startP4();
    QCOMPARE(reports(), 3);
    // The client started above was still holding, so a start that cannot launch a new client has
    // nevertheless ended the old one.
    QVERIFY(!rig.runners[3]->isRunning());
}

// A client that has not ended when its instance is stopped is named in the log, and the
// launcher goes on without waiting for it. It stands for one the system does not end in time:
// it is not told to end.
void LauncherTest::clientThatDoesNotEndInTimeIsLogged() {
    LauncherRig rig({.forEnd = std::chrono::milliseconds(200), .end = [](QProcess&) {}});
    QVERIFY(rig.writeClient(3, "hold\n"));
    QStringList log;
    QObject::connect(&rig.state, &core::RuntimeState::logAppended,
                     [&](const QString& line) { log << line; });
    rig.launcher.startP3();
    QVERIFY(rig.runners[2]->isRunning());

    rig.launcher.stopInstance(3);
    QVERIFY(!rig.runners[2]->isRunning());
    QCOMPARE(log.size(), 1);
    QVERIFY2(log.first().startsWith(QStringLiteral("P3: ")) &&
                 log.first().contains(QStringLiteral("did not end in time")),
             qPrintable(log.first()));
    QVERIFY(rig.messages.shown.isEmpty());  // no box: the O-Log says it
}

// On the launcher's clock: the client ends `upFor` after its launch, then an automatic restart
// is asked for at once.
void LauncherTest::clientThatStopsRightAfterItsStartIsTold_data() {
    QTest::addColumn<int>("upFor");  // ms
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("timeout");
    QTest::addColumn<QString>("earlierError");  // kept before the launch
    QTest::addColumn<QString>("error");         // this run's last Error notice
    QTest::addColumn<QString>("told");          // the log line and the stop message
    QTest::addColumn<int>("held");              // ms the restart waits; -1: at once

    const QString none =
        "P1: the client stopped right after its start without an Error notice "
        "(exit code 1)";
    QTest::newRow("with its Error notice")
        << 2000 << true << "20"
        << ""
        << "open /data: no such file or directory"
        << "P1: the client stopped: open /data: no such file or directory" << 18000;
    QTest::newRow("without one") << 2000 << true << "20"
                                 << ""
                                 << "" << none << 18000;
    QTest::newRow("an earlier run's Error is not this run's") << 2000 << true << "20"
                                                              << "bad config"
                                                              << "" << none << 18000;
    QTest::newRow("the spacing is the kickstart time") << 500 << true << "45"
                                                       << ""
                                                       << "" << none << 44500;
    QTest::newRow("a kickstart time that is no number: its default") << 500 << true << "soon"
                                                                     << ""
                                                                     << "" << none << 19500;
    QTest::newRow("up for ten seconds: nothing to tell, nothing held") << 10000 << true << "20"
                                                                       << ""
                                                                       << "boom"
                                                                       << "" << -1;
    QTest::newRow("idle: nothing to tell") << 2000 << false << "20"
                                           << ""
                                           << "boom"
                                           << "" << 18000;
}

void LauncherTest::clientThatStopsRightAfterItsStartIsTold() {
    QFETCH(int, upFor);
    QFETCH(bool, running);
    QFETCH(QString, timeout);
    QFETCH(QString, earlierError);
    QFETCH(QString, error);
    QFETCH(QString, told);
    QFETCH(int, held);

    LauncherRig rig;
    rig.settings.timeout = timeout;
    rig.state.setRunning(running);
    QVERIFY(rig.writeClient(1, "out run\n"));
    rig.state.setLastClientError(1, earlierError);
    rig.launcher.startP1();
    if (!error.isEmpty()) {
        rig.state.setLastClientError(1, error);
    }
    QStringList log;
    QObject::connect(&rig.state, &core::RuntimeState::logAppended,
                     [&](const QString& line) { log << line; });

    rig.now = std::chrono::milliseconds(upFor);
    rig.launcher.clientEnded(1, {false, 1});
    QCOMPARE(rig.state.stopMessage(1), told);
    QCOMPARE(log, told.isEmpty() ? QStringList{} : QStringList{told});

    rig.journal.entries.clear();
    rig.launcher.startInstance(1, core::RestartCause::KickstartWatcher);
    if (held < 0) {
        QCOMPARE(rig.launcher.heldRestart(1), std::nullopt);
        QCOMPARE(rig.journal.entries, (QStringList{"kill orvx1.exe", "pause 300"}));
    } else {
        QCOMPARE(rig.launcher.heldRestart(1), std::chrono::milliseconds(held));
        QCOMPARE(rig.journal.entries, QStringList{});
    }
}

void LauncherTest::automaticRestartsAreSpacedAndTheUserIsNot() {
    using std::chrono::milliseconds;
    LauncherRig rig;
    rig.settings.timeout = QStringLiteral("5");
    rig.state.setRunning(true);
    QVERIFY(rig.writeClient(2, "hold\n"));
    QStringList log;
    QObject::connect(&rig.state, &core::RuntimeState::logAppended,
                     [&](const QString& line) { log << line; });
    const QStringList launched{"kill orvx2.exe", "pause 300"};
    const auto quickEndAt = [&](int ms) {
        rig.now = milliseconds(ms);
        rig.launcher.clientEnded(2, {true, 6});
        log.clear();
        rig.journal.entries.clear();
    };

    rig.launcher.startP2();
    quickEndAt(1000);
    // Asked again and again while held: one restart, told once, at the first time.
    rig.now = milliseconds(3000);
    rig.launcher.startInstance(2, core::RestartCause::KickstartWatcher);
    rig.now = milliseconds(4000);
    rig.launcher.startInstance(2, core::RestartCause::KickstartWatcher);
    QCOMPARE(rig.launcher.heldRestart(2), milliseconds(2000));
    QCOMPARE(log, QStringList{"P2: the client keeps stopping right after its start; it is "
                              "restarted in 2 s"});
    QCOMPARE(rig.journal.entries, QStringList{});

    // Its time comes: the launch, and the kickstart watcher counts from there.
    rig.state.setKickTicks(2, 7);
    rig.now = milliseconds(5000);
    rig.launcher.heldRestartDue(2);
    QCOMPARE(rig.journal.entries, launched);
    QCOMPARE(rig.state.kickTicks(2), 0);
    QCOMPARE(rig.launcher.heldRestart(2), std::nullopt);
    QVERIFY(rig.runners[1]->isRunning());

    // The next quick end in a row: twice the kickstart time after that start. The user's own
    // restart comes at once and drops the held one.
    quickEndAt(6000);
    rig.launcher.startInstance(2, core::RestartCause::KickstartWatcher);
    QCOMPARE(rig.launcher.heldRestart(2), milliseconds(9000));
    rig.journal.entries.clear();
    rig.launcher.restartAtOnce(2);
    QCOMPARE(rig.journal.entries, launched);
    QCOMPARE(rig.launcher.heldRestart(2), std::nullopt);

    // Four times after the third; Stop drops it and forgets the spacing.
    quickEndAt(7000);
    rig.launcher.startInstance(2, core::RestartCause::KickstartWatcher);
    QCOMPARE(rig.launcher.heldRestart(2), milliseconds(19000));
    rig.launcher.stopInstance(2);
    QCOMPARE(rig.launcher.heldRestart(2), std::nullopt);
    rig.journal.entries.clear();
    rig.launcher.startInstance(2, core::RestartCause::KickstartWatcher);
    QCOMPARE(rig.journal.entries, launched);
    rig.launcher.stopInstance(2);
}

void LauncherTest::countsEachRestartByCause_data() {
    QTest::addColumn<QString>("restart");
    QTest::addColumn<bool>("clientEnded");
    QTest::addColumn<bool>("clientThere");
    QTest::addColumn<int>("counted");  // the cause counted once; -1: none

    using C = core::RestartCause;
    QTest::newRow("Start's launch is no restart") << "start" << false << true << -1;
    QTest::newRow("the limit") << "limit" << false << true << int(C::Limit);
    QTest::newRow("the kickstart watcher")
        << "watcher" << false << true << int(C::KickstartWatcher);
    QTest::newRow("a failed check") << "check" << false << true << int(C::NotResponding);
    QTest::newRow("the KickStart button") << "button" << false << true << int(C::KickStartButton);
    QTest::newRow("the watcher finds a dead client")
        << "watcher" << true << true << int(C::DeadClient);
    QTest::newRow("a dead client's check counts as dead")
        << "check" << true << true << int(C::DeadClient);
    QTest::newRow("the button stays the button's for a dead client")
        << "button" << true << true << int(C::KickStartButton);
    QTest::newRow("a missing client starts nothing") << "watcher" << false << false << -1;
}

void LauncherTest::countsEachRestartByCause() {
    QFETCH(QString, restart);
    QFETCH(bool, clientEnded);
    QFETCH(bool, clientThere);
    QFETCH(int, counted);

    LauncherRig rig;
    rig.state.setRunning(true);
    if (clientThere) {
        QVERIFY(rig.writeClient(1, "hold\n"));
    }
    rig.launcher.startP1();
    // A client that ran for a minute: no spacing holds its restart.
    rig.now = std::chrono::minutes(1);
    if (clientEnded) {
        rig.launcher.clientEnded(1, {false, 1});
    }
    if (restart == QLatin1String("start")) {
        rig.launcher.startAtStart(1);
    } else if (restart == QLatin1String("limit")) {
        rig.launcher.startInstance(1, core::RestartCause::Limit);
    } else if (restart == QLatin1String("watcher")) {
        rig.launcher.startInstance(1, core::RestartCause::KickstartWatcher);
    } else if (restart == QLatin1String("check")) {
        rig.launcher.startInstance(1, core::RestartCause::NotResponding);
    } else {
        rig.launcher.restartAtOnce(1);
    }

    core::RestartsToday::Counts expected{};
    if (counted >= 0) {
        expected[static_cast<std::size_t>(counted)] = 1;
    }
    QCOMPARE(rig.state.restartsToday(1), expected);
    QCOMPARE(rig.state.restartsToday(2), core::RestartsToday::Counts{});
    rig.launcher.stopInstance(1);
}

void LauncherTest::heldRestartCountsOnceAndOnlyToday() {
    using C = core::RestartCause;
    LauncherRig rig;
    QDateTime clock(QDate(2024, 3, 9), QTime(23, 59, 50));
    rig.state.setClock([&clock] { return clock; });
    rig.settings.timeout = QStringLiteral("5");
    rig.state.setRunning(true);
    QVERIFY(rig.writeClient(2, "hold\n"));
    const auto only = [](C cause, int count) {
        core::RestartsToday::Counts counts{};
        counts[static_cast<std::size_t>(cause)] = count;
        return counts;
    };

    // The client stops right after its start; the watchers' restarts are held, and the one
    // held comes once and counts once, as the dead client's.
    rig.launcher.startP2();
    rig.now = std::chrono::milliseconds(1000);
    rig.launcher.clientEnded(2, {true, 6});
    rig.launcher.startInstance(2, C::KickstartWatcher);
    rig.launcher.startInstance(2, C::NotResponding);
    QVERIFY(rig.launcher.heldRestart(2));
    QCOMPARE(rig.state.restartsToday(2), core::RestartsToday::Counts{});
    rig.now = std::chrono::milliseconds(5000);
    rig.launcher.heldRestartDue(2);
    QCOMPARE(rig.state.restartsToday(2), only(C::DeadClient, 1));

    // The client now runs: the watcher's next restart is its own.
    rig.now = std::chrono::milliseconds(5500);
    rig.launcher.startInstance(2, C::KickstartWatcher);
    QCOMPARE(rig.launcher.heldRestart(2), std::nullopt);
    QCOMPARE(rig.state.restartsToday(2), (core::RestartsToday::Counts{0, 1, 0, 1, 0}));

    // After local midnight, yesterday's restarts are not today's.
    clock = QDateTime(QDate(2024, 3, 10), QTime(0, 0, 10));
    QCOMPARE(rig.state.restartsToday(2), core::RestartsToday::Counts{});
    rig.launcher.restartAtOnce(2);
    QCOMPARE(rig.state.restartsToday(2), only(C::KickStartButton, 1));
    rig.launcher.stopInstance(2);
}

QTEST_GUILESS_MAIN(LauncherTest)
#include "tst_launcher.moc"
