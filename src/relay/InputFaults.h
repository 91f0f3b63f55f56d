#pragma once

#include <asio/ip/address.hpp>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "relay/AddressNotes.h"

namespace relay {

// What was wrong with what a client sent before the line closed it.
enum class InputFault {
    // No credentials, or credentials that are not the line's.
    WrongPassword,
    // A SOCKS4 or SOCKS4a client on a line that asks for a password, which it cannot give.
    PasswordUnsupported,
    // A SOCKS greeting or request that breaks its protocol, or names an unknown version.
    MalformedSocks,
    // The client ended, or stopped sending, before its handshake or request was whole.
    CutShort,
};

// The clients a line closed for what they sent, noted on the pool's threads for the
// controlling thread to take and report: each address at most once a minute, whatever its
// fault, and never more than kMaxWaiting waiting to be taken, so that a client that sends
// rubbish again and again costs neither time nor memory. Only a fault touches it.
class InputFaults {
  public:
    struct Note {
        std::string address;
        InputFault fault;
    };

    using Clock = AddressNotes<Note>::Clock;
    static constexpr std::chrono::minutes kQuietTime = AddressNotes<Note>::kQuietTime;
    static constexpr std::size_t kMaxWaiting = AddressNotes<Note>::kMaxWaiting;

    // `onWaiting`: called (on the noting thread) when a report is the first one waiting.
    explicit InputFaults(std::function<void()> onWaiting = {},
                         std::function<Clock::time_point()> now = &Clock::now);

    // Notes a fault of the client at `peer`. True when the note is the first one waiting to
    // be taken: the taker is then to be told.
    bool note(const asio::ip::address& peer, InputFault fault);
    // Notes the fault and calls `onWaiting` when the note is the first one waiting.
    void report(const asio::ip::address& peer, InputFault fault);
    // The notes since the last take, in order.
    std::vector<Note> take();

  private:
    std::function<void()> m_onWaiting;
    AddressNotes<Note> m_notes;
};

}  // namespace relay
