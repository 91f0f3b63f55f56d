#pragma once

#include <string>

namespace platform {

// The whole content of a small file under /proc; empty when it cannot be opened or read. A
// process can end between the listing of /proc and the reading of its files, and then the
// read itself fails: such a process is simply no longer there, never an error.
std::string readProcFile(const std::string& path);

}  // namespace platform
