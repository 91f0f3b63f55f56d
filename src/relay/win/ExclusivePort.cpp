/*
 * Asks Winsock for exclusive use of a socket's address and tells which bind errors mean a taken
 * port.
 */
#include "relay/ExclusivePort.h"

#include <winsock2.h>

namespace relay {

asio::error_code claimPortExclusively(asio::ip::tcp::acceptor::native_handle_type socket) {
    const BOOL on = TRUE;
    if (::setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on),
                     sizeof on) != 0) {
        return {::WSAGetLastError(), asio::error::get_system_category()};
    }
    return {};
}

// Windows can answer access_denied instead when another socket holds the port exclusively.
bool portHeldElsewhere(const asio::error_code& bindError) {
    return bindError == asio::error::address_in_use || bindError == asio::error::access_denied;
}

}  // namespace relay
