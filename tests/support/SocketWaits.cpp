/*
 * Applies one time limit to a socket's receives and sends alike, in the form the platform's
 * setsockopt expects.
 */
#include "support/SocketWaits.h"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <sys/socket.h>
#include <sys/time.h>
#endif

namespace testsupport {

void limitBlockingWaits(NativeSocket socket, std::chrono::milliseconds limit) {
    const auto milliseconds = limit.count();
#ifdef _WIN32
    // Winsock takes the limit as a DWORD of milliseconds.
    const DWORD value = static_cast<DWORD>(milliseconds);
    const SOCKET native = static_cast<SOCKET>(socket);
#else
    // 1500 ms becomes 1 s and 500000 µs; zero in both would mean no limit at all.
    const timeval value{static_cast<time_t>(milliseconds / 1000),
                        static_cast<suseconds_t>((milliseconds % 1000) * 1000)};
    const int native = socket;
#endif
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO}) {
        ::setsockopt(native, SOL_SOCKET, option, reinterpret_cast<const char*>(&value),
                     sizeof value);
    }
}

}  // namespace testsupport
