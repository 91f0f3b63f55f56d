#include "relay/DirectConnect.h"

#include <winsock2.h>

namespace relay {

bool beginConnect(asio::ip::tcp::socket::native_handle_type socket,
                  const asio::ip::tcp::endpoint& endpoint, asio::error_code& ec) {
    ec.clear();
    if (::connect(socket, endpoint.data(), static_cast<int>(endpoint.size())) == 0) {
        return false;
    }
    const int error = ::WSAGetLastError();
    if (error == WSAEWOULDBLOCK) {
        return true;
    }
    ec.assign(error, asio::error::get_system_category());
    return false;
}

bool acceptedSocketsInheritNoDelay() {
    // Not promised for every Windows version: each client gets the option itself.
    return false;
}

}  // namespace relay
