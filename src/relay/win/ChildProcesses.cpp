#include "relay/ChildProcesses.h"

#include <windows.h>

namespace relay {

void keepFromChildProcesses(asio::ip::tcp::socket::native_handle_type socket) noexcept {
    // Asio cannot open its sockets with WSA_FLAG_NO_HANDLE_INHERIT; a socket's handle is
    // a kernel handle, whose inheritance is switched off here instead.
    // (On the completion-port backend the native handle is a small class that converts to
    // the SOCKET.)
    const SOCKET handle = socket;
    ::SetHandleInformation(reinterpret_cast<HANDLE>(handle), HANDLE_FLAG_INHERIT, 0);
}

}  // namespace relay
