// The watcher that finds tunnels that died silently, driven tick by tick with a clock the test
// moves and a probe the test answers: what asks for a check, what proves an instance healthy
// without one, and what a check's outcome does to the instance.
#include <QtTest>
#include <chrono>
#include <map>

#include "SwitchingRig.h"
#include "relay/ProxyHealth.h"
#include "switching/HealthWatcher.h"

using core::InstanceStatus;
using std::chrono::milliseconds;
using Outcome = switching::ProxyProbe::Outcome;

namespace {

// Records the checks asked for; the test ends them.
class FakeProbe final : public switching::ProxyProbe {
  public:
    struct Check {
        std::uint16_t port = 0;
        QStringList urls;
        milliseconds timeout{0};
        Done done;
    };

    void start(int instance, std::uint16_t port, const QStringList& urls, milliseconds timeout,
               Done done) override {
        checks[instance] = Check{port, urls, timeout, std::move(done)};
        ++started;
    }
    void cancel(int instance) override {
        checks.erase(instance);
        ++cancelled;
    }
    // Web addresses only, as the real probe.
    bool canCheck(const QString& url) const override {
        const QString scheme = QUrl(url).scheme();
        return scheme == QLatin1String("http") || scheme == QLatin1String("https");
    }

    bool running(int instance) const { return checks.count(instance) != 0; }
    void finish(int instance, Outcome outcome) {
        QVERIFY2(running(instance), "no check runs for that instance");
        const Done done = std::move(checks[instance].done);
        checks.erase(instance);
        done(outcome);
    }

    std::map<int, Check> checks;
    int started = 0;
    int cancelled = 0;
};

struct HealthRig : SwitchingRig {
    milliseconds now{1'000'000};
    FakeProbe probe;
    switching::HealthWatcher watcher{
        state, lines, traffic, settings, sequencer, probe, [this] { return now; }};
    QStringList log;

    HealthRig() {
        settings.checkTimeoutSec = 5;
        settings.checkIdleSec = 60;
        QObject::connect(&state, &core::RuntimeState::logAppended,
                         [this](const QString& line) { log << line; });
        state.setRunning(true);
        watcher.setWatching(true);  // the watcher runs from Start
    }

    relay::ProxyHealth& health(int instance) { return lines.proxyHealth(instance); }
    // Moves the clock, one tick every 250 ms, as the timer would.
    void runFor(milliseconds span) {
        const milliseconds end = now + span;
        while (now < end) {
            now += milliseconds(250);
            watcher.healthWatcherTimer();
        }
    }
    void tick() { runFor(milliseconds(250)); }
    // Runs for `span` while connections through `instance` are answered, one a second.
    void carryFor(int instance, milliseconds span) {
        for (milliseconds done{0}; done < span; done += milliseconds(1000)) {
            health(instance).addAnswered();
            runFor(milliseconds(1000));
        }
    }
};

// P1 serves line 1 and carries answered traffic; P2 is what a waiting line would pick next,
// idle, and due its idle check after 10 s.
struct CarryingRig : HealthRig {
    static constexpr int kIdleSec = 10;
    CarryingRig() {
        settings.checkIdleSec = kIdleSec;
        serve(1, 1);
        setStatuses("CCDD");
        tick();
    }
    // Until P2's idle check goes out.
    void untilP2IsChecked() {
        while (!probe.running(2) && now < milliseconds(2'000'000)) {
            carryFor(1, milliseconds(1000));
        }
        QVERIFY(probe.running(2));
    }
};

const QString kAtFault = QStringLiteral(
    "The check addresses do not answer through tunnels that carry traffic: instances are "
    "judged by their traffic alone");

}  // namespace

class HealthWatcherTest : public QObject {
    Q_OBJECT
  private slots:
    void passiveSignalAsksForOneCheck_data();
    void passiveSignalAsksForOneCheck();
    void trafficThatSucceedsSendsNoCheck();
    void errorAnswersDownTheLineAreNoProof();
    void idleInstancesInUseAreCheckedAfterTheInterval();
    void idleCheckGoesOutWithinTheIntervalAfterTheLastAnswer();
    void aBalancingLineUsesEveryInstanceItServes();
    void unansweredRequestAsksForCheckAfterTheTimeout();
    void checksAreNeverCloserThanTheTimeout();
    void aReconnectedTunnelIsCheckedAtOnce();
    void notRespondingIsCheckedAgainAndRecovers();
    void withoutChecksThreeFailuresInARowMark();
    void statusChangeEndsTheCheck();
    void stopEndsEveryCheck();
    void unusableAddressFallsBackToPassiveSignals();
    void controlThroughATunnelThatCarriesDecides_data();
    void controlThroughATunnelThatCarriesDecides();
    void addressesAtFaultJudgeByTrafficUntilACheckPasses();
    void controlThroughATunnelThatChangesDecidesNothing();
};

void HealthWatcherTest::passiveSignalAsksForOneCheck_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("logged");
    QTest::newRow("refused, check times out")
        << "refused" << int(Outcome::TimedOut)
        << "P1: not responding: 1 connection refused; the check through its proxy timed out";
    QTest::newRow("closed unanswered, check closed")
        << "closed" << int(Outcome::ClosedUnanswered)
        << "P1: not responding: 1 connection closed without an answer; the check through its "
           "proxy was closed without an answer";
    QTest::newRow("gateway error, check gets one too")
        << "gateway" << int(Outcome::GatewayError)
        << "P1: not responding: 1 connection answered with a gateway error; the check through "
           "its proxy got a gateway error";
    QTest::newRow("a website that is down: the check passes")
        << "gateway" << int(Outcome::Passed) << "";
}

void HealthWatcherTest::passiveSignalAsksForOneCheck() {
    QFETCH(QString, kind);
    QFETCH(int, outcome);
    QFETCH(QString, logged);

    HealthRig rig;
    rig.serve(1, 1);
    rig.setStatuses("CCDD");
    rig.state.setKickTicks(1, 7);
    rig.tick();
    QCOMPARE(rig.probe.started, 0);

    relay::ProxyHealth& health = rig.health(1);
    health.addFailure(kind == "refused"  ? health.refused
                      : kind == "closed" ? health.closedUnanswered
                                         : health.gatewayErrors);
    rig.tick();
    QCOMPARE(rig.probe.started, 1);
    QVERIFY(rig.probe.running(1));
    QCOMPARE(rig.probe.checks[1].port, quint16(2001));
    QCOMPARE(rig.probe.checks[1].urls, rig.settings.checkAddresses());
    QCOMPARE(rig.probe.checks[1].timeout, milliseconds(5000));
    rig.tick();
    QCOMPARE(rig.probe.started, 1);  // one at a time

    rig.probe.finish(1, Outcome(outcome));
    const bool marked = !logged.isEmpty();
    QCOMPARE(rig.state.instanceStatus(1),
             marked ? InstanceStatus::NotResponding : InstanceStatus::Connected);
    QCOMPARE(rig.state.isKickStartShown(1), marked);
    // The kickstart watcher counts from the moment the instance stopped responding.
    QCOMPARE(rig.state.kickTicks(1), marked ? 0 : 7);
    QCOMPARE(rig.log, marked ? QStringList{logged} : QStringList{});
    QCOMPARE(rig.state.instanceStatus(2), InstanceStatus::Connected);
}

void HealthWatcherTest::trafficThatSucceedsSendsNoCheck() {
    HealthRig rig;
    rig.serve(1, 2);
    rig.setStatuses("DCDD");
    // Ten minutes of answered connections, with the odd unreachable website and slow answer
    // among them: answers keep proving the tunnel, so nothing is sent.
    for (int second = 0; second < 600; ++second) {
        rig.health(2).addAnswered();
        if (second % 7 == 0) {
            rig.health(2).addFailure(rig.health(2).gatewayErrors);
            rig.health(2).addAnswered();
        }
        rig.health(2).awaiting = second % 2;
        rig.runFor(milliseconds(1000));
    }
    // A download that runs for minutes: bytes coming down the line are proof enough.
    rig.health(2).awaiting = 0;
    for (int second = 0; second < 300; ++second) {
        rig.count(1, 0, 1'000'000);
        rig.runFor(milliseconds(1000));
    }
    QCOMPARE(rig.probe.started, 0);
    QCOMPARE(rig.state.instanceStatus(2), InstanceStatus::Connected);
}

void HealthWatcherTest::errorAnswersDownTheLineAreNoProof() {
    HealthRig rig;
    rig.serve(1, 1);
    rig.setStatuses("CDDD");
    rig.tick();
    // A proxy that answers 502 to everything sends bytes down the line all the same.
    rig.health(1).addFailure(rig.health(1).gatewayErrors);
    rig.count(1, 100, 200);
    rig.tick();
    QVERIFY(rig.probe.running(1));
}

void HealthWatcherTest::idleInstancesInUseAreCheckedAfterTheInterval() {
    HealthRig rig;
    rig.settings.checkIdleSec = 10;
    rig.serve(1, 2);
    // P2 serves line 1, P3 is what a waiting line would pick next, P4 is not in use.
    rig.setStatuses("-CCC");
    rig.tick();
    rig.runFor(milliseconds(9750));
    QCOMPARE(rig.probe.started, 0);
    rig.tick();
    QVERIFY(rig.probe.running(2));
    QVERIFY(rig.probe.running(3));
    QVERIFY(!rig.probe.running(4));
    QVERIFY(!rig.probe.running(1));

    rig.probe.finish(3, Outcome::Passed);
    rig.probe.finish(2, Outcome::TimedOut);
    QCOMPARE(rig.state.instanceStatus(2), InstanceStatus::NotResponding);
    QCOMPARE(rig.log, QStringList{QStringLiteral(
                          "P2: not responding: nothing carried for 10 s; the check through its "
                          "proxy timed out")});
    // A passed check counts as carrying: the next is due an interval later.
    rig.runFor(milliseconds(9500));
    QVERIFY(!rig.probe.running(3));
    rig.runFor(milliseconds(500));
    QVERIFY(rig.probe.running(3));
}

// Every instance a balancing line serves is in use and checked when idle; bytes coming down
// through one of them (its own count) show that one at work, not the others.
void HealthWatcherTest::aBalancingLineUsesEveryInstanceItServes() {
    HealthRig rig;
    rig.settings.checkIdleSec = 10;
    rig.settings.line1Use = QStringLiteral("connection");
    rig.setStatuses("CCDC");
    rig.serveAll(1, {1, 2, 4});
    rig.tick();
    for (int second = 0; second < 10; ++second) {
        rig.traffic.instanceCounters(4).downBytes += 1000;
        rig.traffic.lineCounters(1).downBytes += 1000;
        rig.runFor(milliseconds(1000));
    }
    QVERIFY(rig.probe.running(1));
    QVERIFY(rig.probe.running(2));
    QVERIFY(!rig.probe.running(3));  // not connected, not served
    QVERIFY(!rig.probe.running(4));  // it carried
}

void HealthWatcherTest::idleCheckGoesOutWithinTheIntervalAfterTheLastAnswer() {
    HealthRig rig;
    rig.settings.checkIdleSec = 10;
    rig.serve(1, 1);
    rig.setStatuses("CDDD");
    rig.tick();
    // The last answer comes a moment after this tick; the watcher reads it at the next one.
    const milliseconds answeredAt = rig.now + milliseconds(10);
    rig.health(1).answered += 1;
    while (!rig.probe.running(1) && rig.now < answeredAt + milliseconds(11000)) {
        rig.tick();
    }
    // A tunnel that died right after that answer is checked within the interval, so that it
    // is found within the interval and the check's timeout; and not much earlier.
    QVERIFY(rig.probe.running(1));
    QVERIFY(rig.now <= answeredAt + milliseconds(10000));
    QVERIFY(rig.now > answeredAt + milliseconds(10000) - 2 * switching::HealthWatcher::kTick);
}

void HealthWatcherTest::unansweredRequestAsksForCheckAfterTheTimeout() {
    HealthRig rig;
    rig.serve(1, 1);
    rig.setStatuses("CDDD");
    rig.tick();
    rig.health(1).awaiting = 1;  // from here on, one request waits
    rig.runFor(milliseconds(5000));
    QCOMPARE(rig.probe.started, 0);
    rig.runFor(milliseconds(250));
    QVERIFY(rig.probe.running(1));
    rig.probe.finish(1, Outcome::TimedOut);
    QCOMPARE(rig.log, QStringList{QStringLiteral(
                          "P1: not responding: a request had no answer for 5 s; the check "
                          "through its proxy timed out")});
}

void HealthWatcherTest::checksAreNeverCloserThanTheTimeout() {
    HealthRig rig;
    rig.serve(1, 1);
    rig.setStatuses("CDDD");
    relay::ProxyHealth& health = rig.health(1);
    health.addFailure(health.closedUnanswered);
    rig.tick();
    rig.probe.finish(1, Outcome::Passed);
    // Failures go on (a website that closes on us), each asking again.
    for (int i = 0; i < 19; ++i) {
        health.addFailure(health.closedUnanswered);
        rig.tick();
    }
    QCOMPARE(rig.probe.started, 1);
    health.addFailure(health.closedUnanswered);
    rig.tick();
    QCOMPARE(rig.probe.started, 2);
}

// A tunnel that dies again seconds after the client reconnected is checked at once: the last
// check belonged to the tunnel before.
void HealthWatcherTest::aReconnectedTunnelIsCheckedAtOnce() {
    HealthRig rig;
    rig.serve(1, 1);
    rig.setStatuses("CDDD");
    rig.health(1).addFailure(rig.health(1).refused);
    rig.tick();
    rig.probe.finish(1, Outcome::Refused);
    rig.setStatuses("-DDD");  // restarted: connecting
    rig.tick();
    rig.setStatuses("CDDD");  // connected again, a second after the failed check
    rig.runFor(milliseconds(750));
    rig.health(1).addFailure(rig.health(1).closedUnanswered);
    rig.tick();
    QVERIFY(rig.probe.running(1));
    QCOMPARE(rig.probe.started, 2);
}

void HealthWatcherTest::notRespondingIsCheckedAgainAndRecovers() {
    HealthRig rig;
    rig.serve(1, 1);
    rig.setStatuses("CDDD");
    rig.health(1).addFailure(rig.health(1).refused);
    rig.tick();
    rig.probe.finish(1, Outcome::Refused);
    QCOMPARE(rig.state.instanceStatus(1), InstanceStatus::NotResponding);

    // Checked again every interval; a failing check leaves it as it is, without a new log line.
    rig.runFor(milliseconds(59'750));
    QVERIFY(!rig.probe.running(1));
    rig.tick();
    QVERIFY(rig.probe.running(1));
    rig.probe.finish(1, Outcome::TimedOut);
    QCOMPARE(rig.log.size(), 1);
    rig.runFor(milliseconds(60'000));
    rig.probe.finish(1, Outcome::Passed);
    QCOMPARE(rig.state.instanceStatus(1), InstanceStatus::Connected);
    QVERIFY(!rig.state.isKickStartShown(1));
    QCOMPARE(rig.log.last(),
             QStringLiteral("P1: responding again: the check through its proxy passed"));
}

void HealthWatcherTest::withoutChecksThreeFailuresInARowMark() {
    HealthRig rig;
    rig.settings.proxyCheck = false;
    rig.serve(1, 1);
    rig.setStatuses("CDDD");
    relay::ProxyHealth& health = rig.health(1);
    health.addFailure(health.closedUnanswered);
    health.addFailure(health.closedUnanswered);
    rig.tick();
    health.addAnswered();  // an answer ends the run
    rig.tick();
    health.addFailure(health.closedUnanswered);
    health.addFailure(health.closedUnanswered);
    rig.tick();
    QCOMPARE(rig.state.instanceStatus(1), InstanceStatus::Connected);
    health.addFailure(health.refused);
    rig.runFor(milliseconds(120'000));
    QCOMPARE(rig.probe.started, 0);
    QCOMPARE(rig.state.instanceStatus(1), InstanceStatus::NotResponding);
    QVERIFY(rig.state.isKickStartShown(1));
    QCOMPARE(rig.log, QStringList{QStringLiteral(
                          "P1: not responding: 1 connection refused, 2 connections closed "
                          "without an answer")});

    // The client reports its tunnel again (after a restart): the old run is forgotten.
    rig.setStatuses("CDDD");
    rig.runFor(milliseconds(1000));
    QCOMPARE(rig.state.instanceStatus(1), InstanceStatus::Connected);
}

void HealthWatcherTest::statusChangeEndsTheCheck() {
    HealthRig rig;
    rig.serve(1, 1);
    rig.setStatuses("CDDD");
    rig.health(1).addFailure(rig.health(1).refused);
    rig.tick();
    QVERIFY(rig.probe.running(1));
    rig.setStatuses("-DDD");  // the client falls back by itself
    rig.tick();
    QVERIFY(!rig.probe.running(1));
    QCOMPARE(rig.state.instanceStatus(1), InstanceStatus::Connecting);
    QVERIFY(rig.log.isEmpty());
}

void HealthWatcherTest::stopEndsEveryCheck() {
    HealthRig rig;
    rig.serve(1, 1);
    rig.setStatuses("CDDD");
    rig.health(1).addFailure(rig.health(1).refused);
    rig.tick();
    QVERIFY(rig.watcher.isWatching());
    rig.state.setRunning(false);
    rig.watcher.setWatching(false);  // as Stop switches it off
    QVERIFY(!rig.watcher.isWatching());
    QVERIFY(!rig.probe.running(1));
}

void HealthWatcherTest::unusableAddressFallsBackToPassiveSignals() {
    HealthRig rig;
    rig.settings.checkUrls = QStringLiteral("ftp://example.org/ gopher://example.org/");
    rig.serve(1, 1);
    rig.setStatuses("CDDD");
    for (int i = 0; i < 3; ++i) {
        rig.health(1).addFailure(rig.health(1).gatewayErrors);
    }
    rig.runFor(milliseconds(61'000));
    QCOMPARE(rig.probe.started, 0);
    QCOMPARE(rig.state.instanceStatus(1), InstanceStatus::NotResponding);
}

void HealthWatcherTest::controlThroughATunnelThatCarriesDecides_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QStringList>("logged");
    QTest::newRow("the control passes: P2's tunnel is at fault")
        << int(Outcome::Passed)
        << QStringList{QStringLiteral("P2: not responding: nothing carried for 10 s; the check "
                                      "through its proxy timed out")};
    // As the real client answers a site it cannot reach: accepted and closed without a byte.
    QTest::newRow("the control fails too: the addresses are at fault")
        << int(Outcome::ClosedUnanswered) << QStringList{kAtFault};
}

void HealthWatcherTest::controlThroughATunnelThatCarriesDecides() {
    QFETCH(int, control);
    QFETCH(QStringList, logged);
    CarryingRig rig;
    rig.untilP2IsChecked();
    rig.probe.finish(2, Outcome::TimedOut);
    // Not marked yet: the same addresses go through P1, whose traffic is answered.
    QCOMPARE(rig.state.instanceStatus(2), InstanceStatus::Connected);
    QVERIFY(rig.probe.running(1));
    QCOMPARE(rig.probe.checks[1].urls, rig.settings.checkAddresses());
    QCOMPARE(rig.probe.checks[1].port, quint16(2001));
    QCOMPARE(rig.probe.started, 2);
    // P2 waits for the verdict: no check of its own meanwhile, however it fails.
    rig.health(2).addFailure(rig.health(2).refused);
    rig.runFor(milliseconds(6000));
    QVERIFY(!rig.probe.running(2));

    rig.probe.finish(1, Outcome(control));
    const bool marked = Outcome(control) == Outcome::Passed;
    QCOMPARE(rig.state.instanceStatus(2),
             marked ? InstanceStatus::NotResponding : InstanceStatus::Connected);
    QCOMPARE(rig.state.instanceStatus(1), InstanceStatus::Connected);
    QCOMPARE(rig.watcher.addressesAtFault(), !marked);
    QCOMPARE(rig.log, logged);
}

void HealthWatcherTest::addressesAtFaultJudgeByTrafficUntilACheckPasses() {
    CarryingRig rig;
    rig.untilP2IsChecked();
    rig.probe.finish(2, Outcome::TimedOut);
    rig.probe.finish(1, Outcome::ClosedUnanswered);
    QVERIFY(rig.watcher.addressesAtFault());

    // Minutes of it: P2 idle, P1 carrying, a website failing through P1 now and then. Checks
    // still go out, once an idle interval, and fail; none marks or restarts anything.
    int checks = 0;
    for (int second = 0; second < 6 * CarryingRig::kIdleSec; ++second) {
        if (second % 7 == 0) {
            // Between two answers: a reason to check P1 itself.
            rig.health(1).addFailure(rig.health(1).closedUnanswered);
            rig.tick();
        }
        rig.carryFor(1, milliseconds(1000));
        for (const int n : {1, 2}) {
            if (rig.probe.running(n)) {
                ++checks;
                rig.probe.finish(n, Outcome::ClosedUnanswered);
            }
        }
    }
    QVERIFY2(checks >= 6 && checks <= 2 * 7, qPrintable(QString::number(checks)));
    QCOMPARE(rig.state.instanceStatus(1), InstanceStatus::Connected);
    QCOMPARE(rig.state.instanceStatus(2), InstanceStatus::Connected);
    QVERIFY(!rig.state.isKickStartShown(2));
    QCOMPARE(rig.log, QStringList{kAtFault});  // said once

    // Judged by its own traffic: three failed connections in a row mark P2.
    for (int i = 0; i < 3; ++i) {
        rig.health(2).addFailure(rig.health(2).refused);
    }
    rig.tick();
    QCOMPARE(rig.state.instanceStatus(2), InstanceStatus::NotResponding);
    QCOMPARE(rig.log.last(), QStringLiteral("P2: not responding: 3 connections refused"));

    // A check that passes ends it: a failed check then asks for a control again.
    rig.setStatuses("CCCD");
    rig.runFor(milliseconds(CarryingRig::kIdleSec * 1000));
    QVERIFY(rig.probe.running(2) || rig.probe.running(1));
    const int passing = rig.probe.running(1) ? 1 : 2;
    rig.probe.finish(passing, Outcome::Passed);
    QVERIFY(!rig.watcher.addressesAtFault());
    rig.carryFor(1, milliseconds(rig.settings.checkTimeoutSec * 1000));
    for (int n = 2; n <= 3 && !rig.probe.running(1); ++n) {
        rig.health(n).addFailure(rig.health(n).refused);
        rig.tick();
        if (rig.probe.running(n)) {
            rig.probe.finish(n, Outcome::TimedOut);
        }
    }
    QVERIFY(rig.probe.running(1));  // the control
    rig.probe.finish(1, Outcome::TimedOut);
    QVERIFY(rig.watcher.addressesAtFault());
    QCOMPARE(rig.log.count(kAtFault), 1);  // once from Start to Stop
}

void HealthWatcherTest::controlThroughATunnelThatChangesDecidesNothing() {
    CarryingRig rig;
    rig.untilP2IsChecked();
    rig.probe.finish(2, Outcome::TimedOut);
    QVERIFY(rig.probe.running(1));
    rig.setStatuses("-CDD");  // P1 falls back while the control runs
    rig.tick();
    QVERIFY(!rig.probe.running(1));
    QCOMPARE(rig.state.instanceStatus(2), InstanceStatus::Connected);
    QVERIFY(!rig.watcher.addressesAtFault());
    QVERIFY(rig.log.isEmpty());
    // P2 is checked again, a check timeout after its last; with no tunnel that carries
    // traffic left to ask, its own check decides.
    rig.runFor(milliseconds(rig.settings.checkTimeoutSec * 1000));
    QVERIFY(rig.probe.running(2));
    rig.probe.finish(2, Outcome::TimedOut);
    QCOMPARE(rig.state.instanceStatus(2), InstanceStatus::NotResponding);
}

QTEST_GUILESS_MAIN(HealthWatcherTest)
#include "tst_health_watcher.moc"
