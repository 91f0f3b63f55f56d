#include "relay/InputFaults.h"

#include <utility>

namespace relay {

InputFaults::InputFaults(std::function<void()> onWaiting, std::function<Clock::time_point()> now)
    : m_onWaiting(std::move(onWaiting)), m_notes(std::move(now)) {}

void InputFaults::report(const asio::ip::address& peer, InputFault fault) {
    if (note(peer, fault) && m_onWaiting) {
        m_onWaiting();
    }
}

bool InputFaults::note(const asio::ip::address& peer, InputFault fault) {
    return m_notes.note(peer, [fault](std::string address) {
        return Note{std::move(address), fault};
    });
}

std::vector<InputFaults::Note> InputFaults::take() {
    return m_notes.take();
}

}  // namespace relay
