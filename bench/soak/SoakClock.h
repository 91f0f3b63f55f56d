// The one clock of the soak run. Both of its processes (the driver and the engine host) read
// the same monotonic system clock, so a moment written by one is a moment for the other.
#pragma once

#include <chrono>
#include <cstdint>

namespace soak {

using Clock = std::chrono::steady_clock;
using Moment = Clock::time_point;

inline std::int64_t toNanoseconds(Moment moment) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
}

inline Moment fromNanoseconds(std::int64_t ns) {
    return Moment(std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ns)));
}

inline double secondsBetween(Moment from, Moment to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace soak
