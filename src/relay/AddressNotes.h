#pragma once

#include <asio/ip/address.hpp>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace relay {

// Notes about clients, made on the pool's threads for the controlling thread to take and
// report: each address at most once a minute, and never more than kMaxWaiting waiting to be
// taken, so that a flood of such clients costs neither time nor memory. Only a note touches
// it: other clients never wait for its lock.
template <typename Note>
class AddressNotes {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::minutes kQuietTime{1};
    static constexpr std::size_t kMaxWaiting = 64;

    explicit AddressNotes(std::function<Clock::time_point()> now) : m_now(std::move(now)) {}

    // Notes `makeNote(address)` for the client at `peer`, unless that address was noted less
    // than kQuietTime ago or kMaxWaiting notes wait already. True when the note is the first
    // one waiting to be taken: the taker is then to be told.
    template <typename MakeNote>
    bool note(const asio::ip::address& peer, MakeNote makeNote) {
        std::string address = peer.to_string();
        const Clock::time_point now = m_now();
        std::lock_guard lock(m_mutex);
        const auto last = m_lastNoted.find(address);
        if (last != m_lastNoted.end() && now - last->second < kQuietTime) {
            return false;
        }
        if (m_waiting.size() >= kMaxWaiting) {
            return false;
        }
        if (m_lastNoted.size() >= kRememberedBeforePruning) {
            std::erase_if(m_lastNoted,
                          [now](const auto& entry) { return now - entry.second >= kQuietTime; });
        }
        m_lastNoted[address] = now;
        m_waiting.push_back(makeNote(std::move(address)));
        return m_waiting.size() == 1;
    }

    // The notes since the last take, in order.
    std::vector<Note> take() {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_waiting, {});
    }

  private:
    // Past this many remembered addresses, the ones quiet for a minute are forgotten.
    static constexpr std::size_t kRememberedBeforePruning = 4096;

    std::function<Clock::time_point()> m_now;
    std::mutex m_mutex;
    std::vector<Note> m_waiting;
    std::unordered_map<std::string, Clock::time_point> m_lastNoted;
};

}  // namespace relay
