#pragma once

#include <string>

namespace platform {

// What tells this user's programs from another user's on the same machine, fit for the name
// of a per-user socket or pipe: the numeric user id on POSIX, the account name on Windows.
// Empty when the system does not tell.
std::string userKey();

}  // namespace platform
