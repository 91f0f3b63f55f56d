#pragma once

#include <asio/ip/tcp.hpp>

namespace relay {

// Keeps the open `socket` from the programs Orvane starts. Asio opens its sockets
// inheritable, and on Windows a child started with inherited handles (every client and
// companion is, for its standard streams) gets a copy of each inheritable handle: a closed
// line's port would stay taken for as long as such a child ran, and a connection the relay
// closed would stay open for the program on the line. Best effort: where the system
// declines (a socket of a layered provider that is no kernel handle), the socket stays as
// it was. On POSIX systems nothing is done here: a child closes every descriptor it
// inherited before its program runs (platform::closeDescriptorsOnExec), which spares the
// relay a system call, and here even a call, for every connection.
#if defined(_WIN32)
void keepFromChildProcesses(asio::ip::tcp::socket::native_handle_type socket) noexcept;
#else
inline void keepFromChildProcesses(asio::ip::tcp::socket::native_handle_type) noexcept {}
#endif

}  // namespace relay
