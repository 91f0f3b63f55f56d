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
        record.lastAnswered = record.lastProof;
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
    // A control check decides about the status it was asked for, no other.
    next.awaitingControl.reset();
    // A tunnel the client reports anew is a new tunnel: a check of the old one does not hold
    // back the first check of this one, and the old one's traffic says nothing of it.
    if (status == InstanceStatus::Connected && record.status != InstanceStatus::NotResponding) {
        next.lastCheckStart.reset();
        next.lastAnswered.reset();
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

    // Without a check that can be trusted, an instance is judged by its own traffic.
    if (!settings.checksUsable || facts.addressAtFault) {
        if (record.status == InstanceStatus::Connected &&
            record.failuresInARow >= kHealthFailuresInARow) {
            decision.action = HealthDecision::Action::MarkNotResponding;
            decision.reason = {HealthReason::Kind::Failures, record.failuresSinceProof, {}};
            record = recordAfterStatusChange(record, InstanceStatus::NotResponding, now);
            return decision;
        }
        if (!settings.checksUsable) {
            return decision;
        }
    }
    // While the addresses are at fault, checks only look out for them to answer again: one an
    // idle interval is enough for that.
    const std::chrono::milliseconds spacing =
        facts.addressAtFault ? std::max(settings.idleInterval, settings.checkTimeout)
                             : settings.checkTimeout;
    const bool checkedLately = record.lastCheckStart && now - *record.lastCheckStart < spacing;
    const bool busy = record.checking || record.awaitingControl || facts.probeBusy;
    if (reason.kind != HealthReason::Kind::None && !busy && !checkedLately) {
        decision.action = HealthDecision::Action::StartCheck;
        decision.reason = reason;
        record.checking = true;
        record.lastCheckStart = now;
        record.checkReason = reason;
    }
    return decision;
}

int controlCandidate(std::span<const TunnelRecord> records, int failing, milliseconds now,
                     const HealthSettings& settings) {
    int best = 0;
    std::optional<milliseconds> bestAnswered;
    for (std::size_t at = 0; at < records.size(); ++at) {
        const int instance = static_cast<int>(at) + 1;
        const TunnelRecord& record = records[at];
        if (instance == failing || record.status != InstanceStatus::Connected || record.checking ||
            record.awaitingControl || !record.lastAnswered ||
            now - *record.lastAnswered > settings.idleInterval) {
            continue;
        }
        if (!bestAnswered || *record.lastAnswered > *bestAnswered) {
            best = instance;
            bestAnswered = record.lastAnswered;
        }
    }
    return best;
}

AddressFacts addressFacts(const AddressRecord& address, std::span<const TunnelRecord> records,
                          int failing, milliseconds now, const HealthSettings& settings) {
    AddressFacts facts;
    facts.atFault = address.atFault;
    facts.answeredElsewhere = address.lastPass && address.lastPassInstance != failing &&
                              now - *address.lastPass < settings.checkTimeout;
    facts.controlRunning = address.controlInstance != 0;
    const bool controlDue =
        !address.lastControlStart || now - *address.lastControlStart >= settings.checkTimeout;
    if (!facts.controlRunning && controlDue) {
        facts.controlCandidate = controlCandidate(records, failing, now, settings);
    }
    return facts;
}

namespace {

// A connected instance whose check failed reads "Not responding" for the check's reason.
void markAfterFailedCheck(HealthDecision& decision, const TunnelRecord& record,
                          ProxyProbe::Outcome outcome, milliseconds now) {
    decision.action = HealthDecision::Action::MarkNotResponding;
    decision.reason = record.checkReason;
    decision.failedCheck = outcome;
    decision.record = recordAfterStatusChange(decision.record, InstanceStatus::NotResponding, now);
}

}  // namespace

HealthDecision decideAfterCheck(const TunnelRecord& record, InstanceStatus status,
                                ProxyProbe::Outcome outcome, milliseconds now,
                                const AddressFacts& address) {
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
    if (status != InstanceStatus::Connected || address.atFault) {
        return decision;
    }
    if (address.answeredElsewhere) {
        markAfterFailedCheck(decision, record, outcome, now);
    } else if (address.controlRunning) {
        decision.record.awaitingControl = outcome;
    } else if (address.controlCandidate != 0) {
        decision.action = HealthDecision::Action::StartControlCheck;
        decision.controlInstance = address.controlCandidate;
        decision.record.awaitingControl = outcome;
    } else {
        // No tunnel that carries traffic to ask: the instance's own check decides.
        markAfterFailedCheck(decision, record, outcome, now);
    }
    return decision;
}

HealthDecision decideAfterControl(const TunnelRecord& record, InstanceStatus status,
                                  std::optional<ProxyProbe::Outcome> outcome, milliseconds now) {
    HealthDecision decision;
    decision.record = record;
    decision.record.awaitingControl.reset();
    if (record.awaitingControl && status == record.status && status == InstanceStatus::Connected &&
        outcome == ProxyProbe::Outcome::Passed) {
        markAfterFailedCheck(decision, decision.record, *record.awaitingControl, now);
    }
    return decision;
}

AddressRecord addressAfterCheck(const AddressRecord& address, int instance,
                                ProxyProbe::Outcome outcome, milliseconds now) {
    AddressRecord next = address;
    if (outcome == ProxyProbe::Outcome::Passed) {
        next.atFault = false;
        next.lastPass = now;
        next.lastPassInstance = instance;
    }
    return next;
}

AddressRecord addressAfterControl(const AddressRecord& address,
                                  std::optional<ProxyProbe::Outcome> outcome, milliseconds now) {
    AddressRecord next = address;
    next.controlInstance = 0;
    if (!outcome) {
        return next;
    }
    if (*outcome == ProxyProbe::Outcome::Passed) {
        next = addressAfterCheck(next, address.controlInstance, *outcome, now);
    } else {
        next.atFault = true;
    }
    return next;
}

}  // namespace switching
