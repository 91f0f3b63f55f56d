/*
 * Drives the supervisor's start/stop button against real child processes. Copies of the simulated
 * client are installed for instances 1 to 3 in a temporary directory, one click starts them, and
 * the test waits until their output has moved the shared runtime state to the expected statuses.
 * The same state emits the log lines, which a spy collects for the pattern checks. A second click
 * on the same handler stops everything, so it depends on the first one having started the clients.
 */
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "SupervisionFakes.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/Watchers.h"
#include "supervision/Launcher.h"
#include "supervision/Supervisor.h"

using core::InstanceStatus;
using supervision::Launcher;

// Start and Stop over an installation of simulated clients that print the real client's
// notices: the statuses the Main page shows come from real processes and real output.
class SimInstancesTest : public QObject {
    Q_OBJECT
  private slots:
    void startedClientsReachTheirStatus();
};

namespace {

// A failed QVERIFY in here returns from this helper alone, not from the test that called it. Both
// files are closed by their destructors on return, so their content is written before a client
// starts.
void installClient(const QString& baseDir, int n, const QByteArray& simJson) {
    const QString folder = Launcher::instanceFolder(baseDir, n);
    QVERIFY(QDir().mkpath(folder));
    const QString exe = QDir(folder).filePath(Launcher::executableName(n));
    QVERIFY(QFile::copy(QStringLiteral(SIM_CLIENT_PATH), exe));
    // Adds the owner's execute bit to whatever the copy has; a Unix system refuses to start a
    // program without it.
    QFile(exe).setPermissions(QFile::permissions(exe) | QFile::ExeOwner);
    QFile config(QDir(folder).filePath(QStringLiteral("psiphon%1.config").arg(n)));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"({"LocalHttpProxyPort":0,"EmitDiagnosticNotices":true,"EgressRegion":""})");
    QFile sim(QDir(folder).filePath(QStringLiteral("sim.json")));
    QVERIFY(sim.open(QIODevice::WriteOnly));
    sim.write(simJson);
}

}  // namespace

void SimInstancesTest::startedClientsReachTheirStatus() {
    const QString previousDir = QDir::currentPath();
    QTemporaryDir base;
    installClient(base.path(), 1, R"({"instance":1,"linePacingMs":5})");
    installClient(base.path(), 2,
                  R"({"instance":2,"linePacingMs":5,"noticeGeneration":"current"})");
    installClient(base.path(), 3, R"({"instance":3,"linePacingMs":5,"neverConnect":true})");

    Journal journal;
    RecordingProcessTable processes(journal);
    RecordingPause pause(journal);
    RecordingMessages messages;
    FakeInputs inputs;
    inputs.kickstartOn = false;
    core::RuntimeState state;
    state.resetForCreation();
    state.setDefaultCommandLines();
    state.setBaseDir(base.path());
    core::Watchers watchers;
    core::RelayLines lines(state, {0, 0});
    supervision::Supervisor supervisor(state, lines, watchers, inputs, processes, pause, messages);
    // Attached before the click, since a spy records nothing emitted earlier.
    QSignalSpy log(&state, &core::RuntimeState::logAppended);

    supervisor.startStop().startBtnClick();
    QVERIFY2(messages.errors.isEmpty(), qPrintable(messages.errors.join('\n')));
    // Waits by running the event loop, through which the clients' output arrives.
    QTRY_COMPARE_WITH_TIMEOUT(state.instanceStatus(1), InstanceStatus::Connected, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(state.instanceStatus(2), InstanceStatus::Connected, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(state.instanceStatus(3), InstanceStatus::Connecting, 20000);
    QCOMPARE(state.instanceStatus(4), InstanceStatus::Disconnected);  // not installed
    QVERIFY(!state.isKickStartShown(1));
    QVERIFY(!state.isKickStartShown(2));
    QVERIFY(state.isKickStartShown(3));

    QStringList logged;
    for (const auto& call : log) {
        logged << call.at(0).toString();
    }
    // Old builds log addresses, current ones their diagnostic IDs; both log "starting".
    // (A list matches a pattern only as a whole line.)
    const auto has = [&](const QString& pattern) {
        return logged.indexOf(QRegularExpression(pattern)) >= 0;
    };
    // The first pattern needs a dotted address, the second exactly ten characters without a space.
    QVERIFY2(has(R"(^P1: ConnectingServer \d+\.\d+\.\d+\.\d+$)"), qPrintable(logged.join('\n')));
    QVERIFY2(has(R"(^P2: ConnectingServer \S{10}$)"), qPrintable(logged.join('\n')));
    QVERIFY2(has(R"(^P1: starting server context for .+$)"), qPrintable(logged.join('\n')));

    // No waiting follows: the clients must have ended when the click returns.
    supervisor.startStop().startBtnClick();
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(!supervisor.runner(n).isRunning());
        QCOMPARE(state.instanceStatus(n), InstanceStatus::Disconnected);
    }
    // Leaves the temporary directory before its destructor deletes it.
    QDir::setCurrent(previousDir);
}

QTEST_GUILESS_MAIN(SimInstancesTest)
#include "tst_sim_instances.moc"
