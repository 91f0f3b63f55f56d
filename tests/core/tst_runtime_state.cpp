// What happened to an instance, said in one call: the status, the KickStart button and the log
// line change together and are announced in that order, so that a listener to the log finds
// the state already as the line says.
#include <QtTest>

#include "core/RuntimeState.h"

using core::InstanceStatus;

namespace {

// Every announcement of the state, in the order it came.
struct Announcements {
    explicit Announcements(core::RuntimeState& state) {
        QObject::connect(&state, &core::RuntimeState::instanceStatusChanged,
                         [this](int n, InstanceStatus status) {
                             seen << QStringLiteral("P%1 status %2").arg(n).arg(int(status));
                         });
        QObject::connect(
            &state, &core::RuntimeState::kickStartShownChanged, [this](int n, bool shown) {
                seen << QStringLiteral("P%1 %2").arg(n).arg(shown ? "shown" : "hidden");
            });
        QObject::connect(&state, &core::RuntimeState::logAppended,
                         [this](const QString& line) { seen << "log " + line; });
    }
    QStringList seen;
};

QString status(int n, InstanceStatus s) {
    return QStringLiteral("P%1 status %2").arg(n).arg(int(s));
}

}  // namespace

class RuntimeStateTest : public QObject {
    Q_OBJECT
  private slots:
    void marksChangeStatusButtonAndLogTogether();
    void startAndStopMarkEveryInstance();
    void restartingLastsUntilTheNextMark();
};

void RuntimeStateTest::marksChangeStatusButtonAndLogTogether() {
    core::RuntimeState state;
    Announcements a(state);

    state.markLost(2, InstanceStatus::NotResponding, QStringLiteral("P2: not responding"));
    QCOMPARE(a.seen, (QStringList{status(2, InstanceStatus::NotResponding), "P2 shown",
                                  "log P2: not responding"}));
    a.seen.clear();
    // Lost again, otherwise: only what changed is announced; no reason, no log line.
    state.markLost(2, InstanceStatus::Connecting);
    QCOMPARE(a.seen, QStringList{status(2, InstanceStatus::Connecting)});
    a.seen.clear();
    state.markConnected(2, QStringLiteral("P2: back"));
    QCOMPARE(a.seen,
             (QStringList{status(2, InstanceStatus::Connected), "P2 hidden", "log P2: back"}));
    a.seen.clear();
    state.markConnected(2);
    QVERIFY(a.seen.isEmpty());
    QCOMPARE(state.instanceStatus(2), InstanceStatus::Connected);
    QVERIFY(!state.isKickStartShown(2));
    for (int other : {1, 3, 4}) {
        QCOMPARE(state.instanceStatus(other), InstanceStatus::Disconnected);
        QVERIFY(!state.isKickStartShown(other));
    }
}

void RuntimeStateTest::startAndStopMarkEveryInstance() {
    core::RuntimeState state;
    state.markConnected(3);
    Announcements a(state);

    // Start shows every button and leaves the statuses to the clients' notices.
    state.markAllLaunched();
    QCOMPARE(a.seen, (QStringList{"P1 shown", "P2 shown", "P3 shown", "P4 shown"}));
    QCOMPARE(state.instanceStatus(3), InstanceStatus::Connected);
    a.seen.clear();
    state.setStopMessage(2, QStringLiteral("P2: the client stopped: no data folder"));
    // Stop hides every button, then every instance reads "Disconnected", with nothing left to
    // tell about how a client stopped.
    state.markAllDisconnected();
    QCOMPARE(a.seen, (QStringList{"P1 hidden", "P2 hidden", "P3 hidden", "P4 hidden",
                                  status(3, InstanceStatus::Disconnected)}));
    QCOMPARE(state.stopMessage(2), QString());
}

// A client started afresh is "restarting" until its status is next marked, whichever way,
// or Stop; the status itself is left as it was.
void RuntimeStateTest::restartingLastsUntilTheNextMark() {
    core::RuntimeState state;
    state.markConnected(1);
    for (const int n : {1, 2, 3}) {
        state.markRestarting(n);
    }
    QCOMPARE(state.instanceStatus(1), InstanceStatus::Connected);
    QVERIFY(state.isRestarting(1));
    QVERIFY(!state.isRestarting(4));

    state.markConnected(1);
    state.markLost(2, InstanceStatus::Connecting);
    QVERIFY(!state.isRestarting(1));
    QVERIFY(!state.isRestarting(2));
    QVERIFY(state.isRestarting(3));
    state.markAllDisconnected();
    QVERIFY(!state.isRestarting(3));
}

QTEST_GUILESS_MAIN(RuntimeStateTest)
#include "tst_runtime_state.moc"
