#pragma once

namespace platform {

// Whether what the program prints to standard output and error reaches someone: a terminal,
// a file or a pipe. Always so on POSIX. A Windows program of the window kind gets no console
// of its own: started from a command prompt it joins its parent's console (and its standard
// streams are pointed there), redirected it writes to the file or pipe it was given, and
// started from the desktop it has nowhere to print, so the answer is false and the caller
// shows its text in a box instead.
bool attachTextConsole();

}  // namespace platform
