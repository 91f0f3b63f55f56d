#pragma once

#include <string>

namespace platform {

// The machine's name as the user knows it: COMPUTERNAME on Windows, the host name
// elsewhere. Empty when the system does not tell.
std::string computerName();

}  // namespace platform
