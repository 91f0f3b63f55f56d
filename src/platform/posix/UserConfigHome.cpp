/*
 * Looks only at environment variables, afresh on each call, and never touches the disk, so the
 * folder returned may not exist yet.
 */
#include "platform/posix/UserConfigHome.h"

#include <cstdlib>

namespace platform::posix {

std::filesystem::path userConfigHome() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return xdg;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".config";
    }
    return {};
}

}  // namespace platform::posix
