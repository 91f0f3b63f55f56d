#pragma once

#include <array>
#include <chrono>
#include <functional>

#include "core/InstanceStatus.h"
#include "core/Traffic.h"

namespace core {

// A download and an upload speed, in bytes per second.
struct Speed {
    double down = 0.0;
    double up = 0.0;

    friend bool operator==(const Speed&, const Speed&) = default;
};

// Turns the traffic counters into speeds: each sample reads every line's and every
// instance's two counters and divides what they grew by since the previous sample by the time
// between the two readings, as the injected clock tells it. Nothing is added to the relay's
// path: the counters are read as they are.
//
// A counter that went down since the previous reading was reset (Stop, a line that changed
// instance) or had a reading taken back (the limit watcher): what it holds now is what came
// since, so that is counted.
class TrafficSampler {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    TrafficSampler(const Traffic& traffic, Clock clock);

    // Takes the readings the next sample is measured from; every speed reads 0 until then.
    void begin();
    // Measures every speed since the previous reading (begin or sample). A clock that has not
    // moved measures nothing and keeps the speeds as they were.
    void sample();
    // Every speed back to 0.
    void end();

    Speed line(int line) const;
    Speed instance(int instance) const;
    // The bytes the last sample counted (for the day's totals).
    const Traffic::LineReading& lineGrowth(int line) const;
    const Traffic::LineReading& instanceGrowth(int instance) const;

  private:
    struct Counter {
        Traffic::LineReading last;
        Traffic::LineReading growth;
        Speed speed;
    };
    void measure(Counter& counter, const Traffic::LineReading& now, double seconds);

    const Traffic& m_traffic;
    Clock m_clock;
    std::chrono::steady_clock::time_point m_lastAt{};
    std::array<Counter, kLineCount> m_lines{};
    std::array<Counter, kInstanceCount> m_instances{};
};

}  // namespace core
