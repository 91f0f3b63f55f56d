#pragma once

#include <cstdint>
#include <string>

namespace relay {

// Where a line forwards its connections. Empty host or port 0: no target yet.
struct Target {
    std::string host;
    std::uint16_t port = 0;

    bool isSet() const { return !host.empty() && port != 0; }
    bool operator==(const Target&) const = default;
};

}  // namespace relay
