#pragma once

#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/InstanceStatus.h"
#include "switching/HealthDecision.h"
#include "switching/ProxyProbe.h"

namespace core {
class RelayLines;
class RuntimeState;
class Sequencer;
class Traffic;
struct UserSettings;
}  // namespace core

namespace switching {

// Finds tunnels that died silently: a client that still says "Connected" while its proxy
// refuses, closes, answers a gateway error or never answers. It reads what the relay saw of
// each instance's proxy (free on the data path) and, only when something looks wrong or a used
// instance has carried nothing for a while, sends one check through that instance's proxy.
// An instance that fails its check reads "Not responding" with its KickStart button shown:
// the lines leave it, picks skip it and the kickstart watcher restarts it in time. It is
// checked again every idle interval and reads "Connected" again when a check passes.
//
// What proves an instance healthy without any check: a relayed connection that got an answer,
// or bytes coming down the line it serves. A slow or unreachable website is no proof of
// anything: it only asks for a check, which then passes.
//
// A check that fails may be the check addresses' fault (a site that is down, slow, or refused
// by the servers), not the tunnel's: before an instance is marked for its failed check, the
// same check goes through another instance whose traffic was answered within the idle
// interval, if there is one (a control check, at most one a check timeout). When the control
// fails too, the addresses are at fault: until a check passes again, no check marks anything,
// and every instance is judged by its own traffic as when the check is off.
//
// The watcher gathers the facts of each tick and carries out what the decisions of
// HealthDecision.h make of them.
class HealthWatcher {
  public:
    using Clock = std::function<std::chrono::milliseconds()>;

    HealthWatcher(core::RuntimeState& state, const core::RelayLines& lines,
                  const core::Traffic& traffic, const core::UserSettings& settings,
                  core::Sequencer& sequencer, ProxyProbe& probe, Clock clock = steadyClock());

    // Tick of `healthWatcher` (every kTick), from Start to Stop.
    void healthWatcherTimer();

    static constexpr std::chrono::milliseconds kTick = kHealthTick;

    // Start and Stop: every instance's record starts afresh and any check under way is
    // cancelled; `healthWatcher` runs from Start to Stop.
    void setWatching(bool running);
    bool isWatching() const { return m_healthWatcher.isActive(); }
    bool isChecking(int instance) const { return trackedAt(instance).record.checking; }
    // Whether a control check failed and no check has passed since.
    bool addressesAtFault() const { return m_address.atFault; }
    // Checks sent since the program started.
    int checksSent() const { return m_checksSent; }

    // Failed connections in a row that mark an instance when the check is switched off.
    static constexpr std::uint64_t kFailuresInARow = kHealthFailuresInARow;

    static Clock steadyClock();

  private:
    // The relay's counts of one instance as the watcher last read them.
    struct RelayCounts {
        std::uint64_t answered = 0;
        FailureCounts failures;
    };
    // What the watcher holds of one instance.
    struct Tracked {
        RelayCounts seen;
        TunnelRecord record;
    };

    // Gathers what there is to know of instance `instance` at a tick, and does what the
    // decision says. `inUse`: a line serves it or would pick it next; `carried`: bytes came
    // down its line.
    void assess(int instance, bool inUse, bool carried, const HealthSettings& settings);
    RelayNews readRelay(int instance, RelayCounts& seen) const;
    HealthSettings currentSettings() const;
    // Takes the instance's new status into its record; a check that no longer applies ends.
    void followStatus(int instance, core::InstanceStatus status);
    void carryOut(int instance, const HealthDecision& decision);
    void startCheck(int instance);
    void checkDone(int instance, ProxyProbe::Outcome outcome);
    // A control check: the check addresses asked for through `instance`.
    void startControlCheck(int instance);
    // The control check ended with `outcome` (none: cancelled): each instance that awaited it
    // learns what it means for it.
    void controlDone(std::optional<ProxyProbe::Outcome> outcome);
    void takeAddressRecord(const AddressRecord& next);
    std::array<TunnelRecord, core::kInstanceCount> records() const;
    // The check addresses this probe can ask for, in their order.
    QStringList usableAddresses() const;
    Tracked& trackedAt(int instance);
    const Tracked& trackedAt(int instance) const;
    std::chrono::milliseconds checkTimeout() const;

    core::RuntimeState& m_state;
    const core::RelayLines& m_lines;
    const core::Traffic& m_traffic;
    const core::UserSettings& m_settings;
    core::Sequencer& m_sequencer;
    ProxyProbe& m_probe;
    Clock m_clock;
    std::array<Tracked, core::kInstanceCount> m_tracked;
    AddressRecord m_address;
    std::array<std::uint64_t, core::kLineCount> m_lineDownSeen{};
    std::array<std::uint64_t, core::kInstanceCount> m_instanceDownSeen{};
    int m_checksSent = 0;
    // When the tick before this one ran: what the relay counted since then happened after it.
    std::optional<std::chrono::milliseconds> m_previousTick;
    QTimer m_healthWatcher;
};

}  // namespace switching
