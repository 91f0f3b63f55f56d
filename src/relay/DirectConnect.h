#pragma once

#include <asio/error_code.hpp>
#include <asio/ip/tcp.hpp>
#include <utility>

namespace relay {

#if !defined(_WIN32)

// Starts connecting the open, non-blocking `socket` to `endpoint` with a single system call.
// True: the connection is under way; wait until the socket is writable, then read its outcome
// with `connectOutcome`. False: it is already decided; `ec` holds the failure, or nothing when
// the connection was made at once.
bool beginConnect(asio::ip::tcp::socket::native_handle_type socket,
                  const asio::ip::tcp::endpoint& endpoint, asio::error_code& ec);

// The outcome of a connect started by `beginConnect`, once its socket has become writable:
// the socket's pending error, if any.
asio::error_code connectOutcome(asio::ip::tcp::socket::native_handle_type socket);

// Whether a connect started by `beginConnect` is already decided, without waiting; if so,
// `ec` holds its outcome. To a local target (the usual case) the handshake is done by the
// time the connect call returns, and asking here spares a turn of the event loop. It also
// keeps the loop from watching the socket for writability, which it would otherwise go on
// doing for the connection's whole life and wake up for after every answer.
bool connectDecided(asio::ip::tcp::socket::native_handle_type socket, asio::error_code& ec);

#endif

// Connects the open, non-blocking `socket` to `endpoint`; `onDone(error)` runs on the
// socket's loop when it is decided, or at once when the system decides straight away.
//
// On POSIX systems the connect is made directly: once the socket is writable, Asio's own
// connect asks the system twice for the outcome where once is enough, and on the path of
// every new connection that one call is worth saving. Windows reports a failed connect as an
// exception rather than as writability, so there Asio's connect, which watches for both, is used.
template <typename Socket, typename Handler>
void connectSocket(Socket& socket, const asio::ip::tcp::endpoint& endpoint, Handler onDone) {
#if defined(_WIN32)
    socket.async_connect(endpoint, std::move(onDone));
#else
    asio::error_code ec;
    if (!beginConnect(socket.native_handle(), endpoint, ec) ||
        connectDecided(socket.native_handle(), ec)) {
        onDone(ec);
        return;
    }
    socket.async_wait(asio::socket_base::wait_write,
                      [&socket, onDone = std::move(onDone)](const asio::error_code& error) mutable {
                          onDone(error ? error : connectOutcome(socket.native_handle()));
                      });
#endif
}

// Whether a socket accepted by a listener with TCP_NODELAY set has it set too, so that it
// need not be set once more for each client.
bool acceptedSocketsInheritNoDelay();

}  // namespace relay
