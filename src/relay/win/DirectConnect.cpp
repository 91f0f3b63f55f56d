#include "relay/DirectConnect.h"

namespace relay {

bool acceptedSocketsInheritNoDelay() {
    // Not promised for every Windows version: each client gets the option itself.
    return false;
}

}  // namespace relay
