#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace relay {

// What the relayed connections have shown of one target (an instance's HTTP proxy), as counts
// that only grow, and the number of connections waiting now for the target's first byte.
//
// Each connection adds to it at most a few times in its life (when it sends its request, when
// the first bytes come back, when it ends without an answer), never per block, so that the
// data path gains nothing. The owner reads the counts and acts on what changed since it last
// looked.
struct ProxyHealth {
    // Connections that got bytes back which were not a gateway error.
    std::atomic<std::uint64_t> answered{0};
    // Connections whose connect to the target was refused, reset or failed.
    std::atomic<std::uint64_t> refused{0};
    // Connections that the target closed or reset before sending one byte, after the client
    // had sent its request.
    std::atomic<std::uint64_t> closedUnanswered{0};
    // Connections whose first bytes back were a 502, 503 or 504 status line.
    std::atomic<std::uint64_t> gatewayErrors{0};
    // Connections that sent their request and have had no byte back yet.
    std::atomic<std::int64_t> awaiting{0};
    // Failures since the last answered connection, in a row.
    std::atomic<std::uint64_t> failureRun{0};

    void addAnswered() {
        answered.fetch_add(1, std::memory_order_relaxed);
        // Written only when there is a run to end, so that a healthy target's connections
        // only read it.
        if (failureRun.load(std::memory_order_relaxed) != 0) {
            failureRun.store(0, std::memory_order_relaxed);
        }
    }
    void addFailure(std::atomic<std::uint64_t>& kind) {
        kind.fetch_add(1, std::memory_order_relaxed);
        failureRun.fetch_add(1, std::memory_order_relaxed);
    }
};

// Whether the first bytes a proxy sends back are the status line of a gateway failure
// (502 Bad Gateway, 503 Service Unavailable, 504 Gateway Timeout): "HTTP/1.x 50N ".
inline bool isGatewayErrorStatus(const char* data, std::size_t size) {
    constexpr char kPrefix[] = "HTTP/1.";
    constexpr std::size_t kPrefixSize = sizeof(kPrefix) - 1;
    // "HTTP/1.1 502" and the character after the code.
    if (size < kPrefixSize + 6 || std::memcmp(data, kPrefix, kPrefixSize) != 0) {
        return false;
    }
    const char* code = data + kPrefixSize + 2;
    if (data[kPrefixSize + 1] != ' ' || code[0] != '5' || code[1] != '0') {
        return false;
    }
    const char last = code[2];
    const char after = code[3];
    return (last == '2' || last == '3' || last == '4') &&
           (after == ' ' || after == '\r' || after == '\n');
}

}  // namespace relay
