#include <QSignalSpy>
#include <QtTest>

#include "fakes/EngineRig.h"

using core::InstanceStatus;

// Start and Stop over an installation of simulated clients that print the real client's
// notices: the statuses the Main page shows come from real processes and real output.
class SimInstancesTest : public QObject {
    Q_OBJECT
  private slots:
    void startedClientsReachTheirStatus();
    void clientThatKeepsStoppingIsToldAndRestartedLessOften();
    void regionWithoutServerIsToldAndItsRestartsSpaced();
};

void SimInstancesTest::startedClientsReachTheirStatus() {
    EngineRig rig;
    const QByteArray config =
        R"({"LocalHttpProxyPort":0,"EmitDiagnosticNotices":true,"EgressRegion":""})";
    QVERIFY(rig.installSimClient(1, config, R"({"instance":1,"linePacingMs":5})"));
    QVERIFY(rig.installSimClient(
        2, config, R"({"instance":2,"linePacingMs":5,"noticeGeneration":"current"})"));
    QVERIFY(
        rig.installSimClient(3, config, R"({"instance":3,"linePacingMs":5,"neverConnect":true})"));
    rig.settings.kickstart = false;
    QSignalSpy log(&rig.state, &core::RuntimeState::logAppended);

    rig.click();
    QVERIFY2(rig.messages.errors.isEmpty(), qPrintable(rig.messages.errors.join('\n')));
    QTRY_COMPARE_WITH_TIMEOUT(rig.state.instanceStatus(1), InstanceStatus::Connected, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.state.instanceStatus(2), InstanceStatus::Connected, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.state.instanceStatus(3), InstanceStatus::Connecting, 20000);
    QCOMPARE(rig.state.instanceStatus(4), InstanceStatus::Disconnected);  // not installed
    QVERIFY(!rig.state.isKickStartShown(1));
    QVERIFY(!rig.state.isKickStartShown(2));
    QVERIFY(rig.state.isKickStartShown(3));

    QStringList logged;
    for (const auto& call : log) {
        logged << call.at(0).toString();
    }
    // Old builds log addresses, current ones their diagnostic IDs; both log "starting".
    // (A list matches a pattern only as a whole line.)
    const auto has = [&](const QString& pattern) {
        return logged.indexOf(QRegularExpression(pattern)) >= 0;
    };
    QVERIFY2(has(R"(^P1: ConnectingServer \d+\.\d+\.\d+\.\d+$)"), qPrintable(logged.join('\n')));
    QVERIFY2(has(R"(^P2: ConnectingServer \S{10}$)"), qPrintable(logged.join('\n')));
    QVERIFY2(has(R"(^P1: starting server context for .+$)"), qPrintable(logged.join('\n')));

    rig.click();
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(!rig.supervisor.runner(n).isRunning());
        QCOMPARE(rig.state.instanceStatus(n), InstanceStatus::Disconnected);
    }
}

// Instance 3's client prints an Error notice and ends at once, at every start (its sim.json is
// faulty). With a kickstart time of 0 the watcher would restart it every two seconds; spaced,
// the waits grow: one, two, four, eight seconds after each start.
void SimInstancesTest::clientThatKeepsStoppingIsToldAndRestartedLessOften() {
    EngineRig rig;
    QVERIFY(rig.installSimClient(3, R"({"LocalHttpProxyPort":0})",
                                 R"({"instance":3,"stopAtOnce":true})"));
    rig.settings.kickstart = true;
    rig.settings.timeout = QStringLiteral("0");
    QElapsedTimer clock;
    std::vector<qint64> stops;  // ms after Start
    QStringList held;
    QObject::connect(&rig.state, &core::RuntimeState::logAppended, [&](const QString& line) {
        if (line.startsWith(QLatin1String("P3: the client stopped: "))) {
            stops.push_back(clock.elapsed());
        } else if (line.startsWith(QLatin1String("P3: the client keeps stopping")) &&
                   stops.size() >= 4) {
            held << line;  // the restarts held after the fourth stop
        }
    });

    clock.start();
    rig.click();
    QTRY_VERIFY_WITH_TIMEOUT(stops.size() >= 4, 30000);
    // The client's own words, in the log and as the status tooltip's text.
    const QString told = rig.state.stopMessage(3);
    QVERIFY2(QRegularExpression(R"(^P3: the client stopped: .*sim\.json.*stopAtOnce)")
                 .match(told)
                 .hasMatch(),
             qPrintable(told));
    QCOMPARE(rig.state.instanceStatus(3), InstanceStatus::Connecting);
    // Unspaced, the fourth stop would come two seconds after the third.
    const qint64 thirdGap = stops[3] - stops[2];
    QVERIFY2(thirdGap >= 3500, qPrintable(QString::number(thirdGap)));
    // The restart after the fourth is held longer again (eight seconds after that start, and
    // the watcher asks for it about two seconds after it), and the log says so.
    QTRY_VERIFY_WITH_TIMEOUT(!held.isEmpty(), 10000);
    const QRegularExpressionMatch wait =
        QRegularExpression(R"(restarted in (\d+) s$)").match(held.first());
    QVERIFY2(wait.hasMatch() && wait.captured(1).toInt() >= 4, qPrintable(held.join('\n')));
    QCOMPARE(stops.size(), std::size_t{4});

    rig.click();
    QVERIFY(!rig.supervisor.runner(3).isRunning());
    QCOMPARE(rig.state.stopMessage(3), QString());
}

// Instance 2 is asked for Japan, where the simulated network has no server: its client counts
// no candidate servers and never tries one. Told within 15 s of Start; the kickstart watcher's
// first restart comes after its 12 s, the next one is held for the spacing of a second run that
// failed. Meanwhile the regions the clients listed are kept in the settings and offered.
void SimInstancesTest::regionWithoutServerIsToldAndItsRestartsSpaced() {
    EngineRig rig;
    QVERIFY(rig.installSimClient(
        2, R"({"LocalHttpProxyPort":0,"EmitDiagnosticNotices":true,"EgressRegion":"JP"})",
        R"({"instance":2,"linePacingMs":5,"regionsWithoutServer":["JP"]})"));
    rig.settings.kickstart = true;
    rig.settings.timeout = QStringLiteral("12");
    QStringList logged;
    QObject::connect(&rig.state, &core::RuntimeState::logAppended,
                     [&](const QString& line) { logged << line; });
    QElapsedTimer clock;

    clock.start();
    rig.click();
    QTRY_COMPARE_WITH_TIMEOUT(rig.state.noServerRegion(2), QStringLiteral("JP"), 15000);
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(logged.contains(QStringLiteral("P2: no server in Japan right now")));
    QVERIFY(rig.state.isKickStartShown(2));  // watched, so the kickstart watcher restarts it

    // The list the client printed, without Japan, is kept beside what was kept before.
    QCOMPARE(rig.settings.regions, QStringLiteral("AT CA DE FR GB NL SG US"));

    const QRegularExpression heldLine(
        R"(^P2: still no server in Japan; it is tried again in (\d+) s$)");
    QTRY_VERIFY_WITH_TIMEOUT(logged.indexOf(heldLine) >= 0, 40000);
    const int held = heldLine.match(logged.at(logged.indexOf(heldLine))).captured(1).toInt();
    QVERIFY2(held >= 5, qPrintable(logged.join('\n')));
    QCOMPARE(logged.count(QStringLiteral("P2: no server in Japan right now")), 1);

    rig.click();
    QCOMPARE(rig.state.noServerRegion(2), QString());

    // Saved and loaded again, the reported regions are offered before the next Start.
    QVERIFY(!rig.engine.confSaver().failed());
    rig.settings = core::UserSettings{};
    rig.engine.confLoader();
    QCOMPARE(rig.engine.serverRegions(),
             (QStringList{"", "AT", "CA", "DE", "FR", "GB", "JP", "NL", "SG", "US"}));
}

QTEST_GUILESS_MAIN(SimInstancesTest)
#include "tst_sim_instances.moc"
