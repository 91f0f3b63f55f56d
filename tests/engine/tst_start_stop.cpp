#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include "core/OrvaneError.h"
#include "fakes/EngineRig.h"

using core::InstanceStatus;
using supervision::ProcessRunner;

Q_DECLARE_METATYPE(core::LineView)

namespace {

const core::LineView kWaiting = core::LineView::waiting();
const core::LineView kDisconnected = core::LineView::disconnected();

const char* statusName(InstanceStatus status) {
    switch (status) {
        case InstanceStatus::Connecting:
            return "Connecting";
        case InstanceStatus::Connected:
            return "Connected";
        case InstanceStatus::NotResponding:
            return "Not responding";
        case InstanceStatus::Disconnected:
            break;
    }
    return "Disconnected";
}

QStringList launchJournal() {
    QStringList entries;
    for (int n = 1; n <= 4; ++n) {
        entries << QStringLiteral("kill orvx%1.exe").arg(n) << QStringLiteral("pause 300");
    }
    return entries;
}

}  // namespace

class StartStopTest : public QObject {
    Q_OBJECT
  private slots:
    void startAndStopPerWorkingMode_data();
    void startAndStopPerWorkingMode();
    void busyPortEndsStartButStopUndoesIt_data();
    void busyPortEndsStartButStopUndoesIt();
    void stopEndsRunningClients();
    void missingClientsAreNamedInOneMessage();
    void linesListenWhereSharingSays_data();
    void linesListenWhereSharingSays();
    void kickstartWatcherTicksCount();
    void limitWatcherFollowsItsCheckBox();
    void eventsDuringStartWaitForItsLastStep();
    void heldNoticesOfAnEndedRunAreDropped();
    void hiddenDiagnosticsAreNotedOncePerStart_data();
    void hiddenDiagnosticsAreNotedOncePerStart();
    void outputDuringStartWaitsWithinItsRunnersBound();
};

void StartStopTest::startAndStopPerWorkingMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("kickstartTicked");
    QTest::addColumn<core::LineView>("line2Text");
    QTest::addColumn<QStringList>("companionsEnded");

    QTest::newRow("0 Listen Only 1997") << 0 << true << kDisconnected << QStringList{};
    QTest::newRow("1 line + Proxifier")
        << 1 << false << kDisconnected << QStringList{"kill Proxifier.exe"};
    QTest::newRow("2 Single BV + Proxifier")
        << 2 << true << kDisconnected << QStringList{"kill Proxifier.exe", "kill bvssh.exe"};
    QTest::newRow("3 Listen Only 1997 & 1998") << 3 << false << kWaiting << QStringList{};
    QTest::newRow("4 2 line + Proxifier")
        << 4 << true << kWaiting << QStringList{"kill Proxifier.exe"};
    QTest::newRow("5 Double BV + Proxifier")
        << 5 << true << kWaiting << QStringList{"kill bvssh.exe", "kill Proxifier.exe"};
}

void StartStopTest::startAndStopPerWorkingMode() {
    QFETCH(int, mode);
    QFETCH(bool, kickstartTicked);
    QFETCH(core::LineView, line2Text);
    QFETCH(QStringList, companionsEnded);

    EngineRig rig;
    rig.settings.tun = mode;
    rig.settings.kickstart = kickstartTicked;

    rig.click();

    QCOMPARE(rig.journal.entries, launchJournal());
    QVERIFY(rig.state.isRunning());
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(rig.state.isKickStartShown(n));
    }
    QVERIFY(rig.lines.isOpen(1));
    QVERIFY(rig.lines.isOpen(2));  // in every mode
    QCOMPARE(rig.state.lineView(1), kWaiting);
    QCOMPARE(rig.state.lineView(2), line2Text);
    QVERIFY(rig.parts.lineSwitcher.isPicking());
    QCOMPARE(rig.parts.kickstart().isWatching(), kickstartTicked);
    QVERIFY(!rig.parts.lineSwitcher.isServing());
    QVERIFY(!rig.parts.limitWatcher.isWatching());
    QVERIFY(rig.parts.healthWatcher.isWatching());
    QVERIFY(rig.state.settingsLocked());
    QVERIFY(rig.messages.errors.isEmpty());

    // What a run leaves behind.
    rig.journal.entries.clear();
    for (int n = 1; n <= 4; ++n) {
        rig.state.setInstanceStatus(n, InstanceStatus::Connected);
        rig.state.setIpNoticeCount(n, n);
        rig.state.setKickTicks(n, 10 + n);
    }
    rig.lines.serve(1, 1);
    rig.lines.serve(2, 2);
    rig.state.setLineView(1, core::LineView::traffic(QStringLiteral("P1"), 1.0, 0.0));
    rig.parts.traffic.lineCounters(1).upBytes = 1000;
    rig.parts.traffic.lineCounters(2).downBytes = 2000;
    rig.parts.traffic.totalCounter() = 3000;
    rig.state.setToolsStarted(true);
    rig.parts.lineSwitcher.beginServing();
    rig.parts.limitWatcher.setWatching(true);
    QSignalSpy logCleared(&rig.state, &core::RuntimeState::logCleared);

    rig.click();

    QVERIFY(!rig.state.isRunning());
    QCOMPARE(rig.journal.entries, companionsEnded);
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(rig.state.instanceStatus(n), InstanceStatus::Disconnected);
        QVERIFY(!rig.state.isKickStartShown(n));
        QCOMPARE(rig.state.ipNoticeCount(n), 0);
        QCOMPARE(rig.state.kickTicks(n), 0);
    }
    for (int line = 1; line <= 2; ++line) {
        QCOMPARE(rig.state.lineInstance(line), QString());
        QCOMPARE(rig.state.lineView(line), kDisconnected);
        QCOMPARE(rig.parts.traffic.lineCounters(line).upBytes.load(), 0u);
        QCOMPARE(rig.parts.traffic.lineCounters(line).downBytes.load(), 0u);
        QVERIFY(!rig.lines.isOpen(line));
    }
    QCOMPARE(rig.parts.traffic.totalCounter().load(), 3000u);  // the total spans every run
    QVERIFY(!rig.state.toolsStarted());
    QVERIFY(!rig.state.settingsLocked());
    QVERIFY(!rig.parts.lineSwitcher.isPicking());
    QVERIFY(!rig.parts.lineSwitcher.isServing());
    QVERIFY(!rig.parts.limitWatcher.isWatching());
    QVERIFY(!rig.parts.kickstart().isWatching());
    QVERIFY(!rig.parts.healthWatcher.isWatching());
    QCOMPARE(logCleared.size(), 1);

    // A second Start opens the lines again.
    rig.click();
    QVERIFY(rig.state.isRunning());
    QVERIFY(rig.lines.isOpen(1) && rig.lines.isOpen(2));
    rig.click();
}

void StartStopTest::busyPortEndsStartButStopUndoesIt_data() {
    QTest::addColumn<int>("busyLine");
    QTest::newRow("line 1's port in use") << 1;
    QTest::newRow("line 2's port in use") << 2;
}

void StartStopTest::busyPortEndsStartButStopUndoesIt() {
    QFETCH(int, busyLine);

    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::LocalHost));
    std::array<std::uint16_t, 2> ports{0, 0};
    ports[std::size_t(busyLine - 1)] = holder.serverPort();
    EngineRig rig({ports});
    rig.settings.tun = 3;

    rig.click();
    QCOMPARE(rig.errors.size(), 1);
    QVERIFY2(rig.errors.first().startsWith(QStringLiteral("Could not bind socket")),
             qPrintable(rig.errors.first()));

    // The steps before the failing open stayed done; none after it ran.
    QCOMPARE(rig.journal.entries, launchJournal());
    QVERIFY(rig.state.isRunning());
    QVERIFY(rig.state.isKickStartShown(1));
    QCOMPARE(rig.lines.isOpen(1), busyLine == 2);
    QVERIFY(!rig.lines.isOpen(2));
    QCOMPARE(rig.state.lineView(1), busyLine == 2 ? kWaiting : kDisconnected);
    QVERIFY(!rig.parts.lineSwitcher.isPicking());
    QVERIFY(rig.parts.healthWatcher.isWatching());  // from the moment the program runs
    QVERIFY(!rig.state.settingsLocked());

    rig.click();
    QVERIFY(!rig.state.isRunning());
    QVERIFY(!rig.lines.isOpen(1) && !rig.lines.isOpen(2));
    QCOMPARE(rig.state.lineView(1), kDisconnected);
    QVERIFY(!rig.state.isKickStartShown(1));
}

void StartStopTest::stopEndsRunningClients() {
    // Real clients: instance 2 connects, instance 4 keeps trying; Stop ends both and the
    // captions return to "Disconnected" whatever the clients said.
    EngineRig rig;
    QVERIFY(rig.writeClient(2, R"(err {"data":{},"noticeType":"ActiveTunnel"}
hold
)"));
    QVERIFY(rig.writeClient(
        4, QByteArray(R"(out {"data":{"ipAddress":"10.0.0.4"},"noticeType":"ConnectingServer"}
)")
                   .repeated(5) +
               "hold\n"));

    rig.click();
    QTRY_COMPARE_WITH_TIMEOUT(rig.state.instanceStatus(2), InstanceStatus::Connected, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.state.instanceStatus(4), InstanceStatus::Connecting, 20000);
    QVERIFY(!rig.state.isKickStartShown(2));
    QVERIFY(rig.supervisor.runner(2).isRunning());
    QVERIFY(rig.supervisor.runner(4).isRunning());
    QVERIFY(!rig.supervisor.runner(1).isRunning());  // no client in its folder

    rig.click();
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(!rig.supervisor.runner(n).isRunning());
        QCOMPARE(rig.state.instanceStatus(n), InstanceStatus::Disconnected);
    }
}

void StartStopTest::kickstartWatcherTicksCount() {
    // The watcher's own one-second timer drives the kickstart ticks.
    EngineRig rig;
    rig.state.setKickStartShown(3, true);
    rig.supervisor.kickstart().chkKckStClick(true);
    QTRY_VERIFY_WITH_TIMEOUT(rig.state.kickTicks(3) >= 1, 5000);
    rig.supervisor.kickstart().chkKckStClick(false);
    QCOMPARE(rig.state.kickTicks(1), 0);
}

// While the lines are served, the limit watcher follows "Auto Reset Limit Every" at each tick
// of the serving watcher.
void StartStopTest::limitWatcherFollowsItsCheckBox() {
    EngineRig rig;
    rig.lines.serve(1, 1);
    rig.state.setInstanceStatus(1, InstanceStatus::Connected);

    rig.settings.autoReset = true;
    rig.parts.lineSwitcher.cntgWatcherTimer();
    QVERIFY(rig.parts.limitWatcher.isWatching());

    rig.settings.autoReset = false;
    rig.parts.lineSwitcher.cntgWatcherTimer();
    QVERIFY(!rig.parts.limitWatcher.isWatching());
}

void StartStopTest::missingClientsAreNamedInOneMessage() {
    EngineRig rig;
    QVERIFY(rig.writeClient(2, "hold\n"));
    QVERIFY(rig.writeClient(4, "hold\n"));
    rig.click();
    QVERIFY(rig.state.isRunning());  // the Start sequence went through
    QCOMPARE(rig.messages.shown.size(), 1);
    const QString& message = rig.messages.shown.first();
    QVERIFY2(message.contains(rig.layout.executablePath(1)) &&
                 message.contains(rig.layout.executablePath(3)),
             qPrintable(message));
    QVERIFY(!message.contains(rig.layout.executablePath(2)));
    QVERIFY(message.contains(QStringLiteral("psiphon1.config")));
    // Restarts of a missing client add no message.
    rig.supervisor.kickstart().btnKsClick(1);
    QCOMPARE(rig.messages.shown.size(), 1);
    rig.click();
}

void StartStopTest::linesListenWhereSharingSays_data() {
    QTest::addColumn<bool>("share");
    QTest::addColumn<QString>("address");
    QTest::newRow("not shared: loopback only") << false << "127.0.0.1";
    QTest::newRow("shared on the local network: every interface") << true << "0.0.0.0";
}

void StartStopTest::linesListenWhereSharingSays() {
    QFETCH(bool, share);
    QFETCH(QString, address);
    EngineRig rig;
    rig.settings.shareOnLan = share;
    rig.click();
    for (int line = 1; line <= 2; ++line) {
        QCOMPARE(QString::fromStdString(rig.lines.localAddress(line)), address);
    }
    rig.click();
    // The next run follows the setting as it is then.
    rig.settings.shareOnLan = !share;
    rig.click();
    QVERIFY(QString::fromStdString(rig.lines.localAddress(1)) != address);
    rig.click();
}

// Start's launches wait 300 ms each without holding the window thread. What comes meanwhile
// (a click on Stop, a client's notice) is handled after Start's last step, in the order it
// came, and exactly once.
void StartStopTest::eventsDuringStartWaitForItsLastStep() {
    EngineRig rig;
    rig.sequencing.pause.holdWaits = true;
    QStringList seen;
    QObject::connect(&rig.state, &core::RuntimeState::runningChanged,
                     [&](bool running) { seen << (running ? "running" : "idle"); });
    QObject::connect(
        &rig.state, &core::RuntimeState::instanceStatusChanged, [&](int n, InstanceStatus status) {
            seen << QStringLiteral("P%1 %2").arg(n).arg(QLatin1String(statusName(status)));
        });

    rig.click();  // Start: the first launch, then its wait
    QVERIFY(rig.engine.isBusy());
    rig.sequencing.pause.endWait();
    rig.sequencing.pause.endWait();  // instance 2 was launched
    // A notice of instance 2, then a click on Stop, both during the launches.
    emit rig.supervisor.launcher().runner(2).newLine(
        QStringLiteral(R"({"data":{},"noticeType":"ActiveTunnel"})"), 0);
    rig.click();
    QVERIFY(seen.isEmpty());

    int waits = 2;
    while (rig.sequencing.pause.isWaiting()) {
        rig.sequencing.pause.endWait();
        ++waits;
    }
    QCOMPARE(waits, 4);
    QCOMPARE(rig.journal.entries.mid(0, 8), launchJournal());
    // Start's last step, then the notice, then Stop: each once, in the order they came.
    QCOMPARE(seen.join(", "), QStringLiteral("running, P2 Connected, idle, P2 Disconnected"));
    QVERIFY(!rig.engine.isBusy());
    QVERIFY(!rig.lines.isOpen(1));
}

// A line a client printed before a launch replaced its run is not read once the new run is
// there: a held notice belongs to the run that printed it.
void StartStopTest::heldNoticesOfAnEndedRunAreDropped() {
    EngineRig rig;
    QVERIFY(rig.writeClient(3, "hold\n"));
    rig.sequencing.pause.holdWaits = true;
    rig.click();
    // During instance 1's wait: a notice of instance 3's runner, which has not run yet.
    emit rig.supervisor.launcher().runner(3).newLine(
        QStringLiteral(R"({"data":{},"noticeType":"ActiveTunnel"})"), 0);
    while (rig.sequencing.pause.isWaiting()) {
        rig.sequencing.pause.endWait();
    }
    QVERIFY(rig.supervisor.runner(3).isRunning());
    QCOMPARE(rig.state.instanceStatus(3), InstanceStatus::Disconnected);
    rig.click();
}

void StartStopTest::hiddenDiagnosticsAreNotedOncePerStart_data() {
    QTest::addColumn<QByteArray>("config");  // "-": no file
    QTest::addColumn<bool>("noted");
    QTest::newRow("off") << QByteArray(R"({"EmitDiagnosticNotices":false,"SponsorId":"x"})")
                         << true;
    QTest::newRow("left out: the client's default is off")
        << QByteArray("\xEF\xBB\xBF{\r\n  \"LocalHttpProxyPort\": 2001\r\n}\r\n") << true;
    QTest::newRow("on") << QByteArray(R"({"EmitDiagnosticNotices":true})") << false;
    // The client reports these itself; Orvane guesses nothing.
    QTest::newRow("no file") << QByteArray("-") << false;
    QTest::newRow("not JSON") << QByteArray("EmitDiagnosticNotices=false") << false;
    QTest::newRow("not true or false") << QByteArray(R"({"EmitDiagnosticNotices":"no"})") << false;
}

void StartStopTest::hiddenDiagnosticsAreNotedOncePerStart() {
    QFETCH(QByteArray, config);
    QFETCH(bool, noted);
    EngineRig rig;
    if (config != "-") {
        QVERIFY(rig.writeConfig(3, config));
    }
    QVERIFY(rig.writeConfig(1, R"({"EmitDiagnosticNotices":true})"));
    QSignalSpy log(&rig.state, &core::RuntimeState::logAppended);
    const auto notes = [&log] {
        QStringList found;
        for (const auto& call : log) {
            if (call.at(0).toString().contains(QStringLiteral("diagnostic notices"))) {
                found << call.at(0).toString();
            }
        }
        return found;
    };

    for (int run = 0; run < 2; ++run) {
        log.clear();
        rig.click();
        QVERIFY(rig.state.isRunning());
        // Instances 2 and 4 have no file either; restarts say nothing more.
        rig.supervisor.kickstart().btnKsClick(3);
        const QStringList found = notes();
        QCOMPARE(found.size(), noted ? 1 : 0);
        if (noted) {
            QVERIFY2(found.first().startsWith(QStringLiteral("P3: ")), qPrintable(found.first()));
            QVERIFY(found.first().contains(QStringLiteral("connection attempts")));
            QVERIFY(found.first().contains(QStringLiteral("server addresses")));
        }
        rig.click();
    }
}

// A client that prints more than its runner's bound while Start still runs: its lines wait in
// the runner, which stops reading at the bound (the client blocks on its pipe), not among the
// events held for after Start, where nothing bounds them. None is lost: the notice printed
// last is read once Start is over.
void StartStopTest::outputDuringStartWaitsWithinItsRunnersBound() {
    EngineRig rig;
    const QByteArray filler = "out " + QByteArray(99, 'x') + "\n";
    const qsizetype fillerLines = ProcessRunner::backlogBound() / 100 + 5000;
    QByteArray script;
    script.reserve(filler.size() * fillerLines + 100);
    for (qsizetype i = 0; i < fillerLines; ++i) {
        script += filler;
    }
    script += R"(out {"data":{},"noticeType":"ActiveTunnel"})"
              "\nhold\n";
    QVERIFY(rig.writeClient(1, script));
    rig.sequencing.pause.holdWaits = true;
    rig.click();  // instance 1 launched; Start waits
    const ProcessRunner& runner = rig.supervisor.runner(1);
    QTRY_VERIFY_WITH_TIMEOUT(runner.isReadingPaused(), 20000);
#ifndef Q_OS_WIN
    // Past the bound by at most the last delivery: what the pipe and the process's own buffer
    // held when the reader last took them (a pipe holds 64 KiB). The whole output is 600 KB
    // more than the bound, so a runner that did not stop would be far past this.
    QVERIFY2(runner.waitingChars() <= ProcessRunner::backlogBound() + 128 * 1024,
             qPrintable(QStringLiteral("%1 characters wait").arg(runner.waitingChars())));
#else
    // On Windows Qt's process reads the pipe in the background into a buffer of its own, which
    // this runner's pause does not stop: there the client never blocks, and only the order and
    // completeness of its lines are checked.
#endif
    QVERIFY(rig.engine.isBusy());

    while (rig.sequencing.pause.isWaiting()) {
        rig.sequencing.pause.endWait();
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.state.instanceStatus(1), InstanceStatus::Connected, 20000);
    QCOMPARE(runner.waitingChars(), qsizetype(0));
    rig.click();
}

QTEST_GUILESS_MAIN(StartStopTest)
#include "tst_start_stop.moc"
