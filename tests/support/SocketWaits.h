// Time limits on a socket's blocking receives and sends, on POSIX sockets and on Winsock
// alike; Qt-free, so that the loopback origin can use it under ThreadSanitizer too.
#pragma once

#include <chrono>
#include <cstdint>

namespace testsupport {

#ifdef _WIN32
using NativeSocket = std::uintptr_t;  // SOCKET
#else
using NativeSocket = int;
#endif

// After this, a blocking receive or send on `socket` fails once it has waited `limit`
// (SO_RCVTIMEO, SO_SNDTIMEO).
void limitBlockingWaits(NativeSocket socket, std::chrono::milliseconds limit);

}  // namespace testsupport
