#pragma once

#include <asio/ip/address.hpp>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "relay/AddressNotes.h"

namespace relay {

// The clients a line refused, noted on the pool's threads for the controlling thread to take
// and report: each address at most once a minute, and never more than kMaxWaiting waiting to
// be taken, so that a flood of refused clients costs neither time nor memory. Only a refusal
// touches it: admitted clients never wait for its lock.
class Refusals {
  public:
    using Clock = AddressNotes<std::string>::Clock;
    static constexpr std::chrono::minutes kQuietTime = AddressNotes<std::string>::kQuietTime;
    static constexpr std::size_t kMaxWaiting = AddressNotes<std::string>::kMaxWaiting;

    explicit Refusals(std::function<Clock::time_point()> now = &Clock::now);

    // Notes a refused client. True when the note is the first one waiting to be taken: the
    // taker is then to be told.
    bool note(const asio::ip::address& peer);
    // The addresses noted since the last take, in order.
    std::vector<std::string> take();

  private:
    AddressNotes<std::string> m_notes;
};

}  // namespace relay
