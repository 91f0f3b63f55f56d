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

QTEST_GUILESS_MAIN(SimInstancesTest)
#include "tst_sim_instances.moc"
