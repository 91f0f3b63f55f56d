/*
 * Reads the host name into a zeroed buffer whose spare last byte keeps it terminated.
 */
#include <unistd.h>

#include <climits>

#include "platform/ComputerName.h"

namespace platform {

std::string computerName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

}  // namespace platform
