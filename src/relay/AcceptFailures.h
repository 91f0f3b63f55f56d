#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

namespace relay {

// Why a line could not accept a connection, as its owner is told.
struct AcceptFailure {
    // The program or the whole system has no descriptor left: the waiting clients are accepted
    // as soon as other connections end.
    bool outOfDescriptors = false;
    std::string reason;  // the system's own text

    static AcceptFailure from(const std::error_code& error);
};

// Decides which of a line's failed accepts its owner hears of: the first, and then at most
// one a minute, so that a line short of descriptors (which fails every accept for as long as
// it lasts, ten times a second) says so without filling the log. Only a failure touches it.
class AcceptFailures {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::minutes kQuietTime{1};

    explicit AcceptFailures(std::function<Clock::time_point()> now = &Clock::now);

    // Notes a failed accept, on any thread. True when this one is to be told.
    bool note();

  private:
    std::function<Clock::time_point()> m_now;
    std::mutex m_mutex;
    std::optional<Clock::time_point> m_lastTold;
};

}  // namespace relay
