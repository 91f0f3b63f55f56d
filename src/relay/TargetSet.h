#pragma once

#include <vector>

#include "relay/Target.h"

namespace relay {

// How a line spreads its new connections over the targets it serves.
enum class Spread {
    // One target, the first of the set.
    One,
    // Each new connection on the target with the fewest open connections.
    ByConnection,
    // Each website kept on the target it was given; a new one on the target with the fewest
    // open connections. The website is read from the client's first request.
    BySite,
};

// What a line serves, as one immutable snapshot that each new connection reads once: one
// target, or several (sorted by instance) over which new connections are spread.
struct TargetSet {
    std::vector<Target> targets;
    Spread spread = Spread::One;

    bool balances() const { return spread != Spread::One; }
    bool isSet() const { return !targets.empty() && targets.front().isSet(); }
};

}  // namespace relay
