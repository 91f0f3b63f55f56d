#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "core/InstanceStatus.h"
#include "switching/ProxyProbe.h"

namespace switching {

// What the health watcher makes of what it saw of one instance's tunnel, as plain functions of
// the facts, the time and the settings: the watcher gathers the facts and carries out what
// these decide, so that every rule of when to check and when to mark is here, and nowhere else.

// The health watcher's interval: the decisions count in its ticks.
inline constexpr std::chrono::milliseconds kHealthTick{250};
// Failed connections in a row that mark an instance when no check can be sent.
inline constexpr std::uint64_t kHealthFailuresInARow = 3;

// Connections to an instance's proxy that failed, by how.
struct FailureCounts {
    std::uint64_t refused = 0;
    std::uint64_t closedUnanswered = 0;
    std::uint64_t gatewayErrors = 0;

    std::uint64_t total() const { return refused + closedUnanswered + gatewayErrors; }
    FailureCounts& operator+=(const FailureCounts& more);
    bool operator==(const FailureCounts&) const = default;
};

// What the relay saw of one instance since the watcher last read it.
struct RelayNews {
    std::uint64_t answered = 0;
    FailureCounts failures;
    std::uint64_t failureRun = 0;  // the relay's own count of failures since an answer
    std::int64_t awaiting = 0;     // connections waiting for their first byte now
};

// Why a check is sent, or why an instance is marked.
struct HealthReason {
    enum class Kind {
        None,
        Failures,    // connections failed: `failures`, since the tunnel was last seen at work
        NoAnswer,    // a request has waited `span` for its answer
        Idle,        // an instance in use carried nothing for `span`
        CheckAgain,  // a "Not responding" instance is due its next check
    };
    Kind kind = Kind::None;
    FailureCounts failures;
    std::chrono::milliseconds span{0};

    bool operator==(const HealthReason&) const = default;
};

// What the watcher holds of one instance's tunnel since its status last changed.
struct TunnelRecord {
    core::InstanceStatus status = core::InstanceStatus::Disconnected;
    // When the tunnel was last seen at work.
    std::chrono::milliseconds lastProof{0};
    // Since when requests have waited for their first byte, without a pause.
    std::optional<std::chrono::milliseconds> awaitingSince;
    std::optional<std::chrono::milliseconds> lastCheckStart;
    bool checking = false;
    HealthReason checkReason;  // why the running check was sent
    std::uint64_t failuresInARow = 0;
    FailureCounts failuresSinceProof;

    bool operator==(const TunnelRecord&) const = default;
};

// What the watcher saw of one instance at a tick.
struct TunnelFacts {
    TunnelRecord record;  // as the tick before left it, with the instance's status of now
    RelayNews news;
    bool inUse = false;    // a line serves it, or a waiting line would pick it next
    bool carried = false;  // bytes came down the line that serves it
    // When the tick before this one ran: what the relay counted since happened after it.
    std::optional<std::chrono::milliseconds> previousTick;
};

struct HealthSettings {
    bool checksUsable = true;  // checks are on and the probe can ask for the check address
    std::chrono::milliseconds checkTimeout{0};
    std::chrono::milliseconds idleInterval{0};
};

struct HealthDecision {
    enum class Action {
        Nothing,
        StartCheck,         // send a check through the instance's proxy, for `reason`
        MarkNotResponding,  // for `reason` (and `failedCheck`, when a check failed)
        MarkResponding,     // a check of a "Not responding" instance passed
    };
    Action action = Action::Nothing;
    HealthReason reason;
    std::optional<ProxyProbe::Outcome> failedCheck;
    TunnelRecord record;  // what the watcher holds from now on
};

// A tick: what the relay saw, whether the instance is in use and carried bytes, and how long it
// has waited since each thing, decide whether to do nothing, check or mark.
HealthDecision decideAtTick(const TunnelFacts& facts, std::chrono::milliseconds now,
                            const HealthSettings& settings);

// The end of a check sent for an instance that now reads `status`.
HealthDecision decideAfterCheck(const TunnelRecord& record, core::InstanceStatus status,
                                ProxyProbe::Outcome outcome, std::chrono::milliseconds now);

// The record of a tunnel whose status became `status` at `now` (the client reported it, or the
// watcher marked it). A record that was checking and is no longer: its check is to be cancelled.
TunnelRecord recordAfterStatusChange(const TunnelRecord& record, core::InstanceStatus status,
                                     std::chrono::milliseconds now);

}  // namespace switching
