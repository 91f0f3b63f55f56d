#pragma once

#include <QString>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/InstanceStatus.h"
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
class HealthWatcher {
  public:
    using Clock = std::function<std::chrono::milliseconds()>;

    HealthWatcher(core::RuntimeState& state, const core::RelayLines& lines,
                  const core::Traffic& traffic, const core::UserSettings& settings,
                  core::Sequencer& sequencer, ProxyProbe& probe, Clock clock = steadyClock());

    // Tick of `healthWatcher` (every kTick), from Start to Stop.
    void healthWatcherTimer();

    static constexpr std::chrono::milliseconds kTick{250};

    // Start and Stop: every instance's record starts afresh and any check under way is
    // cancelled; `healthWatcher` runs from Start to Stop.
    void setWatching(bool running);
    bool isWatching() const { return m_healthWatcher.isActive(); }
    bool isChecking(int instance) const { return watchOf(instance).checking; }
    // Checks sent since the program started.
    int checksSent() const { return m_checksSent; }

    // Failed connections in a row that mark an instance when the check is switched off.
    static constexpr std::uint64_t kFailuresInARow = 3;

    static Clock steadyClock();

  private:
    // What the watcher knows of one instance since its status last changed.
    struct Watch {
        core::InstanceStatus status = core::InstanceStatus::Disconnected;
        // The relay's counts as last read.
        std::uint64_t answered = 0;
        std::uint64_t refused = 0;
        std::uint64_t closedUnanswered = 0;
        std::uint64_t gatewayErrors = 0;
        // Failures seen since the last proof, for the log.
        std::uint64_t newRefused = 0;
        std::uint64_t newClosedUnanswered = 0;
        std::uint64_t newGatewayErrors = 0;
        std::chrono::milliseconds lastProof{0};
        std::optional<std::chrono::milliseconds> awaitingSince;
        std::optional<std::chrono::milliseconds> lastCheckStart;
        bool checking = false;
        QString checkReason;  // why the running check was sent, for the log
        std::uint64_t failuresInARow = 0;
    };
    // What the relay saw of one instance since the watcher last read it.
    struct RelayNews {
        std::uint64_t answered = 0;
        std::uint64_t refused = 0;
        std::uint64_t closedUnanswered = 0;
        std::uint64_t gatewayErrors = 0;
        std::uint64_t failureRun = 0;  // the relay's own count of failures since an answer
        std::int64_t awaiting = 0;     // connections waiting for their first byte now
    };

    // `inUse`: a line serves it or would pick it next; `carried`: bytes came down its line;
    // `checksUsable`: checks are on and the check address can be asked for.
    void watch(int instance, bool inUse, bool carried, bool checksUsable);
    RelayNews readRelay(int instance, Watch& watch);
    bool checksUsable() const;
    void startCheck(int instance, Watch& watch);
    void checkDone(int instance, ProxyProbe::Outcome outcome);
    void markNotResponding(int instance, const QString& reason);
    QString passiveSummary(const Watch& watch) const;
    void resetWatch(int instance, core::InstanceStatus status);
    // The tunnel was seen at work at `at` (by default: now).
    void proven(Watch& watch, std::optional<std::chrono::milliseconds> at = {});
    bool idleCheckDue(const Watch& watch, std::chrono::milliseconds now) const;
    Watch& watchOf(int instance);
    const Watch& watchOf(int instance) const;
    std::chrono::milliseconds checkTimeout() const;
    std::chrono::milliseconds idleInterval() const;

    core::RuntimeState& m_state;
    const core::RelayLines& m_lines;
    const core::Traffic& m_traffic;
    const core::UserSettings& m_settings;
    core::Sequencer& m_sequencer;
    ProxyProbe& m_probe;
    Clock m_clock;
    std::array<Watch, core::kInstanceCount> m_watches;
    std::array<std::uint64_t, core::kLineCount> m_lineDownSeen{};
    int m_checksSent = 0;
    // When the tick before this one ran: what the relay counted since then happened after it.
    std::optional<std::chrono::milliseconds> m_previousTick;
    QTimer m_healthWatcher;
};

}  // namespace switching
