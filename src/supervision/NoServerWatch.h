#pragma once

#include <QString>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "core/InstanceStatus.h"

namespace core {
class RuntimeState;
}

namespace supervision {

// Tells when a client asked for a region has no server there. The client counts the servers
// it may try (`CandidateServers`); a count of 0 alone proves nothing, as a client prints it at
// starts that connect a moment later. A count of 0 for a region (a client without a region
// names none), followed by no connection attempt (`ConnectingServer`) for kWait, means that no
// server of that region is reachable now: the instance's run-time state then holds the region
// (its status tooltip says so), and the log says it in plain words. The launcher counts such
// a run as one that failed at once, so that the automatic restarts back off.
//
// A client with its diagnostic notices off prints neither notice: for it this never tells.
class NoServerWatch {
  public:
    static constexpr std::chrono::milliseconds kWait{10'000};

    // `runFailed`: told of every run that found no server (the first of a region is also
    // logged; the later ones in a row only counted).
    using RunFailed = std::function<void(int instance)>;
    explicit NoServerWatch(core::RuntimeState& state, RunFailed runFailed = {});

    // `CandidateServers` of the instance's client: `count` servers to try in `region`.
    void candidatesCounted(int instance, std::int64_t count, const QString& region);
    // The client tries a server (or has a tunnel): its region has servers.
    void serverTried(int instance);

    // Whether a count of 0 waits for its kWait now.
    bool isWaiting(int instance) const;
    // The wait is over without a connection attempt (its timer's tick).
    void waitOver(int instance);

  private:
    QTimer& timer(int instance);
    const QTimer& timer(int instance) const;

    core::RuntimeState& m_state;
    RunFailed m_runFailed;
    std::array<QTimer, core::kInstanceCount> m_timers;
    std::array<QString, core::kInstanceCount> m_regions;
};

}  // namespace supervision
