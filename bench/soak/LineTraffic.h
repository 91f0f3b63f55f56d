// The traffic of the soak run through both lines: on each line some workers that make short
// requests one after the other and some that pull long downloads, every answer checked byte
// for byte against its BodyPattern. Each worker runs on a thread of its own.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SoakClock.h"

namespace soak {

struct TrafficPlan {
    std::array<std::uint16_t, 2> linePorts{1997, 1998};
    std::uint16_t originPort = 0;
    int shortWorkers = 3;                     // per line
    std::uint64_t shortMaxBytes = 64 * 1024;  // a short answer is 0 to this many bytes
    int shortPauseMs = 20;                    // between two short requests of a worker
    int longWorkers = 1;                      // per line
    std::uint64_t longBytes = 8ull << 20;     // each long download
    std::uint64_t longRate = 20ull << 20;     // bytes a second; 0: unpaced
};

// Every request is exactly this long, so that the requests the relay may or may not have
// read before their connection failed show in the line counters as a whole number of them.
inline constexpr std::uint64_t kRequestBytes = 256;

// A request that did not get its whole answer.
struct FailedRequest {
    enum class Kind { Failed, Corrupted };
    int line = 0;
    Moment sent;
    Moment ended;
    Kind kind = Kind::Failed;
    std::string what;  // "closed without an answer", "answered 502", ...
};

// What the workers have done so far; bytes as the clients' kernels counted them.
struct TrafficTally {
    std::uint64_t requests = 0;
    std::uint64_t answered = 0;
    std::uint64_t failed = 0;     // cut, refused, an error status, stalled
    std::uint64_t corrupted = 0;  // bytes that differ from the body's, or too many
    std::uint64_t longAnswered = 0;
    std::uint64_t bytesReceived = 0;  // every byte the lines gave back
    std::uint64_t bytesSent = 0;      // the requests that surely reached an instance
    std::uint64_t unanswered = 0;     // requests without a byte of answer: read or not
};

struct Fetch;

class LineTraffic {
  public:
    explicit LineTraffic(const TrafficPlan& plan);
    ~LineTraffic();
    LineTraffic(const LineTraffic&) = delete;
    LineTraffic& operator=(const LineTraffic&) = delete;

    // The workers finish the request under way and wait; resume() lets them go on.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool paused() const { return m_paused; }
    // Paused, and no request under way.
    bool idle() const { return m_paused && m_busy == 0; }

    TrafficTally tally() const;
    // The requests that failed since the last call.
    std::vector<FailedRequest> takeFailures();
    // When a request on `line` (1 or 2) last got its whole answer; the clock's epoch before the
    // first.
    Moment lastAnswered(int line) const;

  private:
    void run(int line, bool longDownloads, std::uint64_t seed);
    void record(int line, bool longDownload, const Fetch& fetch);

    const TrafficPlan m_plan;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_paused{false};
    std::atomic<int> m_busy{0};
    mutable std::mutex m_mutex;
    TrafficTally m_tally;
    std::vector<FailedRequest> m_failures;
    std::array<Moment, 2> m_lastAnswered{};
    std::vector<std::thread> m_threads;
};

}  // namespace soak
