#include <unistd.h>

#include "platform/UserKey.h"

namespace platform {

std::string userKey() {
    return std::to_string(getuid());
}

}  // namespace platform
