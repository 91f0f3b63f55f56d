#pragma once

#include <asio/error_code.hpp>
#include <asio/ip/tcp.hpp>
#include <cstddef>
#include <utility>

namespace relay {

#if !defined(_WIN32)

// Starts connecting the open, non-blocking `socket` to `endpoint` with a single system call.
// True: the connection is under way; wait until the socket is writable, then read its outcome
// with `connectOutcome`. False: it is already decided; `ec` holds the failure, or nothing when
// the connection was made at once.
bool beginConnect(asio::ip::tcp::socket::native_handle_type socket,
                  const asio::ip::tcp::endpoint& endpoint, asio::error_code& ec);

// The socket's pending error (SO_ERROR) as a socket option, for `get_option`.
class PendingSocketError {
  public:
    template <typename Protocol>
    int level(const Protocol&) const {
        return SOL_SOCKET;
    }
    template <typename Protocol>
    int name(const Protocol&) const {
        return SO_ERROR;
    }
    template <typename Protocol>
    int* data(const Protocol&) {
        return &m_value;
    }
    template <typename Protocol>
    std::size_t size(const Protocol&) const {
        return sizeof(m_value);
    }
    template <typename Protocol>
    void resize(const Protocol&, std::size_t) {}

    int value() const { return m_value; }

  private:
    int m_value = 0;
};

// The outcome of a connect started by `beginConnect`, once its socket has become writable.
template <typename Socket>
asio::error_code connectOutcome(Socket& socket) {
    PendingSocketError pending;
    asio::error_code ec;
    socket.get_option(pending, ec);
    if (!ec && pending.value() != 0) {
        ec.assign(pending.value(), asio::error::get_system_category());
    }
    return ec;
}

#endif

// Connects the open, non-blocking `socket` to `endpoint`; `onDone(error)` runs on the
// socket's loop when it is decided, or at once when the system decides straight away.
//
// On POSIX systems the connect is made directly: Asio's own connect, once the socket is
// writable, asks the system twice more, and on the path of every new connection that one
// call is worth saving. Windows reports a failed connect as an exception rather than as
// writability, so there Asio's connect, which watches for both, is used.
template <typename Socket, typename Handler>
void connectSocket(Socket& socket, const asio::ip::tcp::endpoint& endpoint, Handler onDone) {
#if defined(_WIN32)
    socket.async_connect(endpoint, std::move(onDone));
#else
    asio::error_code ec;
    if (!beginConnect(socket.native_handle(), endpoint, ec)) {
        onDone(ec);
        return;
    }
    socket.async_wait(asio::socket_base::wait_write,
                      [&socket, onDone = std::move(onDone)](const asio::error_code& error) mutable {
                          onDone(error ? error : connectOutcome(socket));
                      });
#endif
}

// Whether a socket accepted by a listener with TCP_NODELAY set has it set too, so that it
// need not be set once more for each client.
bool acceptedSocketsInheritNoDelay();

}  // namespace relay
