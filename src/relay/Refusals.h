#pragma once

#include <asio/ip/address.hpp>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace relay {

// The clients a line refused, noted on the pool's threads for the controlling thread to take
// and report: each address at most once a minute, and never more than kMaxWaiting waiting to
// be taken, so that a flood of refused clients costs neither time nor memory. Only a refusal
// touches it: admitted clients never wait for its lock.
class Refusals {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::minutes kQuietTime{1};
    static constexpr std::size_t kMaxWaiting = 64;

    explicit Refusals(std::function<Clock::time_point()> now = &Clock::now);

    // Notes a refused client. True when the note is the first one waiting to be taken: the
    // taker is then to be told.
    bool note(const asio::ip::address& peer);
    // The addresses noted since the last take, in order.
    std::vector<std::string> take();

  private:
    std::function<Clock::time_point()> m_now;
    std::mutex m_mutex;
    std::vector<std::string> m_waiting;
    std::unordered_map<std::string, Clock::time_point> m_lastNoted;
};

}  // namespace relay
