#include "relay/ChildProcesses.h"

#include <windows.h>

namespace relay {

void keepFromChildProcesses(asio::ip::tcp::socket::native_handle_type socket) noexcept {
    // Asio cannot open its sockets with WSA_FLAG_NO_HANDLE_INHERIT; a socket's handle is
    // a kernel handle, whose inheritance is switched off here instead.
    ::SetHandleInformation(reinterpret_cast<HANDLE>(socket), HANDLE_FLAG_INHERIT, 0);
}

}  // namespace relay
