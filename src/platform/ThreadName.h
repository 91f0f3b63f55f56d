#pragma once

namespace platform {

// Names the calling thread, so that the system's process tools (`ps -L`, top, a debugger,
// Task Manager's details) tell the program's threads apart. Where the system keeps only a
// short name (15 bytes on Linux) the end is cut off. Failures are ignored: a name only helps.
void nameCurrentThread(const char* name);

}  // namespace platform
