#pragma once

#include <filesystem>

namespace platform::posix {

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, otherwise
// ~/.config. Empty when neither can be found.
std::filesystem::path userConfigHome();

}  // namespace platform::posix
