#include "relay/InputFaults.h"

#include <utility>

namespace relay {

namespace {

// Past this many remembered addresses, the ones quiet for a minute are forgotten.
constexpr std::size_t kRememberedBeforePruning = 4096;

}  // namespace

InputFaults::InputFaults(std::function<void()> onWaiting, std::function<Clock::time_point()> now)
    : m_onWaiting(std::move(onWaiting)), m_now(std::move(now)) {}

void InputFaults::report(const asio::ip::address& peer, InputFault fault) {
    if (note(peer, fault) && m_onWaiting) {
        m_onWaiting();
    }
}

bool InputFaults::note(const asio::ip::address& peer, InputFault fault) {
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
    m_waiting.push_back({std::move(address), fault});
    return m_waiting.size() == 1;
}

std::vector<InputFaults::Note> InputFaults::take() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_waiting, {});
}

}  // namespace relay
