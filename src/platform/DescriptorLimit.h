#pragma once

#include <cstdint>

namespace platform {

// How many descriptors (files, sockets, pipes) the program may hold open at once.
struct DescriptorLimit {
    std::uint64_t soft = 0;  // what counts now
    std::uint64_t hard = 0;  // how far the program may raise it by itself
};

// Raises the soft limit on open descriptors to the hard one, so that a line holds as many
// connections as the system lets a program have (each relayed connection takes two): a
// desktop session's usual soft limit of 1,024 would otherwise cap a line at about 500. Called
// once at start, before the lines open. Returns the limits as they are afterwards; where the
// system has no such limit (Windows: sockets are not bounded so) it changes nothing and
// returns nothing (both 0).
DescriptorLimit raiseDescriptorLimit();

}  // namespace platform
