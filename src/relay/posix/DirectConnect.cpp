#include "relay/DirectConnect.h"

#include <sys/socket.h>
#include <cerrno>

namespace relay {

bool beginConnect(asio::ip::tcp::socket::native_handle_type socket,
                  const asio::ip::tcp::endpoint& endpoint, asio::error_code& ec) {
    ec.clear();
    if (::connect(socket, endpoint.data(), static_cast<socklen_t>(endpoint.size())) == 0) {
        return false;
    }
    const int error = errno;
    // An interrupted connect goes on in the background, like one under way.
    if (error == EINPROGRESS || error == EINTR) {
        return true;
    }
    ec.assign(error, asio::error::get_system_category());
    return false;
}

asio::error_code connectOutcome(asio::ip::tcp::socket::native_handle_type socket) {
    int pending = 0;
    socklen_t size = sizeof(pending);
    if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &pending, &size) != 0) {
        pending = errno;
    }
    return {pending, asio::error::get_system_category()};
}

bool acceptedSocketsInheritNoDelay() {
#if defined(__linux__)
    return true;
#else
    return false;
#endif
}

}  // namespace relay
