#include "relay/DirectConnect.h"

#include <poll.h>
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

bool connectDecided(asio::ip::tcp::socket::native_handle_type socket, asio::error_code& ec) {
    pollfd entry{socket, POLLOUT, 0};
    const int ready = ::poll(&entry, 1, 0);
    if (ready <= 0) {
        return false;  // Still under way (or poll itself failed): wait for it.
    }
    ec = (entry.revents & (POLLERR | POLLHUP)) != 0 ? connectOutcome(socket) : asio::error_code();
    if ((entry.revents & (POLLERR | POLLHUP)) != 0 && !ec) {
        // Hung up without a pending error: the connection is unusable all the same.
        ec = asio::error::connection_refused;
    }
    return true;
}

bool acceptedSocketsInheritNoDelay() {
#if defined(__linux__)
    return true;
#else
    return false;
#endif
}

}  // namespace relay
