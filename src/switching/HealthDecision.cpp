#include "switching/HealthDecision.h"

#include <algorithm>

namespace switching {

namespace {

using core::InstanceStatus;
using std::chrono::milliseconds;

// The tunnel was seen at work at `at`.
void prove(TunnelRecord& record, milliseconds at) {
    record.lastProof = at;
    record.awaitingSince.reset();
    record.failuresSinceProof = {};
    record.failuresInARow = 0;
}

bool isWatched(InstanceStatus status) {
    return status == InstanceStatus::Connected || status == InstanceStatus::NotResponding;
}

// Sent at the last tick before the interval is over, not at the first one after it, so that a
// tunnel that died right after its last proof is found within the interval and the check's
// timeout.
bool idleCheckDue(const TunnelRecord& record, milliseconds now, const HealthSettings& settings) {
    return now + kHealthTick > record.lastProof + settings.idleInterval;
}

// Takes the relay's news into the record; whether they prove the tunnel at work.
bool takeNews(TunnelRecord& record, const TunnelFacts& facts, milliseconds now) {
    const RelayNews& news = facts.news;
    const std::uint64_t failures = news.failures.total();
    // Bytes down the line prove the tunnel only while nothing fails: a proxy's error answers
    // come down the line too.
    const bool provenNow = news.answered > 0 || (facts.carried && failures == 0);
    if (provenNow) {
        // What the relay counted happened after the previous tick: the idle time runs from
        // there, never from later than the answer itself.
        prove(record, facts.previousTick.value_or(now));
        // Failures after the last answer of this tick still count in a row.
        record.failuresInARow = std::min(news.failureRun, failures);
    } else {
        record.failuresInARow += failures;
    }
    record.failuresSinceProof += news.failures;
    if (news.awaiting <= 0) {
        record.awaitingSince.reset();
    }
    return provenNow;
}

// Why this tick would send a check, from the record as this tick left it; the first reason
// found is the one given.
HealthReason reasonToCheck(const TunnelFacts& facts, const TunnelRecord& record, bool provenNow,
                           milliseconds now, const HealthSettings& settings) {
    const bool connected = record.status == InstanceStatus::Connected;
    if (!connected &&
        (!record.lastCheckStart || now - *record.lastCheckStart >= settings.idleInterval)) {
        return {HealthReason::Kind::CheckAgain, {}, {}};
    }
    // Answers in the same moment show the tunnel at work: the failures were the websites'.
    if (facts.news.failures.total() > 0 && !provenNow) {
        return {HealthReason::Kind::Failures, record.failuresSinceProof, {}};
    }
    if (record.awaitingSince && now - *record.awaitingSince >= settings.checkTimeout) {
        return {HealthReason::Kind::NoAnswer, {}, now - *record.awaitingSince};
    }
    if (connected && facts.inUse && idleCheckDue(record, now, settings)) {
        return {HealthReason::Kind::Idle, {}, settings.idleInterval};
    }
    return {};
}

}  // namespace

FailureCounts& FailureCounts::operator+=(const FailureCounts& more) {
    refused += more.refused;
    closedUnanswered += more.closedUnanswered;
    gatewayErrors += more.gatewayErrors;
    return *this;
}

TunnelRecord recordAfterStatusChange(const TunnelRecord& record, InstanceStatus status,
                                     milliseconds now) {
    TunnelRecord next = record;
    if (!isWatched(status)) {
        next.checking = false;
    }
    // A tunnel the client reports anew is a new tunnel: a check of the old one does not hold
    // back the first check of this one.
    if (status == InstanceStatus::Connected && record.status != InstanceStatus::NotResponding) {
        next.lastCheckStart.reset();
    }
    next.status = status;
    prove(next, now);
    return next;
}

HealthDecision decideAtTick(const TunnelFacts& facts, milliseconds now,
                            const HealthSettings& settings) {
    HealthDecision decision;
    decision.record = facts.record;
    TunnelRecord& record = decision.record;
    if (!isWatched(record.status)) {
        return decision;
    }
    const bool provenNow = takeNews(record, facts, now);
    const HealthReason reason = reasonToCheck(facts, record, provenNow, now, settings);
    if (facts.news.awaiting > 0 && !record.awaitingSince) {
        record.awaitingSince = now;
    }

    if (!settings.checksUsable) {
        if (record.status == InstanceStatus::Connected &&
            record.failuresInARow >= kHealthFailuresInARow) {
            decision.action = HealthDecision::Action::MarkNotResponding;
            decision.reason = {HealthReason::Kind::Failures, record.failuresSinceProof, {}};
            record = recordAfterStatusChange(record, InstanceStatus::NotResponding, now);
        }
        return decision;
    }
    const bool checkedLately =
        record.lastCheckStart && now - *record.lastCheckStart < settings.checkTimeout;
    if (reason.kind != HealthReason::Kind::None && !record.checking && !checkedLately) {
        decision.action = HealthDecision::Action::StartCheck;
        decision.reason = reason;
        record.checking = true;
        record.lastCheckStart = now;
        record.checkReason = reason;
    }
    return decision;
}

HealthDecision decideAfterCheck(const TunnelRecord& record, InstanceStatus status,
                                ProxyProbe::Outcome outcome, milliseconds now) {
    HealthDecision decision;
    decision.record = record;
    decision.record.checking = false;
    if (status != record.status) {
        return decision;  // the client itself changed its status meanwhile
    }
    if (outcome == ProxyProbe::Outcome::Passed) {
        prove(decision.record, now);
        if (status == InstanceStatus::NotResponding) {
            // The record keeps "Not responding": the next tick sees the status change as it
            // sees the client's, and keeps the last check's time.
            decision.action = HealthDecision::Action::MarkResponding;
        }
        return decision;
    }
    if (status == InstanceStatus::Connected) {
        decision.action = HealthDecision::Action::MarkNotResponding;
        decision.reason = record.checkReason;
        decision.failedCheck = outcome;
        decision.record =
            recordAfterStatusChange(decision.record, InstanceStatus::NotResponding, now);
    }
    return decision;
}

}  // namespace switching
