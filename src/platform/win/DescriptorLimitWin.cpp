#include "platform/DescriptorLimit.h"

namespace platform {

// Windows bounds neither sockets nor handles by a per-process limit that a program raises.
DescriptorLimit raiseDescriptorLimit() {
    return {};
}

}  // namespace platform
