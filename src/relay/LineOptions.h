#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "relay/AcceptFailures.h"
#include "relay/LineCredentials.h"

namespace relay {

// How a line behaves where the defaults suit the program and tests or benchmarks need
// another choice.
struct LineOptions {
    // Pause before accepting again after an accept error (for example, no descriptor left),
    // so that the listener neither spins nor stops.
    std::chrono::milliseconds acceptRetryDelay{100};
    // Forward bulk transfers through a kernel pipe where the system offers one.
    bool zeroCopy = true;
    // Called on one of the pool's threads when a line shared on the local network refused a
    // client and the refusal is the first one waiting in Line::takeRefusals.
    std::function<void()> onRefusal;
    // Called on one of the pool's threads when the line could not accept a connection (out of
    // descriptors, say): for the first such failure, then at most once a minute. The line
    // pauses and accepts again meanwhile, whether anyone is told or not.
    std::function<void(const AcceptFailure&)> onAcceptFailure;
    // How long a new connection of a line that keeps each website on one instance waits for
    // the client's first request before it is spread by open connections instead.
    std::chrono::milliseconds firstRequestWait{2000};
    // Shared on the local network, what the line asks of clients that are not this computer
    // (none: nothing); read by each new connection, so a change applies from the next one.
    std::shared_ptr<LineCredentials> credentials;
    // Called on one of the pool's threads when the line closed a client for what it sent (no
    // or wrong credentials, a broken or cut-short handshake) and the fault is the first one
    // waiting in Line::takeInputFaults.
    std::function<void()> onInputFault;
    // The clock of the once-a-minute rules.
    std::function<AcceptFailures::Clock::time_point()> clock = &AcceptFailures::Clock::now;
};

}  // namespace relay
