// The engine with real processes, wired as the program wires it: four simulated clients
// started by the supervision, the two relay lines, and the switching and limit watchers
// ticking on their own timers. Requests go through a line to a loopback web server; a reserved
// host name tells which instance serves.
#include "SimLines.h"

class LinesWithSimClientsTest : public QObject {
    Q_OBJECT

  private slots:
    void linesFollowConnectedInstances();
    void killedClientLosesItsLineAndIsRestarted();
    void deliberateRestartsAreNoDeaths();
    void clientsWithDiagnosticsOffConnectAndServe();
};

void LinesWithSimClientsTest::linesFollowConnectedInstances() {
#ifndef SIM_CLIENT_PATH
    QSKIP("the simulated client is not built here");
#else
    const int portBase = freePortBase();
    QVERIFY(portBase != 0);
    EngineRig rig({{0, 0}, portBase});
    QVERIFY(rig.base.isValid());
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        QVERIFY(rig.installSimClient(
            n,
            QJsonDocument(
                QJsonObject{{"LocalHttpProxyPort", portBase + n}, {"EmitDiagnosticNotices", true}})
                .toJson(QJsonDocument::Compact),
            QJsonDocument(
                QJsonObject{{"instance", n}, {"linePacingMs", 20}, {"addressesBeforeTunnel", 1}})
                .toJson(QJsonDocument::Compact)));
    }
    rig.settings.tun = 3;  // both lines follow an instance, no companion programs
    rig.settings.limit = QStringLiteral("100");
    rig.settings.autoReset = true;
    rig.settings.kickstart = false;

    rig.click();
    QVERIFY(rig.state.isRunning());
    const quint16 line1 = rig.lines.localPort(1);
    const quint16 line2 = rig.lines.localPort(2);

    // Both lines get an instance, each a different one, and each serves through its own.
    QTRY_VERIFY_WITH_TIMEOUT(
        !rig.state.lineInstance(1).isEmpty() && !rig.state.lineInstance(2).isEmpty(), 20000);
    const QString first = rig.state.lineInstance(1);
    QVERIFY(first != rig.state.lineInstance(2));
    QCOMPARE(servingInstance(line1), first);
    QCOMPARE(servingInstance(line2), rig.state.lineInstance(2));

    // Half a megabyte from the web server through line 1 shows on its text and in the total.
    const LoopbackOrigin origin(LoopbackOrigin::answerBulk(512 * 1024));
    const QByteArray url = urlOf(origin);
    QCOMPARE(fetchThrough(line1, url).size(), 512 * 1024);
    // The request went up too: a few hundred bytes, 0 in the caption's two decimals.
    const auto shownAs = [](double megabytes) { return qRound(megabytes * 100); };
    QTRY_VERIFY_WITH_TIMEOUT(
        rig.state.lineView(1).tag == first && shownAs(rig.state.lineView(1).downMB) == 50, 5000);
    QCOMPARE(shownAs(rig.state.lineView(1).upMB), 0);
    QCOMPARE(shownAs(rig.state.totalMB().value_or(-1)), 50);

    // Line 1's instance falls back to connecting: the line moves to another connected one.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            int connected = 0;
            for (int n = 1; n <= core::kInstanceCount; ++n) {
                connected += rig.state.instanceStatus(n) == core::InstanceStatus::Connected;
            }
            return connected == core::kInstanceCount;
        }(),
        20000);
    const QString firstFolder = rig.folder(core::instanceFromTag(first));
    const qint64 firstClient = clientIn(firstFolder);
    QVERIFY(firstClient != 0);
    QVERIFY(sim::requestFallback(firstClient));
    QTRY_VERIFY_WITH_TIMEOUT(
        !rig.state.lineInstance(1).isEmpty() && rig.state.lineInstance(1) != first, 20000);
    const QString second = rig.state.lineInstance(1);
    QVERIFY(second != rig.state.lineInstance(2));
    QCOMPARE(servingInstance(line1), second);

    // Passing the limit restarts the instance behind the line, and only that one.
    const QString line2Folder = rig.folder(core::instanceFromTag(rig.state.lineInstance(2)));
    const qint64 line2Client = clientIn(line2Folder);
    rig.settings.limit = QStringLiteral("0.25");
    const QString secondFolder = rig.folder(core::instanceFromTag(second));
    const qint64 secondClient = clientIn(secondFolder);
    QCOMPARE(fetchThrough(line1, url).size(), 512 * 1024);
    QTRY_VERIFY_WITH_TIMEOUT(clientIn(secondFolder) != 0 && clientIn(secondFolder) != secondClient,
                             10000);
    QVERIFY(rig.parts.traffic.read(1).downBytes < 512 * 1024);
    // Only the instance behind line 1 was restarted: the others' processes are the same.
    QCOMPARE(clientIn(line2Folder), line2Client);
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));

    rig.click();
    QVERIFY(!rig.state.isRunning());
    QVERIFY(!rig.lines.isOpen(1) && !rig.lines.isOpen(2));
#endif
}

void LinesWithSimClientsTest::killedClientLosesItsLineAndIsRestarted() {
#ifndef SIM_CLIENT_PATH
    QSKIP("the simulated client is not built here");
#else
    const auto rigOwner = rigWithFourClients();
    QVERIFY(rigOwner);
    EngineRig& rig = *rigOwner;
    rig.settings.tun = 0;  // line 1 only, no companion programs
    rig.settings.kickstart = false;
    constexpr int kLimitSeconds = 2;
    rig.settings.timeout = QString::number(kLimitSeconds);
    QSignalSpy log(&rig.state, &core::RuntimeState::logAppended);

    rig.click();
    QTRY_VERIFY_WITH_TIMEOUT(
        !rig.state.lineInstance(1).isEmpty() && connectedCount(rig.state) == core::kInstanceCount,
        20000);
    const quint16 line1 = rig.lines.localPort(1);

    // Kickstart off: the killed client's line moves to another connected instance, and the
    // instance waits as "Connecting" with its KickStart button shown.
    const QString first = rig.state.lineInstance(1);
    const int firstInstance = core::instanceFromTag(first);
    const qint64 firstClient = clientIn(rig.folder(firstInstance));
    QVERIFY(firstClient != 0);
    QElapsedTimer sinceKill;
    QVERIFY(testsupport::endAbruptly(firstClient));
    sinceKill.start();
    QTRY_VERIFY_WITH_TIMEOUT(
        !rig.state.lineInstance(1).isEmpty() && rig.state.lineInstance(1) != first, 2000);
    qInfo("abrupt end of line 1's client to line 1 moved: %lld ms", sinceKill.elapsed());
    QCOMPARE(servingInstance(line1), rig.state.lineInstance(1));
    QCOMPARE(rig.state.instanceStatus(firstInstance), core::InstanceStatus::Connecting);
    QVERIFY(rig.state.isKickStartShown(firstInstance));
    QCOMPARE(endLines(log), QStringList{first + ": the client ended (" +
                                        testsupport::abruptEndDescription() + ")"});
    // Nothing restarts it meanwhile.
    QTest::qWait(1500);
    QCOMPARE(clientIn(rig.folder(firstInstance)), qint64(0));
    QCOMPARE(rig.state.instanceStatus(firstInstance), core::InstanceStatus::Connecting);
    QVERIFY(rig.state.isKickStartShown(firstInstance));

    // Kickstart on: the next killed client is restarted after the limit and connects again;
    // the one that waited is restarted too.
    // It is restarted on the tick after the count passes the limit (limit + 2 ticks of the
    // one-second timer, about 4 s); what is checked here is that it is restarted at all, so
    // the bounds leave a loaded machine (two cores under a whole suite) seconds to spare.
    rig.parts.kickstart().chkKckStClick(true);
    sinceKill.restart();
    QTRY_VERIFY2_WITH_TIMEOUT(
        clientIn(rig.folder(firstInstance)) != 0,
        qPrintable(QStringLiteral("not restarted; the log ends:\n") + lastLoggedLines(log)),
        (kLimitSeconds + 2) * 1000 + 10000);
    qInfo("kickstart ticked on to the waiting instance's client started: %lld ms",
          sinceKill.elapsed());
    QTRY_COMPARE_WITH_TIMEOUT(rig.state.instanceStatus(firstInstance),
                              core::InstanceStatus::Connected, 10000);
    qInfo("kickstart ticked on to the waiting instance connected again: %lld ms",
          sinceKill.elapsed());
    const QString second = rig.state.lineInstance(1);
    const int secondInstance = core::instanceFromTag(second);
    const qint64 secondClient = clientIn(rig.folder(secondInstance));
    QVERIFY2(secondClient != 0, qPrintable(QStringLiteral("no client of line 1's instance '%1'; "
                                                          "log:\n%2")
                                               .arg(second, lastLoggedLines(log))));
    log.clear();
    QVERIFY(testsupport::endAbruptly(secondClient));
    sinceKill.restart();
    QTRY_VERIFY_WITH_TIMEOUT(
        !rig.state.lineInstance(1).isEmpty() && rig.state.lineInstance(1) != second, 2000);
    qInfo("abrupt end of line 1's client to line 1 moved (kickstart on): %lld ms",
          sinceKill.elapsed());
    // "Runs again": a new process in its folder. The limit counts whole ticks of a
    // one-second timer, so the bound allows for the phase of the tick and the timer's slack.
    QTRY_VERIFY_WITH_TIMEOUT(clientIn(rig.folder(secondInstance)) != 0 &&
                                 clientIn(rig.folder(secondInstance)) != secondClient,
                             (kLimitSeconds + 2) * 1000 + 200);
    qInfo("abrupt end to the client running again (limit %d s): %lld ms", kLimitSeconds,
          sinceKill.elapsed());
    QTRY_COMPARE_WITH_TIMEOUT(rig.state.instanceStatus(secondInstance),
                              core::InstanceStatus::Connected, 5000);
    qInfo("abrupt end to the client connected again (limit %d s): %lld ms", kLimitSeconds,
          sinceKill.elapsed());
    QVERIFY(!rig.state.isKickStartShown(secondInstance));
    QVERIFY2(endLines(log) == QStringList{second + ": the client ended (" +
                                          testsupport::abruptEndDescription() + ")"},
             qPrintable(loggedLines(log)));
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));
    QVERIFY2(rig.messages.shown.isEmpty(), qPrintable(rig.messages.shown.join('\n')));
    rig.click();
#endif
}

void LinesWithSimClientsTest::deliberateRestartsAreNoDeaths() {
#ifndef SIM_CLIENT_PATH
    QSKIP("the simulated client is not built here");
#else
    // Instance 4 never connects, so the kickstart watcher restarts it again and again.
    const auto rigOwner = rigWithFourClients([](int n) {
        return n == 4 ? QJsonObject{{"neverConnect", true}} : QJsonObject{};
    });
    QVERIFY(rigOwner);
    EngineRig& rig = *rigOwner;
    rig.settings.tun = 0;
    rig.settings.kickstart = true;
    rig.settings.timeout = QStringLiteral("0");  // a restart every second tick
    rig.settings.autoReset = true;
    rig.settings.limit = QStringLiteral("100");
    QSignalSpy log(&rig.state, &core::RuntimeState::logAppended);

    rig.click();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.state.lineInstance(1).isEmpty() && connectedCount(rig.state) == 3,
                             20000);
    const int served = rig.state.lineState(1).instance;
    QStringList connecting;  // instances that read "Connecting" from here on
    QObject::connect(&rig.state, &core::RuntimeState::instanceStatusChanged,
                     [&](int n, core::InstanceStatus status) {
                         if (status == core::InstanceStatus::Connecting) {
                             connecting << core::instanceTag(n);
                         }
                     });

    // Restarts are given time enough for a machine that is busy: the watcher restarts instance
    // 4 only every second tick, after its last restart has started the client.
    // KickStart buttons pressed on connected instances, the watcher's own restarts of
    // instance 4, and a limit that restarts line 1's instance at every tick.
    for (int n = 1; n <= 3; ++n) {
        const qint64 before = clientIn(rig.folder(n));
        rig.parts.kickstart().btnKsClick(n);
        QTRY_VERIFY_WITH_TIMEOUT(clientIn(rig.folder(n)) != 0 && clientIn(rig.folder(n)) != before,
                                 15000);
    }
    const qint64 fourth = clientIn(rig.folder(4));
    QTRY_VERIFY_WITH_TIMEOUT(clientIn(rig.folder(4)) != 0 && clientIn(rig.folder(4)) != fourth,
                             15000);
    const qint64 servedBefore = clientIn(rig.folder(served));
    rig.settings.limit = QStringLiteral("-1");
    QTRY_VERIFY_WITH_TIMEOUT(
        clientIn(rig.folder(served)) != 0 && clientIn(rig.folder(served)) != servedBefore, 15000);
    rig.settings.limit = QStringLiteral("100");
    QTest::qWait(600);  // the last restarted clients settle

    // Stop ends every client.
    rig.click();
    QVERIFY(!rig.state.isRunning());
    QCoreApplication::processEvents();

    QCOMPARE(endLines(log), QStringList());
    // The restarted clients reconnected without ever reading "Connecting" (instance 4 reads
    // it anyway, from its own notices).
    connecting.removeAll(QStringLiteral("P4"));
    QCOMPARE(connecting, QStringList());
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));
#endif
}

void LinesWithSimClientsTest::clientsWithDiagnosticsOffConnectAndServe() {
#ifndef SIM_CLIENT_PATH
    QSKIP("the simulated client is not built here");
#else
    // Clients that print no ActiveTunnel and no ConnectingServer, only their tunnel counts:
    // three say so in their configuration, the fourth leaves it to the client's default.
    const int portBase = freePortBase();
    QVERIFY(portBase != 0);
    EngineRig rig({{0, 0}, portBase});
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        QJsonObject config{{"LocalHttpProxyPort", portBase + n}};
        if (n != 4) {
            config.insert("EmitDiagnosticNotices", false);
        }
        const QJsonObject sim{{"instance", n},
                              {"linePacingMs", 5},
                              {"addressesBeforeTunnel", 1},
                              {"fallbackAddresses", 1},
                              {"reconnectAfterSeconds", 3},
                              {"upstreamBytesPerSecond", 1000 * n}};
        QVERIFY(rig.installSimClient(n, QJsonDocument(config).toJson(QJsonDocument::Compact),
                                     QJsonDocument(sim).toJson(QJsonDocument::Compact)));
    }
    rig.settings.tun = 0;  // line 1 only, no companion programs
    rig.settings.kickstart = false;
    QSignalSpy log(&rig.state, &core::RuntimeState::logAppended);

    rig.click();
    QTRY_VERIFY_WITH_TIMEOUT(
        !rig.state.lineInstance(1).isEmpty() && connectedCount(rig.state) == core::kInstanceCount,
        20000);
    const quint16 line1 = rig.lines.localPort(1);
    const QString first = rig.state.lineInstance(1);
    QCOMPARE(servingInstance(line1), first);
    const LoopbackOrigin origin(LoopbackOrigin::answerBulk(64 * 1024));
    QCOMPARE(fetchThrough(line1, urlOf(origin)).size(), 64 * 1024);

    // The log says once per instance what Orvane cannot see; it sees no attempt indeed.
    const QString logged = loggedLines(log);
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        QCOMPARE(
            logged.count(core::instanceTag(n) + QStringLiteral(": the client's configuration "
                                                               "turns its diagnostic notices")),
            1);
        // The tunnel's limits come without diagnostics; its server is never named.
        const core::InstanceInfo& info = rig.state.instanceInfo(n);
        QCOMPARE(info.rateLimits,
                 std::optional(core::TrafficRateLimits{std::uint64_t(1000 * n), 0}));
        QCOMPARE(info.region, std::string());
    }
    QVERIFY2(!logged.contains(QStringLiteral("ConnectingServer")), qPrintable(logged));

    // Line 1's client loses its tunnel: the count says so, the line moves, and the count of
    // its next tunnel brings the instance back.
    const int firstInstance = core::instanceFromTag(first);
    QVERIFY(sim::requestFallback(clientIn(rig.folder(firstInstance))));
    QTRY_VERIFY_WITH_TIMEOUT(
        !rig.state.lineInstance(1).isEmpty() && rig.state.lineInstance(1) != first, 5000);
    QCOMPARE(servingInstance(line1), rig.state.lineInstance(1));
    QTRY_COMPARE_WITH_TIMEOUT(rig.state.instanceStatus(firstInstance),
                              core::InstanceStatus::Connected, 10000);
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));

    rig.click();
    QVERIFY(!rig.state.isRunning());
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        QCOMPARE(rig.state.instanceInfo(n), core::InstanceInfo{});
    }
#endif
}

QTEST_GUILESS_MAIN(LinesWithSimClientsTest)
#include "tst_lines_with_sim_clients.moc"
