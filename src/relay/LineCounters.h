#pragma once

#include <atomic>
#include <cstdint>

namespace relay {

// The two traffic counters of one line, in bytes. Relay threads add to them while the owner
// reads and zeroes them; every access is one atomic step, so no addition is lost.
struct LineCounters {
    std::atomic<std::uint64_t> upBytes{0};    // from the line's clients towards the target
    std::atomic<std::uint64_t> downBytes{0};  // from the target back to the clients
};

}  // namespace relay
