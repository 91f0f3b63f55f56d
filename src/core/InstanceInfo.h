#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace core {

// The bandwidth a tunnel's server grants, in bytes per second each way; 0 means no limit.
struct TrafficRateLimits {
    std::uint64_t upstreamBytesPerSecond = 0;
    std::uint64_t downstreamBytesPerSecond = 0;

    friend bool operator==(const TrafficRateLimits&, const TrafficRateLimits&) = default;
};

// What an instance's client has said about where it is connected: the server it tries or
// uses now (its region code, "US", and tunnel protocol, "OSSH"; empty while none is known)
// and the rate limits of its current tunnel (none until the tunnel reports them). A client
// with its diagnostic notices off never names its server, so region and protocol stay empty.
struct InstanceInfo {
    std::string region;
    std::string protocol;
    std::optional<TrafficRateLimits> rateLimits;

    friend bool operator==(const InstanceInfo&, const InstanceInfo&) = default;
};

}  // namespace core
