#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "relay/LineCounters.h"
#include "relay/ProxyHealth.h"

namespace relay {

// Where a line forwards its connections. Empty host or port 0: no target yet.
struct Target {
    std::string host;
    std::uint16_t port = 0;
    // Where the connections to this target tell how it answers; none: nobody asks.
    std::shared_ptr<ProxyHealth> health;
    // The instance behind the target (1 and up), whose open connections are counted over
    // every line; 0: none is counted.
    int instance = 0;
    // The instance's own traffic counters, counted beside the line's; none: not counted.
    LineCounters* instanceCounters = nullptr;

    bool isSet() const { return !host.empty() && port != 0; }
    bool operator==(const Target&) const = default;
};

}  // namespace relay
