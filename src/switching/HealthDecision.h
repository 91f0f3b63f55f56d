#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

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
    // When traffic through it was last answered (a passed check is no traffic).
    std::optional<std::chrono::milliseconds> lastAnswered;
    // Its check failed with this, and a control check through another instance decides whether
    // the tunnel or the check addresses are at fault.
    std::optional<ProxyProbe::Outcome> awaitingControl;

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
    // The check addresses do not answer through tunnels that carry traffic: a failed check
    // marks nothing, failures in a row do, and checks go out at most once an idle interval.
    bool addressAtFault = false;
    bool probeBusy = false;  // a control check for another instance runs through it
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
        // Its check failed: check the same addresses through `controlInstance`, which carries
        // traffic, before the instance is marked.
        StartControlCheck,
    };
    Action action = Action::Nothing;
    int controlInstance = 0;
    HealthReason reason;
    std::optional<ProxyProbe::Outcome> failedCheck;
    TunnelRecord record;  // what the watcher holds from now on
};

// A tick: what the relay saw, whether the instance is in use and carried bytes, and how long it
// has waited since each thing, decide whether to do nothing, check or mark.
HealthDecision decideAtTick(const TunnelFacts& facts, std::chrono::milliseconds now,
                            const HealthSettings& settings);

// What the watcher holds of the check addresses, across instances, since Start.
struct AddressRecord {
    // A control check failed through a tunnel that carries traffic, and no check has passed
    // since.
    bool atFault = false;
    bool toldAtFault = false;  // the O-Log has said so since Start
    std::optional<std::chrono::milliseconds> lastPass;
    int lastPassInstance = 0;
    std::optional<std::chrono::milliseconds> lastControlStart;
    int controlInstance = 0;  // the instance a control check runs through; 0 for none

    bool operator==(const AddressRecord&) const = default;
};

// What the addresses' record says to an instance whose check just failed.
struct AddressFacts {
    bool atFault = false;
    // A check through another instance passed within the check timeout: the addresses answer.
    bool answeredElsewhere = false;
    bool controlRunning = false;
    // Another connected instance whose traffic was answered within the idle interval, free to
    // carry a control check now (none runs, and none started within the check timeout); 0 for
    // none.
    int controlCandidate = 0;
};

// The instance that may carry a control check for `failing`, from every instance's record
// (instance n at n - 1): connected, no check of its own under way, and the most recent
// answered traffic within the idle interval; 0 for none.
int controlCandidate(std::span<const TunnelRecord> records, int failing,
                     std::chrono::milliseconds now, const HealthSettings& settings);

// The addresses' record as seen by `failing` at the end of its failed check.
AddressFacts addressFacts(const AddressRecord& address, std::span<const TunnelRecord> records,
                          int failing, std::chrono::milliseconds now,
                          const HealthSettings& settings);

// The end of a check sent for an instance that now reads `status`, with what is known of the
// check addresses.
HealthDecision decideAfterCheck(const TunnelRecord& record, core::InstanceStatus status,
                                ProxyProbe::Outcome outcome, std::chrono::milliseconds now,
                                const AddressFacts& address);

// The end of the control check for an instance that awaited it and now reads `status`:
// `outcome` is the control's, none when it was cancelled. A control that passed shows the
// addresses answer: the instance's own failed check marks it. One that failed, or was
// cancelled, marks nothing.
HealthDecision decideAfterControl(const TunnelRecord& record, core::InstanceStatus status,
                                  std::optional<ProxyProbe::Outcome> outcome,
                                  std::chrono::milliseconds now);

// The addresses' record after a check through `instance` ended with `outcome`: any check that
// passes shows they answer again.
AddressRecord addressAfterCheck(const AddressRecord& address, int instance,
                                ProxyProbe::Outcome outcome, std::chrono::milliseconds now);

// The addresses' record after the control check ended with `outcome` (none: cancelled). A
// control that failed puts the fault on the addresses until a check passes again.
AddressRecord addressAfterControl(const AddressRecord& address,
                                  std::optional<ProxyProbe::Outcome> outcome,
                                  std::chrono::milliseconds now);

// The record of a tunnel whose status became `status` at `now` (the client reported it, or the
// watcher marked it). A record that was checking and is no longer: its check is to be cancelled.
TunnelRecord recordAfterStatusChange(const TunnelRecord& record, core::InstanceStatus status,
                                     std::chrono::milliseconds now);

}  // namespace switching
