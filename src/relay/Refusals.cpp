#include "relay/Refusals.h"

#include <utility>

namespace relay {

Refusals::Refusals(std::function<Clock::time_point()> now) : m_notes(std::move(now)) {}

bool Refusals::note(const asio::ip::address& peer) {
    return m_notes.note(peer, [](std::string address) { return address; });
}

std::vector<std::string> Refusals::take() {
    return m_notes.take();
}

}  // namespace relay
