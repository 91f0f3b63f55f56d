#pragma once

namespace platform {

// To be called in a child process between fork and exec: every descriptor above standard
// error is closed when the child runs its program, so that a program Orvane starts holds none
// of Orvane's sockets, pipes or files. The relay's sockets are opened without close-on-exec
// (Asio sets none), and a client that held a copy of a relay connection would keep it open
// after the relay closed it: the program on the line would wait for an end that never comes.
// Async-signal-safe. POSIX only: on Windows a child inherits only handles marked inheritable,
// and the relay marks its sockets otherwise (relay::keepFromChildProcesses).
void closeDescriptorsOnExec();

}  // namespace platform
