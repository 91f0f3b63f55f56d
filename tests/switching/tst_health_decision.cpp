// The health watcher's decisions on their own, from tables of what the watcher saw: when a
// check goes out and why, what proves a tunnel, when an instance is marked without a check,
// what a check's end does, when a control check decides whether the tunnel or the check
// addresses are at fault, and what a status change keeps of the record.
#include <QtTest>
#include <functional>

#include "switching/HealthDecision.h"

using core::InstanceStatus;
using std::chrono::milliseconds;
using switching::AddressFacts;
using switching::AddressRecord;
using switching::FailureCounts;
using switching::HealthDecision;
using switching::HealthReason;
using switching::HealthSettings;
using switching::TunnelFacts;
using switching::TunnelRecord;
using Action = HealthDecision::Action;
using Kind = HealthReason::Kind;
using Outcome = switching::ProxyProbe::Outcome;

// The data tables keep their cells as meta types, so the types handed to addColumn and QFETCH are
// declared here, at global scope and ahead of their first use.
Q_DECLARE_METATYPE(TunnelFacts)
Q_DECLARE_METATYPE(TunnelRecord)
Q_DECLARE_METATYPE(HealthSettings)
Q_DECLARE_METATYPE(HealthReason)
Q_DECLARE_METATYPE(AddressFacts)
Q_DECLARE_METATYPE(AddressRecord)
Q_DECLARE_METATYPE(std::optional<Outcome>)

namespace {

// An invented clock reading: the decisions take the time as an argument, so no test waits. It is
// large enough for the longest offset in the tables, since 1,000,000 - 600,000 ms is still a
// positive time.
constexpr milliseconds kNow{1'000'000};

// The checks are usable, with a timeout of 5 s and an idle interval of 60 s. The rows at 4999 and
// 5000 ms, and at 59,999 and 60,000 ms, sit on the two sides of these limits, so changing a value
// here means moving those rows too.
HealthSettings checksOn() {
    return {true, milliseconds(5000), milliseconds(60'000)};
}

// Keeps both times and turns off the one flag, so a different decision under these settings comes
// from the flag.
HealthSettings checksOff() {
    HealthSettings settings = checksOn();
    settings.checksUsable = false;
    return settings;
}

// A connected instance, last seen at work a second ago, with `change` made to it.
TunnelFacts facts(const std::function<void(TunnelFacts&)>& change = {}) {
    // The baseline has its last proof at 999,000 ms, the previous tick at 999,750 ms and no news
    // from the relay. On its own it leads to no action, so whatever a row's decision shows comes
    // from the change that row makes.
    TunnelFacts facts;
    facts.record.status = InstanceStatus::Connected;
    facts.record.lastProof = kNow - milliseconds(1000);
    facts.previousTick = kNow - milliseconds(250);
    // The default argument is an empty function, and calling one throws std::bad_function_call.
    if (change) {
        change(facts);
    }
    return facts;
}

// The counts go in the order refused, closed unanswered, gateway errors. The span stays zero, and
// because reasons are compared whole, a decision that filled it in for failures would not match.
HealthReason failures(std::uint64_t refused, std::uint64_t closed, std::uint64_t gateway) {
    return {Kind::Failures, FailureCounts{refused, closed, gateway}, {}};
}

// For the reasons that carry no failure counts; the span is left at zero where the reason has no
// duration, as with CheckAgain.
HealthReason reason(Kind kind, milliseconds span = {}) {
    return {kind, {}, span};
}

}  // namespace

// Qt Test pairs the slots by name: it runs the one ending in _data first to fill a table, then the
// test itself once for each row. The functions under test take a record, the facts and the time
// and return a decision or a new record, so the tests need no network, timer or running client,
// and no row depends on the one before.
class HealthDecisionTest : public QObject {
    Q_OBJECT
  private slots:
    void atTick_data();
    void atTick();
    void afterCheck_data();
    void afterCheck();
    void afterControl_data();
    void afterControl();
    void controlCandidate_data();
    void controlCandidate();
    void addressFacts_data();
    void addressFacts();
    void addressRecord_data();
    void addressRecord();
    void statusChange_data();
    void statusChange();
};

// Each row gives the facts of one tick and the decision expected from them. The action is stored
// as an int, because its enum is not among the types declared for the tables above.
void HealthDecisionTest::atTick_data() {
    QTest::addColumn<TunnelFacts>("facts");
    QTest::addColumn<HealthSettings>("settings");
    QTest::addColumn<int>("action");
    QTest::addColumn<HealthReason>("reason");

    // Without a given reason the expected one is empty, so the rows that expect no action also
    // require that the decision names no reason.
    const auto row = [](const char* name, const TunnelFacts& f, const HealthSettings& s,
                        Action action, const HealthReason& why = {}) {
        QTest::newRow(name) << f << s << int(action) << why;
    };
    // The smallest event that gets a check sent. Rows that add a condition to it and expect
    // nothing show that this condition holds the check back.
    const auto refusedOnce = [](TunnelFacts& f) { f.news.failures.refused = 1; };

    row("nothing new, recently proven", facts(), checksOn(), Action::Nothing);
    row("a failure asks for a check", facts(refusedOnce), checksOn(), Action::StartCheck,
        failures(1, 0, 0));
    // The reason adds the record's earlier failures to the tick's news: {2, 0, 0} and one gateway
    // error give (2, 0, 1).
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
    // A gateway error can itself put bytes on the line, so carried bytes prove the tunnel in a
    // tick without failures and not in this one. The check in atTick() computes its `proven` by
    // the same rule.
    row("bytes down the line with a failure are no proof", facts([](TunnelFacts& f) {
            f.news.failures.gatewayErrors = 1;
            f.carried = true;
        }),
        checksOn(), Action::StartCheck, failures(0, 0, 1));
    // Failures are to be expected while there is no tunnel yet, so they prompt no check; the same
    // goes for the disconnected instance below.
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
    // Starting a check writes its start time and reason into the record. A second one sent
    // meanwhile would overwrite the reason that the first one's end has to report.
    row("one check at a time", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.record.checking = true;
        }),
        checksOn(), Action::Nothing);
    // The spacing is counted from the start of the last check, not from its end: 4999 ms is one
    // short of the 5000 ms timeout. The next row shows that the limit itself is enough.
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
    // The wait began at 995,000 ms, so it has lasted exactly the 5000 ms timeout, which is enough.
    // The reason carries the length of the wait.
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
    // No start of the wait is on record yet, so it counts from this tick. Measured from the last
    // proof instead, a request made after 30 quiet seconds would look overdue the moment it was
    // sent.
    row("a request that has just begun to wait", facts([](TunnelFacts& f) {
            f.news.awaiting = 1;
            f.record.lastProof = kNow - milliseconds(30'000);
        }),
        checksOn(), Action::Nothing);
    // A start of a wait left in the record means nothing once the relay reports no waiting
    // request, even when it is 9 s old.
    row("no request waits any more",
        facts([](TunnelFacts& f) { f.record.awaitingSince = kNow - milliseconds(9000); }),
        checksOn(), Action::Nothing);
    // Both causes would justify a check here; the expected reason fixes which of them is reported.
    row("failures are named before a wait", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.news.awaiting = 1;
            f.record.awaitingSince = kNow - milliseconds(9000);
        }),
        checksOn(), Action::StartCheck, failures(1, 0, 0));
    // A tick 250 ms later would find 59,751 + 250 = 60,001 ms without proof, past the interval, so
    // the check goes out now. In the next row that sum is exactly 60,000 and the check can still
    // wait. The reason names the interval of 60,000 ms, not the time measured.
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
    // Ten minutes without proof, but `inUse` is not set, and an idle check is sent for instances
    // in use.
    row("idle but not in use",
        facts([](TunnelFacts& f) { f.record.lastProof = kNow - milliseconds(600'000); }),
        checksOn(), Action::Nothing);
    // The carried bytes move the last proof from 400,000 to 999,750 ms before idleness is judged,
    // which leaves 250 ms of it. Judged in the other order, this tick would send a needless check.
    row("bytes down the line prove from the tick before", facts([](TunnelFacts& f) {
            f.inUse = true;
            f.carried = true;
            f.record.lastProof = kNow - milliseconds(600'000);
        }),
        checksOn(), Action::Nothing);
    // For an instance that does not respond, the interval runs from the start of the last check
    // rather than from the last proof. At 60,000 ms the check is due; the row with 59,999 ms is
    // the other side of the limit.
    row("not responding, due its next check", facts([](TunnelFacts& f) {
            f.record.status = InstanceStatus::NotResponding;
            f.record.lastCheckStart = kNow - milliseconds(60'000);
        }),
        checksOn(), Action::StartCheck, reason(Kind::CheckAgain));
    // No earlier check is on record, so the repeated check is due at once, and it is named as the
    // reason ahead of the failure seen in the same tick.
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
    // The 60 s interval has not passed, but a new failure needs just the 5 s timeout since the
    // last check, which is met exactly here.
    row("not responding, a failure asks before the interval", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.record.status = InstanceStatus::NotResponding;
            f.record.lastCheckStart = kNow - milliseconds(5000);
        }),
        checksOn(), Action::StartCheck, failures(1, 0, 0));
    // Two failures in the record and one in this tick make a run of 3, which marks the instance.
    // The reason counts by kind: two closed from the record and one refused from the news give (1,
    // 2, 0).
    row("without checks, the third failure in a row marks", facts([](TunnelFacts& f) {
            f.record.failuresInARow = 2;
            f.record.failuresSinceProof = {0, 2, 0};
            f.news.failures.refused = 1;
        }),
        checksOff(), Action::MarkNotResponding, failures(1, 2, 0));
    // 1 + 1 = 2, one short of the run that marks.
    row("without checks, two in a row do not", facts([](TunnelFacts& f) {
            f.record.failuresInARow = 1;
            f.news.failures.refused = 1;
        }),
        checksOff(), Action::Nothing);
    // The tick holds an answer, so its `failureRun` replaces the sum: the one failure after the
    // answer counts, while the two on record and the two earlier refusals of this tick do not.
    row("without checks, an answer ends the run", facts([](TunnelFacts& f) {
            f.record.failuresInARow = 2;
            f.news.answered = 1;
            f.news.failures.refused = 3;
            f.news.failureRun = 1;
        }),
        checksOff(), Action::Nothing);
    // Three failures came after the tick's answer, which is enough to mark. The run decides, but
    // the reason names all four failures of the tick.
    row("without checks, failures after the tick's last answer count", facts([](TunnelFacts& f) {
            f.news.answered = 1;
            f.news.failures.closedUnanswered = 4;
            f.news.failureRun = 3;
        }),
        checksOff(), Action::MarkNotResponding, failures(0, 4, 0));
    // With checks on, these facts would send an idle check; unusable checks leave nothing to send,
    // and idleness alone is no ground for marking.
    row("without checks, idle sends nothing", facts([](TunnelFacts& f) {
            f.inUse = true;
            f.record.lastProof = kNow - milliseconds(600'000);
        }),
        checksOff(), Action::Nothing);
    // The run of 5 + 1 = 6 is well past three, but the status is already the one that marking
    // would set.
    row("without checks, not responding stays so", facts([](TunnelFacts& f) {
            f.record.status = InstanceStatus::NotResponding;
            f.record.failuresInARow = 5;
            f.news.failures.refused = 1;
        }),
        checksOff(), Action::Nothing);

    // The check addresses at fault: judged by traffic as without checks, but checks still go
    // out, once an idle interval, to find the addresses answering again.
    const auto atFault = [](TunnelFacts& f) { f.addressAtFault = true; };
    // 2 + 1 = 3 marks the instance although checks are usable. Marking comes ahead of the check
    // that the same failure would otherwise ask for, as the next row shows.
    row("addresses at fault, the third failure in a row marks", facts([&](TunnelFacts& f) {
            atFault(f);
            f.record.failuresInARow = 2;
            f.record.failuresSinceProof = {0, 2, 0};
            f.news.failures.closedUnanswered = 1;
        }),
        checksOn(), Action::MarkNotResponding, failures(0, 3, 0));
    // One failure is below the run of three and no earlier check is on record, so a check may go
    // out at once.
    row("addresses at fault, a failure asks for a check", facts([&](TunnelFacts& f) {
            atFault(f);
            refusedOnce(f);
        }),
        checksOn(), Action::StartCheck, failures(1, 0, 0));
    // While the addresses are at fault, the least time between checks grows from the 5 s timeout
    // to the 60 s interval, so 59,999 ms is still too soon even after a failure.
    row("addresses at fault, no check sooner than an interval after the last",
        facts([&](TunnelFacts& f) {
            atFault(f);
            refusedOnce(f);
            f.record.lastCheckStart = kNow - milliseconds(59'999);
        }),
        checksOn(), Action::Nothing);
    // Two limits have to be met here: 600 s without proof is past the idle interval, and the last
    // check began exactly one interval ago.
    row("addresses at fault, an idle check an interval after the last", facts([&](TunnelFacts& f) {
            atFault(f);
            f.inUse = true;
            f.record.lastProof = kNow - milliseconds(600'000);
            f.record.lastCheckStart = kNow - milliseconds(60'000);
        }),
        checksOn(), Action::StartCheck, reason(Kind::Idle, milliseconds(60'000)));
    // The instance has no check of its own under way, yet its probe is taken by a control check
    // made for another instance, so its own has to wait.
    row("a control check runs through it", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.probeBusy = true;
        }),
        checksOn(), Action::Nothing);
    // The earlier failed check is still undecided. A new check now would run ahead of the
    // control's verdict on the old one.
    row("its failed check awaits a control", facts([&](TunnelFacts& f) {
            refusedOnce(f);
            f.record.awaitingControl = Outcome::TimedOut;
        }),
        checksOn(), Action::Nothing);
}

// Checks the decision and also the record returned with it, since that record is what the
// following tick starts from.
void HealthDecisionTest::atTick() {
    // The fetched variables `facts` and `reason` hide the helper functions of the same names
    // within this test.
    QFETCH(TunnelFacts, facts);
    QFETCH(HealthSettings, settings);
    QFETCH(int, action);
    QFETCH(HealthReason, reason);

    const HealthDecision decision = switching::decideAtTick(facts, kNow, settings);
    QCOMPARE(int(decision.action), action);
    QCOMPARE(decision.reason, reason);
    // A tick judges by traffic. A failed check is named in decisions that follow a check or a
    // control, so it has to be empty even when the tick marks the instance.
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
            // The last proof is set to now although nothing was proven, so that the idle time of
            // the marked instance starts from the marking.
            QCOMPARE(after.lastProof, kNow);
            QCOMPARE(after.failuresInARow, 0u);
            QCOMPARE(after.failuresSinceProof, FailureCounts{});
            break;
        default:
            // Without an action the check's state and the status stay as they were. The proof and
            // the wait may still have changed, and they are compared below.
            QCOMPARE(after.checking, facts.record.checking);
            QCOMPARE(after.lastCheckStart, facts.record.lastCheckStart);
            QCOMPARE(after.status, facts.record.status);
    }
    // A proof counts from the tick before, when the relay's news began.
    const bool proven =
        facts.news.answered > 0 || (facts.carried && facts.news.failures.total() == 0);
    // Marking is left out because it sets the proof to now. The row with an answer followed by
    // three failures is both proven and marked: its proof is 1,000,000 ms, not the 999,750 of the
    // previous tick.
    if (proven && decision.action != Action::MarkNotResponding) {
        QCOMPARE(after.lastProof, *facts.previousTick);
        QCOMPARE(after.awaitingSince, std::nullopt);
    }
    // Answered traffic is what makes an instance fit to carry a control check.
    QCOMPARE(after.lastAnswered, proven ? facts.previousTick : facts.record.lastAnswered);
}

// The status appears twice because it can change while a check is under way; where the two differ,
// the result is stale. `recorded` is the status expected in the returned record, which may lag
// behind the real one.
void HealthDecisionTest::afterCheck_data() {
    QTest::addColumn<InstanceStatus>("checked");  // the status the check was sent for
    QTest::addColumn<InstanceStatus>("now");      // the status when it ended
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("action");
    QTest::addColumn<InstanceStatus>("recorded");
    QTest::addColumn<AddressFacts>("address");
    QTest::addColumn<bool>("awaits");  // the failed check waits for a control's verdict

    const auto C = InstanceStatus::Connected;
    const auto N = InstanceStatus::NotResponding;
    const auto F = InstanceStatus::Connecting;
    // The fields are, in order: addresses at fault, answered elsewhere, a control running, and the
    // instance that could carry a control, with 0 for none.
    const AddressFacts atFault{true, false, false, 0};
    const AddressFacts answeredElsewhere{false, true, false, 0};
    const AddressFacts controlRunning{false, false, true, 0};
    const AddressFacts candidate{false, false, false, 3};
    // The failure is put down to the addresses, so the instance stays connected, and there is no
    // verdict to wait for.
    QTest::newRow("addresses at fault: a failed check marks nothing")
        << C << C << int(Outcome::ClosedUnanswered) << int(Action::Nothing) << C << atFault
        << false;
    QTest::newRow("addresses at fault: a passed check proves")
        << C << C << int(Outcome::Passed) << int(Action::Nothing) << C << atFault << false;
    // Another instance's check got an answer, so the addresses work and the failure can be pinned
    // on this tunnel without a control.
    QTest::newRow("addresses answered elsewhere: the tunnel is at fault")
        << C << C << int(Outcome::TimedOut) << int(Action::MarkNotResponding) << N
        << answeredElsewhere << false;
    // One control serves every failed check that is waiting: no second one starts, and this
    // outcome is kept until the running one ends.
    QTest::newRow("a control runs: its verdict is awaited")
        << C << C << int(Outcome::TimedOut) << int(Action::Nothing) << C << controlRunning << true;
    // It is not yet known whether the tunnel or the addresses failed. The instance stays connected
    // while a control goes through instance 3, and afterControl() covers what its verdict does.
    QTest::newRow("a tunnel that carries traffic: a control through it")
        << C << C << int(Outcome::ClosedUnanswered) << int(Action::StartControlCheck) << C
        << candidate << true;
    QTest::newRow("a control candidate, but the check passed")
        << C << C << int(Outcome::Passed) << int(Action::Nothing) << C << candidate << false;
    // The instance is already marked, so a control could change nothing about it and none is
    // spent, although a candidate exists.
    QTest::newRow("not responding, failed again: no control")
        << N << N << int(Outcome::Refused) << int(Action::Nothing) << N << candidate << false;
    QTest::newRow("connected, passed")
        << C << C << int(Outcome::Passed) << int(Action::Nothing) << C << AddressFacts{} << false;
    // Nothing is known of the addresses and no instance can carry a control, so the tunnel is
    // blamed straight away.
    QTest::newRow("connected, timed out")
        << C << C << int(Outcome::TimedOut) << int(Action::MarkNotResponding) << N << AddressFacts{}
        << false;
    QTest::newRow("connected, gateway error")
        << C << C << int(Outcome::GatewayError) << int(Action::MarkNotResponding) << N
        << AddressFacts{} << false;
    // The record keeps "Not responding" until the tick sees the new status.
    QTest::newRow("not responding, passed")
        << N << N << int(Outcome::Passed) << int(Action::MarkResponding) << N << AddressFacts{}
        << false;
    QTest::newRow("not responding, refused")
        << N << N << int(Outcome::Refused) << int(Action::Nothing) << N << AddressFacts{} << false;
    // The check was sent for a connected tunnel that is gone by now, so its timeout says nothing
    // of the present one and marks nothing.
    QTest::newRow("fell back meanwhile")
        << C << F << int(Outcome::TimedOut) << int(Action::Nothing) << C << AddressFacts{} << false;
    // The instance is connected again before its check ends, so the pass has nothing left to
    // announce.
    QTest::newRow("recovered by itself meanwhile")
        << N << C << int(Outcome::Passed) << int(Action::Nothing) << N << AddressFacts{} << false;
}

void HealthDecisionTest::afterCheck() {
    QFETCH(InstanceStatus, checked);
    QFETCH(InstanceStatus, now);
    QFETCH(int, outcome);
    QFETCH(int, action);
    QFETCH(InstanceStatus, recorded);
    QFETCH(AddressFacts, address);
    QFETCH(bool, awaits);

    // A check under way since 2 s ago, with the last proof 30 s ago. The two times differ from
    // each other and from now, so a comparison below fails if the wrong one was used.
    TunnelRecord record;
    record.status = checked;
    record.checking = true;
    record.lastProof = kNow - milliseconds(30'000);
    record.lastCheckStart = kNow - milliseconds(2000);
    record.checkReason = reason(Kind::Idle, milliseconds(60'000));
    record.failuresSinceProof = {1, 0, 0};

    const HealthDecision decision =
        switching::decideAfterCheck(record, now, Outcome(outcome), kNow, address);
    QCOMPARE(int(decision.action), action);
    QCOMPARE(decision.record.status, recorded);
    // Cleared in every row, the stale ones included. If it stayed set, the rule of one check at a
    // time would keep the instance from being checked again.
    QVERIFY(!decision.record.checking);
    // The start is kept, because the spacing to the next check is counted from it.
    QCOMPARE(decision.record.lastCheckStart, record.lastCheckStart);
    // The outcome counts if the instance still has the status it was checked for.
    const bool counts = checked == now;
    // A passed check proves the tunnel; a stale one proves nothing.
    QCOMPARE(decision.record.lastProof,
             counts && (outcome == int(Outcome::Passed) || action == int(Action::MarkNotResponding))
                 ? kNow
                 : record.lastProof);
    // A marking reports two things: why the check was sent, here idleness, and how it ended.
    if (action == int(Action::MarkNotResponding)) {
        QCOMPARE(decision.reason, record.checkReason);
        QCOMPARE(decision.failedCheck, std::optional(Outcome(outcome)));
    } else {
        QVERIFY(!decision.failedCheck);
    }
    // What is kept is the instance's own failure, so that a later marking can name it.
    QCOMPARE(decision.record.awaitingControl,
             awaits ? std::optional(Outcome(outcome)) : std::nullopt);
    QCOMPARE(decision.controlInstance,
             action == int(Action::StartControlCheck) ? address.controlCandidate : 0);
}

// An empty optional stands for a control that was cancelled. `awaited` says whether the instance
// has a failed check waiting for the verdict.
void HealthDecisionTest::afterControl_data() {
    QTest::addColumn<std::optional<Outcome>>("control");
    QTest::addColumn<bool>("awaited");
    QTest::addColumn<InstanceStatus>("now");
    QTest::addColumn<bool>("marked");

    const auto C = InstanceStatus::Connected;
    const std::optional<Outcome> passed = Outcome::Passed;
    QTest::newRow("the control passed: the tunnel is at fault") << passed << true << C << true;
    // A tunnel known to carry traffic could not reach the addresses either, so the failed check
    // does not count against this instance.
    QTest::newRow("the control failed: the addresses are")
        << std::optional(Outcome::ClosedUnanswered) << true << C << false;
    QTest::newRow("the control was cancelled") << std::optional<Outcome>() << true << C << false;
    QTest::newRow("fell back meanwhile") << passed << true << InstanceStatus::Connecting << false;
    // A control that passes may end while this instance has no failed check on hold; without one
    // there is nothing to mark it for.
    QTest::newRow("awaited nothing") << passed << false << C << false;
}

void HealthDecisionTest::afterControl() {
    QFETCH(std::optional<Outcome>, control);
    QFETCH(bool, awaited);
    QFETCH(InstanceStatus, now);
    QFETCH(bool, marked);

    TunnelRecord record;
    record.status = InstanceStatus::Connected;
    record.lastCheckStart = kNow - milliseconds(3000);
    record.checkReason = failures(0, 2, 0);
    if (awaited) {
        // Differs from both control outcomes in the table, Passed and ClosedUnanswered, so the
        // comparison of `failedCheck` below tells the instance's own failure from the control's.
        record.awaitingControl = Outcome::TimedOut;
    }

    const HealthDecision decision = switching::decideAfterControl(record, now, control, kNow);
    QCOMPARE(decision.action, marked ? Action::MarkNotResponding : Action::Nothing);
    // The wait ends with any verdict, a cancelled control included. Left in place, it would go on
    // holding back the checks in decideAtTick().
    QVERIFY(!decision.record.awaitingControl);
    if (marked) {
        // The log names the instance's own failed check, not the control's.
        QCOMPARE(decision.reason, record.checkReason);
        QCOMPARE(decision.failedCheck, std::optional(Outcome::TimedOut));
        QCOMPARE(decision.record.status, InstanceStatus::NotResponding);
    } else {
        // This holds for the instance that fell back meanwhile too: its record still says
        // connected, as the new status is taken over elsewhere.
        QCOMPARE(decision.record.status, record.status);
    }
}

namespace {

// Four connected instances, none of whose traffic was ever answered, with `change` made.
std::array<TunnelRecord, 4> records(
    const std::function<void(std::array<TunnelRecord, 4>&)>& change) {
    // Instance n is at index n - 1. No traffic is recorded as answered, so no instance can carry a
    // control until a row gives it some.
    std::array<TunnelRecord, 4> all;
    for (TunnelRecord& record : all) {
        record.status = InstanceStatus::Connected;
    }
    change(all);
    return all;
}

}  // namespace

// The failing instance is P1 at index 0, and the expected value is an instance number, so a
// candidate at index 2 is 3. Zero means that nobody can carry the control.
void HealthDecisionTest::controlCandidate_data() {
    using Records = std::array<TunnelRecord, 4>;
    QTest::addColumn<int>("candidate");
    QTest::addColumn<QList<TunnelRecord>>("all");  // P1 failed its check
    const auto row = [](const char* name, int candidate, const Records& all) {
        // Copied into a list because the array's type contains a comma, at which the QFETCH macro
        // would split its argument.
        QTest::newRow(name) << candidate << QList<TunnelRecord>(all.begin(), all.end());
    };
    const milliseconds recently = kNow - milliseconds(10'000);
    row("no traffic answered anywhere", 0, records([](Records&) {}));
    // The latest answers are 20, 10 and 30 s old, so index 2 wins, which is instance 3.
    row("the most recent traffic of the others", 3, records([&](Records& r) {
            r[1].lastAnswered = kNow - milliseconds(20'000);
            r[2].lastAnswered = recently;
            r[3].lastAnswered = kNow - milliseconds(30'000);
        }));
    // P1 has the freshest traffic possible, but a control through the tunnel in doubt would prove
    // nothing about the addresses.
    row("never the failing instance itself", 0,
        records([&](Records& r) { r[0].lastAnswered = kNow; }));
    // An age of exactly 60,000 ms is still accepted; the next row, one millisecond older, is not.
    row("traffic an idle interval ago still counts", 2,
        records([](Records& r) { r[1].lastAnswered = kNow - milliseconds(60'000); }));
    row("traffic longer ago does not", 0,
        records([](Records& r) { r[1].lastAnswered = kNow - milliseconds(60'001); }));
    // All four get traffic from 10 s ago, so age excludes none of them. P2 to P4 drop out by
    // status alone, and P1 because it is the failing one.
    row("not responding, connecting or disconnected instances do not", 0, records([&](Records& r) {
            r[1].status = InstanceStatus::NotResponding;
            r[2].status = InstanceStatus::Connecting;
            r[3].status = InstanceStatus::Disconnected;
            for (TunnelRecord& each : r) {
                each.lastAnswered = recently;
            }
        }));
    // P2 and P3 have the fresher traffic but are busy, so the choice falls on P4, whose last
    // answer is 10 s old.
    row("one request at a time: not while it checks or awaits a control", 4,
        records([&](Records& r) {
            r[1].checking = true;
            r[2].awaitingControl = Outcome::TimedOut;
            r[1].lastAnswered = r[2].lastAnswered = kNow;
            r[3].lastAnswered = recently;
        }));
}

void HealthDecisionTest::controlCandidate() {
    QFETCH(int, candidate);
    QFETCH(QList<TunnelRecord>, all);
    QCOMPARE(switching::controlCandidate(all, 1, kNow, checksOn()), candidate);
}

// The table varies what is known of the check addresses and gives what P1 should be told about
// them.
void HealthDecisionTest::addressFacts_data() {
    QTest::addColumn<AddressRecord>("address");
    QTest::addColumn<AddressFacts>("expected");  // for P1, with P2's traffic answered lately

    const auto row = [](const char* name, const std::function<void(AddressRecord&)>& change,
                        const AddressFacts& expected) {
        // Each row starts from an empty record, so what the row does not set counts as not known.
        AddressRecord address;
        change(address);
        QTest::newRow(name) << address << expected;
    };
    row("nothing known yet: a control through P2", [](AddressRecord&) {}, {false, false, false, 2});
    // The facts are worked out independently of each other: the candidate is still named while the
    // addresses are at fault.
    row("at fault", [](AddressRecord& a) { a.atFault = true; }, {true, false, false, 2});
    // A pass counts as recent while it is younger than the 5000 ms timeout: 4999 ms does, and 5000
    // ms in the next row no longer does.
    row("P3's check passed within the timeout",
        [](AddressRecord& a) {
            a.lastPass = kNow - milliseconds(4999);
            a.lastPassInstance = 3;
        },
        {false, true, false, 2});
    row("P3's check passed longer ago",
        [](AddressRecord& a) {
            a.lastPass = kNow - milliseconds(5000);
            a.lastPassInstance = 3;
        },
        {false, false, false, 2});
    // The pass is just 1 s old, but it came through P1 itself, whose tunnel is the one in
    // question.
    row("its own check passed within the timeout is no answer elsewhere",
        [](AddressRecord& a) {
            a.lastPass = kNow - milliseconds(1000);
            a.lastPassInstance = 1;
        },
        {false, false, false, 2});
    // A running control rules out a candidate, and so does its start 1 s ago, which is within the
    // timeout.
    row("a control runs",
        [](AddressRecord& a) {
            a.controlInstance = 2;
            a.lastControlStart = kNow - milliseconds(1000);
        },
        {false, false, true, 0});
    // No control is running here; the start of the last one, 4999 ms ago, is enough to rule out
    // another. At 5000 ms, in the next row, P2 is offered again.
    row("at most one control a check timeout",
        [](AddressRecord& a) { a.lastControlStart = kNow - milliseconds(4999); },
        {false, false, false, 0});
    row("a control a check timeout after the last",
        [](AddressRecord& a) { a.lastControlStart = kNow - milliseconds(5000); },
        {false, false, false, 2});
}

void HealthDecisionTest::addressFacts() {
    QFETCH(AddressRecord, address);
    QFETCH(AddressFacts, expected);
    // P2 alone has answered traffic, 2 s ago, so the candidate can be just 2 or, where a control
    // is ruled out, 0.
    const auto all = records([](auto& r) { r[1].lastAnswered = kNow - milliseconds(2000); });
    const AddressFacts facts = switching::addressFacts(address, all, 1, kNow, checksOn());
    QCOMPARE(facts.atFault, expected.atFault);
    QCOMPARE(facts.answeredElsewhere, expected.answeredElsewhere);
    QCOMPARE(facts.controlRunning, expected.controlRunning);
    QCOMPARE(facts.controlCandidate, expected.controlCandidate);
}

// One table serves two functions: `control` picks which of them handles the outcome. Both are run
// for instance 2.
void HealthDecisionTest::addressRecord_data() {
    QTest::addColumn<bool>("wasAtFault");
    QTest::addColumn<bool>("control");  // the check that ended was the control, through P2
    QTest::addColumn<std::optional<Outcome>>("outcome");
    QTest::addColumn<bool>("atFault");

    const std::optional<Outcome> passed = Outcome::Passed;
    const std::optional<Outcome> failed = Outcome::TimedOut;
    QTest::newRow("a failed control puts the fault on the addresses")
        << false << true << failed << true;
    QTest::newRow("a passed control clears nothing that was not")
        << false << true << passed << false;
    // An empty outcome belongs to controls alone; the rows without a control all hold a real
    // outcome, which the test dereferences.
    QTest::newRow("a cancelled control decides nothing")
        << false << true << std::optional<Outcome>() << false;
    // A failed check cannot tell a broken tunnel from unreachable addresses, so it takes a failed
    // control to blame the addresses.
    QTest::newRow("an own check that fails is no verdict on the addresses")
        << false << false << failed << false;
    QTest::newRow("at fault until a check passes") << true << false << failed << true;
    // Any answer shows that the addresses can be reached, so an instance's own check is enough to
    // end the fault and no control is needed.
    QTest::newRow("a check that passes ends the fault") << true << false << passed << false;
}

void HealthDecisionTest::addressRecord() {
    QFETCH(bool, wasAtFault);
    QFETCH(bool, control);
    QFETCH(std::optional<Outcome>, outcome);
    QFETCH(bool, atFault);

    AddressRecord before;
    before.atFault = wasAtFault;
    // Starts equal to `atFault` and must come back unchanged, so after the first row the two
    // differ: at fault, but not yet told.
    before.toldAtFault = wasAtFault;
    if (control) {
        before.controlInstance = 2;
        before.lastControlStart = kNow - milliseconds(1000);
    }
    const AddressRecord after = control ? switching::addressAfterControl(before, outcome, kNow)
                                        : switching::addressAfterCheck(before, 2, *outcome, kNow);
    QCOMPARE(after.atFault, atFault);
    // An ended control frees its place whatever the outcome; if it stayed set, the next failed
    // check would wait for a control that is no longer running.
    QCOMPARE(after.controlInstance, 0);
    // The start outlives the control, because the spacing between controls is counted from it.
    QCOMPARE(after.lastControlStart, before.lastControlStart);
    QCOMPARE(after.toldAtFault, before.toldAtFault);
    // A passed check, the control's too, shows the addresses answer through that instance.
    QCOMPARE(after.lastPass, outcome == Outcome::Passed ? std::optional(kNow) : std::nullopt);
    // The instance is noted with the time, so that addressFacts() can tell a pass elsewhere from
    // the asking instance's own.
    QCOMPARE(after.lastPassInstance, outcome == Outcome::Passed ? 2 : 0);
}

// The two flags say what outlives the change: whether a check under way still counts, and whether
// the time of the last check is kept.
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
    // Responding again and being marked concern the same tunnel, so both a running check and the
    // time of the last one remain valid.
    QTest::newRow("responding again") << N << C << true << true;
    QTest::newRow("marked") << C << N << true << true;
    // The tunnel that was being checked is gone, so the check no longer counts as running;
    // stopping does the same.
    QTest::newRow("fell back") << C << F << false << true;
    QTest::newRow("stopped") << N << D << false << true;
}

void HealthDecisionTest::statusChange() {
    QFETCH(InstanceStatus, from);
    QFETCH(InstanceStatus, to);
    QFETCH(bool, stillChecking);
    QFETCH(bool, keepsLastCheck);

    // Fills the fields the change may clear, so that one left over by mistake shows up below.
    TunnelRecord record;
    record.status = from;
    record.checking = true;
    record.lastCheckStart = kNow - milliseconds(2000);
    record.awaitingSince = kNow - milliseconds(3000);
    record.failuresInARow = 2;
    record.failuresSinceProof = {2, 0, 0};
    record.lastAnswered = kNow - milliseconds(4000);
    record.awaitingControl = Outcome::TimedOut;

    const TunnelRecord after = switching::recordAfterStatusChange(record, to, kNow);
    QCOMPARE(after.status, to);
    QCOMPARE(after.checking, stillChecking);
    // If a newly connected tunnel kept the old start from 2 s ago, a failure in it would wait
    // another 3 s of the 5 s timeout for its check.
    QCOMPARE(after.lastCheckStart.has_value(), keepsLastCheck);
    // The old tunnel's traffic says nothing of a new one; a control's verdict would be stale.
    QCOMPARE(after.lastAnswered.has_value(), keepsLastCheck);
    QCOMPARE(after.awaitingControl, std::nullopt);
    // Whatever the status, the watch starts afresh from now.
    QCOMPARE(after.lastProof, kNow);
    // An old wait of 3 s would make the new tunnel's first request look overdue 2 s later.
    QCOMPARE(after.awaitingSince, std::nullopt);
    // With the old run of 2 kept, a single new failure would reach three and mark the instance
    // where traffic alone decides.
    QCOMPARE(after.failuresInARow, 0u);
    QCOMPARE(after.failuresSinceProof, FailureCounts{});
}

// Runs the tests with a QCoreApplication, so no display is needed. The include after it brings in
// the meta-object code, which a Q_OBJECT class declared in a source file needs once the class is
// complete.
QTEST_GUILESS_MAIN(HealthDecisionTest)
#include "tst_health_decision.moc"
