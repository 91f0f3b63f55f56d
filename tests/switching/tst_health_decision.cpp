// The health watcher's decisions on their own, from tables of what the watcher saw: when a
// check goes out and why, what proves a tunnel, when an instance is marked without a check,
// what a check's end does, and what a status change keeps of the record.
#include <QtTest>
#include <functional>

#include "switching/HealthDecision.h"

using core::InstanceStatus;
using std::chrono::milliseconds;
using switching::FailureCounts;
using switching::HealthDecision;
using switching::HealthReason;
using switching::HealthSettings;
using switching::TunnelFacts;
using switching::TunnelRecord;
using Action = HealthDecision::Action;
using Kind = HealthReason::Kind;
using Outcome = switching::ProxyProbe::Outcome;

Q_DECLARE_METATYPE(TunnelFacts)
Q_DECLARE_METATYPE(TunnelRecord)
Q_DECLARE_METATYPE(HealthSettings)
Q_DECLARE_METATYPE(HealthReason)

namespace {

constexpr milliseconds kNow{1'000'000};

HealthSettings checksOn() {
    return {true, milliseconds(5000), milliseconds(60'000)};
}

HealthSettings checksOff() {
    HealthSettings settings = checksOn();
    settings.checksUsable = false;
    return settings;
}

// A connected instance, last seen at work a second ago, with `change` made to it.
TunnelFacts facts(const std::function<void(TunnelFacts&)>& change = {}) {
    TunnelFacts facts;
    facts.record.status = InstanceStatus::Connected;
    facts.record.lastProof = kNow - milliseconds(1000);
    facts.previousTick = kNow - milliseconds(250);
    if (change) {
        change(facts);
    }
    return facts;
}

HealthReason failures(std::uint64_t refused, std::uint64_t closed, std::uint64_t gateway) {
    return {Kind::Failures, FailureCounts{refused, closed, gateway}, {}};
}

HealthReason reason(Kind kind, milliseconds span = {}) {
    return {kind, {}, span};
}

}  // namespace

class HealthDecisionTest : public QObject {
    Q_OBJECT
  private slots:
    void atTick_data();
    void atTick();
    void afterCheck_data();
    void afterCheck();
    void statusChange_data();
    void statusChange();
};

void HealthDecisionTest::atTick_data() {
    QTest::addColumn<TunnelFacts>("facts");
    QTest::addColumn<HealthSettings>("settings");
    QTest::addColumn<int>("action");
    QTest::addColumn<HealthReason>("reason");

    const auto row = [](const char* name, const TunnelFacts& f, const HealthSettings& s,
                        Action action, const HealthReason& why = {}) {
        QTest::newRow(name) << f << s << int(action) << why;
    };
    const auto refusedOnce = [](TunnelFacts& f) { f.news.failures.refused = 1; };

    row("nothing new, recently proven", facts(), checksOn(), Action::Nothing);
    row("a failure asks for a check", facts(refusedOnce), checksOn(), Action::StartCheck,
        failures(1, 0, 0));
    row("failures since the last proof are named together", facts([](TunnelFacts& f) {
            f.record.failuresSinceProof = {2, 0, 0};
            f.news.failures.gatewayErrors = 1;
        }),
        checksOn(), Action::StartCheck, failures(2, 0, 1));
    row("an answer in the same tick excuses a failure", facts([](TunnelFacts& f) {
            f.news.failures.closedUnanswered = 1;
            f.news.answered = 1;
        }),
        checksOn(), Action::Nothing);
    row("bytes down the line with a failure are no proof", facts([](TunnelFacts& f) {
            f.news.failures.gatewayErrors = 1;
            f.carried = true;
        }),
        checksOn(), Action::StartCheck, failures(0, 0, 1));
    row("a connecting instance is left alone", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.record.status = InstanceStatus::Connecting;
        }),
        checksOn(), Action::Nothing);
    row("a disconnected instance is left alone", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.record.status = InstanceStatus::Disconnected;
        }),
        checksOn(), Action::Nothing);
    row("one check at a time", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.record.checking = true;
        }),
        checksOn(), Action::Nothing);
    row("no check sooner than the timeout after the last", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.record.lastCheckStart = kNow - milliseconds(4999);
        }),
        checksOn(), Action::Nothing);
    row("a check a timeout after the last", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.record.lastCheckStart = kNow - milliseconds(5000);
        }),
        checksOn(), Action::StartCheck, failures(1, 0, 0));
    row("a request unanswered for the timeout", facts([](TunnelFacts& f) {
            f.news.awaiting = 1;
            f.record.awaitingSince = kNow - milliseconds(5000);
        }),
        checksOn(), Action::StartCheck, reason(Kind::NoAnswer, milliseconds(5000)));
    row("a request unanswered for less", facts([](TunnelFacts& f) {
            f.news.awaiting = 1;
            f.record.awaitingSince = kNow - milliseconds(4999);
        }),
        checksOn(), Action::Nothing);
    row("a request that has just begun to wait", facts([](TunnelFacts& f) {
            f.news.awaiting = 1;
            f.record.lastProof = kNow - milliseconds(30'000);
        }),
        checksOn(), Action::Nothing);
    row("no request waits any more",
        facts([](TunnelFacts& f) { f.record.awaitingSince = kNow - milliseconds(9000); }),
        checksOn(), Action::Nothing);
    row("failures are named before a wait", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.news.awaiting = 1;
            f.record.awaitingSince = kNow - milliseconds(9000);
        }),
        checksOn(), Action::StartCheck, failures(1, 0, 0));
    row("in use, idle up to the last tick before the interval", facts([](TunnelFacts& f) {
            f.inUse = true;
            f.record.lastProof = kNow - milliseconds(59'751);
        }),
        checksOn(), Action::StartCheck, reason(Kind::Idle, milliseconds(60'000)));
    row("in use, idle a tick short of that", facts([](TunnelFacts& f) {
            f.inUse = true;
            f.record.lastProof = kNow - milliseconds(59'750);
        }),
        checksOn(), Action::Nothing);
    row("idle but not in use",
        facts([](TunnelFacts& f) { f.record.lastProof = kNow - milliseconds(600'000); }),
        checksOn(), Action::Nothing);
    row("bytes down the line prove from the tick before", facts([](TunnelFacts& f) {
            f.inUse = true;
            f.carried = true;
            f.record.lastProof = kNow - milliseconds(600'000);
        }),
        checksOn(), Action::Nothing);
    row("not responding, due its next check", facts([](TunnelFacts& f) {
            f.record.status = InstanceStatus::NotResponding;
            f.record.lastCheckStart = kNow - milliseconds(60'000);
        }),
        checksOn(), Action::StartCheck, reason(Kind::CheckAgain));
    row("not responding, checked again even before a failure", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.record.status = InstanceStatus::NotResponding;
        }),
        checksOn(), Action::StartCheck, reason(Kind::CheckAgain));
    row("not responding, checked within the interval", facts([](TunnelFacts& f) {
            f.record.status = InstanceStatus::NotResponding;
            f.record.lastCheckStart = kNow - milliseconds(59'999);
        }),
        checksOn(), Action::Nothing);
    row("not responding, a failure asks before the interval", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.record.status = InstanceStatus::NotResponding;
            f.record.lastCheckStart = kNow - milliseconds(5000);
        }),
        checksOn(), Action::StartCheck, failures(1, 0, 0));
    row("without checks, the third failure in a row marks", facts([](TunnelFacts& f) {
            f.record.failuresInARow = 2;
            f.record.failuresSinceProof = {0, 2, 0};
            f.news.failures.refused = 1;
        }),
        checksOff(), Action::MarkNotResponding, failures(1, 2, 0));
    row("without checks, two in a row do not", facts([](TunnelFacts& f) {
            f.record.failuresInARow = 1;
            f.news.failures.refused = 1;
        }),
        checksOff(), Action::Nothing);
    row("without checks, an answer ends the run", facts([](TunnelFacts& f) {
            f.record.failuresInARow = 2;
            f.news.answered = 1;
            f.news.failures.refused = 3;
            f.news.failureRun = 1;
        }),
        checksOff(), Action::Nothing);
    row("without checks, failures after the tick's last answer count", facts([](TunnelFacts& f) {
            f.news.answered = 1;
            f.news.failures.closedUnanswered = 4;
            f.news.failureRun = 3;
        }),
        checksOff(), Action::MarkNotResponding, failures(0, 4, 0));
    row("without checks, idle sends nothing", facts([](TunnelFacts& f) {
            f.inUse = true;
            f.record.lastProof = kNow - milliseconds(600'000);
        }),
        checksOff(), Action::Nothing);
    row("without checks, not responding stays so", facts([](TunnelFacts& f) {
            f.record.status = InstanceStatus::NotResponding;
            f.record.failuresInARow = 5;
            f.news.failures.refused = 1;
        }),
        checksOff(), Action::Nothing);
}

void HealthDecisionTest::atTick() {
    QFETCH(TunnelFacts, facts);
    QFETCH(HealthSettings, settings);
    QFETCH(int, action);
    QFETCH(HealthReason, reason);

    const HealthDecision decision = switching::decideAtTick(facts, kNow, settings);
    QCOMPARE(int(decision.action), action);
    QCOMPARE(decision.reason, reason);
    QVERIFY(!decision.failedCheck);
    const TunnelRecord& after = decision.record;
    switch (decision.action) {
        case Action::StartCheck:
            // The check is recorded with its reason, so that its end can name it.
            QVERIFY(after.checking);
            QCOMPARE(after.lastCheckStart, std::optional(kNow));
            QCOMPARE(after.checkReason, reason);
            break;
        case Action::MarkNotResponding:
            // Marked as of now: the run and the failures start afresh.
            QCOMPARE(after.status, InstanceStatus::NotResponding);
            QCOMPARE(after.lastProof, kNow);
            QCOMPARE(after.failuresInARow, 0u);
            QCOMPARE(after.failuresSinceProof, FailureCounts{});
            break;
        default:
            QCOMPARE(after.checking, facts.record.checking);
            QCOMPARE(after.lastCheckStart, facts.record.lastCheckStart);
            QCOMPARE(after.status, facts.record.status);
    }
    // A proof counts from the tick before, when the relay's news began.
    const bool proven =
        facts.news.answered > 0 || (facts.carried && facts.news.failures.total() == 0);
    if (proven && decision.action != Action::MarkNotResponding) {
        QCOMPARE(after.lastProof, *facts.previousTick);
        QCOMPARE(after.awaitingSince, std::nullopt);
    }
}

void HealthDecisionTest::afterCheck_data() {
    QTest::addColumn<InstanceStatus>("checked");  // the status the check was sent for
    QTest::addColumn<InstanceStatus>("now");      // the status when it ended
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("action");
    QTest::addColumn<InstanceStatus>("recorded");

    const auto C = InstanceStatus::Connected;
    const auto N = InstanceStatus::NotResponding;
    const auto F = InstanceStatus::Connecting;
    QTest::newRow("connected, passed")
        << C << C << int(Outcome::Passed) << int(Action::Nothing) << C;
    QTest::newRow("connected, timed out")
        << C << C << int(Outcome::TimedOut) << int(Action::MarkNotResponding) << N;
    QTest::newRow("connected, gateway error")
        << C << C << int(Outcome::GatewayError) << int(Action::MarkNotResponding) << N;
    // The record keeps "Not responding" until the tick sees the new status.
    QTest::newRow("not responding, passed")
        << N << N << int(Outcome::Passed) << int(Action::MarkResponding) << N;
    QTest::newRow("not responding, refused")
        << N << N << int(Outcome::Refused) << int(Action::Nothing) << N;
    QTest::newRow("fell back meanwhile")
        << C << F << int(Outcome::TimedOut) << int(Action::Nothing) << C;
    QTest::newRow("recovered by itself meanwhile")
        << N << C << int(Outcome::Passed) << int(Action::Nothing) << N;
}

void HealthDecisionTest::afterCheck() {
    QFETCH(InstanceStatus, checked);
    QFETCH(InstanceStatus, now);
    QFETCH(int, outcome);
    QFETCH(int, action);
    QFETCH(InstanceStatus, recorded);

    TunnelRecord record;
    record.status = checked;
    record.checking = true;
    record.lastProof = kNow - milliseconds(30'000);
    record.lastCheckStart = kNow - milliseconds(2000);
    record.checkReason = reason(Kind::Idle, milliseconds(60'000));
    record.failuresSinceProof = {1, 0, 0};

    const HealthDecision decision =
        switching::decideAfterCheck(record, now, Outcome(outcome), kNow);
    QCOMPARE(int(decision.action), action);
    QCOMPARE(decision.record.status, recorded);
    QVERIFY(!decision.record.checking);
    QCOMPARE(decision.record.lastCheckStart, record.lastCheckStart);
    const bool counts = checked == now;
    // A passed check proves the tunnel; a stale one proves nothing.
    QCOMPARE(decision.record.lastProof,
             counts && (outcome == int(Outcome::Passed) || action == int(Action::MarkNotResponding))
                 ? kNow
                 : record.lastProof);
    if (action == int(Action::MarkNotResponding)) {
        QCOMPARE(decision.reason, record.checkReason);
        QCOMPARE(decision.failedCheck, std::optional(Outcome(outcome)));
    } else {
        QVERIFY(!decision.failedCheck);
    }
}

void HealthDecisionTest::statusChange_data() {
    QTest::addColumn<InstanceStatus>("from");
    QTest::addColumn<InstanceStatus>("to");
    QTest::addColumn<bool>("stillChecking");
    QTest::addColumn<bool>("keepsLastCheck");

    const auto C = InstanceStatus::Connected;
    const auto N = InstanceStatus::NotResponding;
    const auto F = InstanceStatus::Connecting;
    const auto D = InstanceStatus::Disconnected;
    // A tunnel reported anew is a new tunnel: the old one's check does not hold it back.
    QTest::newRow("connected anew") << F << C << true << false;
    QTest::newRow("responding again") << N << C << true << true;
    QTest::newRow("marked") << C << N << true << true;
    QTest::newRow("fell back") << C << F << false << true;
    QTest::newRow("stopped") << N << D << false << true;
}

void HealthDecisionTest::statusChange() {
    QFETCH(InstanceStatus, from);
    QFETCH(InstanceStatus, to);
    QFETCH(bool, stillChecking);
    QFETCH(bool, keepsLastCheck);

    TunnelRecord record;
    record.status = from;
    record.checking = true;
    record.lastCheckStart = kNow - milliseconds(2000);
    record.awaitingSince = kNow - milliseconds(3000);
    record.failuresInARow = 2;
    record.failuresSinceProof = {2, 0, 0};

    const TunnelRecord after = switching::recordAfterStatusChange(record, to, kNow);
    QCOMPARE(after.status, to);
    QCOMPARE(after.checking, stillChecking);
    QCOMPARE(after.lastCheckStart.has_value(), keepsLastCheck);
    // Whatever the status, the watch starts afresh from now.
    QCOMPARE(after.lastProof, kNow);
    QCOMPARE(after.awaitingSince, std::nullopt);
    QCOMPARE(after.failuresInARow, 0u);
    QCOMPARE(after.failuresSinceProof, FailureCounts{});
}

QTEST_GUILESS_MAIN(HealthDecisionTest)
#include "tst_health_decision.moc"
