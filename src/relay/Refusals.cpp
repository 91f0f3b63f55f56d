/*
 * Keeps refused addresses in a queue that take() empties and their last noted times in a map that
 * outlives each take, both under one mutex.
 */
#include "relay/Refusals.h"

#include <utility>

namespace relay {

namespace {

// Past this many remembered addresses, the ones quiet for a minute are forgotten.
constexpr std::size_t kRememberedBeforePruning = 4096;

}  // namespace

Refusals::Refusals(std::function<Clock::time_point()> now) : m_now(std::move(now)) {}

bool Refusals::note(const asio::ip::address& peer) {
    std::string address = peer.to_string();
    const Clock::time_point now = m_now();
    std::lock_guard lock(m_mutex);
    const auto last = m_lastNoted.find(address);
    if (last != m_lastNoted.end() && now - last->second < kQuietTime) {
        return false;
    }
    // This returns before the time is stored, so an address turned away by a full queue can be
    // noted after the next take().
    if (m_waiting.size() >= kMaxWaiting) {
        return false;
    }
    // Entries this old no longer silence anything.
    if (m_lastNoted.size() >= kRememberedBeforePruning) {
        std::erase_if(m_lastNoted,
                      [now](const auto& entry) { return now - entry.second >= kQuietTime; });
    }
    m_lastNoted[address] = now;
    m_waiting.push_back(std::move(address));
    return m_waiting.size() == 1;
}

std::vector<std::string> Refusals::take() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_waiting, {});
}

}  // namespace relay
