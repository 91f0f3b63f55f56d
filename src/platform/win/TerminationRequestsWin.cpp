#include "platform/TerminationRequests.h"

namespace platform {

int catchTerminationRequests() {
    // A log-off or shut-down reaches the program's windows as messages; Qt turns them into
    // its session requests.
    return -1;
}

void takeTerminationRequests(int) {}

}  // namespace platform
