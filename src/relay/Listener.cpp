#include "relay/Listener.h"

#include <asio/post.hpp>
#include <future>
#include <utility>

#include "relay/DirectConnect.h"
#include "relay/LineError.h"

namespace relay {

Listener::Listener(IoPool& pool, std::function<Target()> currentTarget, Traffic traffic,
                   std::shared_ptr<ConnectionSet> connections, LineOptions options)
    : m_acceptor(pool.executor()),
      m_retryTimer(pool.executor()),
      m_pool(pool),
      m_currentTarget(std::move(currentTarget)),
      m_traffic(traffic),
      m_connections(std::move(connections)),
      m_options(options) {}

void Listener::open(std::uint16_t port, ListenScope scope) {
    const asio::ip::address address = scope == ListenScope::Loopback
                                          ? asio::ip::address(asio::ip::address_v4::loopback())
                                          : asio::ip::address(asio::ip::address_v4::any());
    const asio::ip::tcp::endpoint endpoint(address, port);
    asio::error_code ec;
    m_acceptor.open(endpoint.protocol(), ec);
#if !defined(_WIN32)
    if (!ec) {
        // Lets the line listen again at once after a close, while closed connections of the
        // port linger; on POSIX systems it never lets two listeners share the port. (On
        // Windows the same option would let another program take a port in use, and
        // lingering connections do not block a new listener there anyway.)
        m_acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    }
#endif
    if (!ec && acceptedSocketsInheritNoDelay()) {
        // Set once here, it reaches every client accepted from this socket.
        m_acceptor.set_option(asio::ip::tcp::no_delay(true), ec);
    }
    if (!ec) {
        m_acceptor.bind(endpoint, ec);
    }
    if (!ec) {
        m_acceptor.listen(asio::socket_base::max_listen_connections, ec);
    }
    if (ec == asio::error::address_in_use) {
        throw LineError("Could not bind socket. Address and port are already in use.");
    }
    if (ec) {
        throw LineError("Could not bind socket. " + ec.message() + ".");
    }
    m_localPort = m_acceptor.local_endpoint().port();
    m_localAddress = m_acceptor.local_endpoint().address().to_string();
    asio::post(m_acceptor.get_executor(), [self = shared_from_this()] { self->accept(); });
}

void Listener::close() {
    std::promise<void> closed;
    asio::post(m_acceptor.get_executor(), [this, &closed] {
        m_closed = true;
        asio::error_code ignored;
        m_acceptor.close(ignored);
        m_retryTimer.cancel();
        closed.set_value();
    });
    closed.get_future().wait();
}

void Listener::accept() {
    if (m_closed) {
        return;
    }
    m_acceptor.async_accept(
        m_pool.nextExecutor(),
        [self = shared_from_this()](const asio::error_code& ec, Connection::Socket client) {
            self->onAccepted(ec, std::move(client));
        });
}

void Listener::onAccepted(const asio::error_code& ec, Connection::Socket client) {
    if (m_closed) {
        return;
    }
    if (ec == asio::error::connection_aborted) {
        // The client gave up before it was accepted; nothing to wait for.
        accept();
        return;
    }
    if (ec) {
        // Out of descriptors or memory, or another failure of the system: the backlog keeps
        // waiting clients meanwhile.
        acceptAfterPause();
        return;
    }
    Target target = m_currentTarget();
    if (!target.isSet()) {
        // No target yet: the client is closed at once, and nothing is counted.
        asio::error_code ignored;
        client.close(ignored);
    } else {
        auto connection = std::make_shared<Connection>(std::move(client), m_traffic, m_connections,
                                                       m_options.zeroCopy);
        Connection::start(std::move(connection), std::move(target));
    }
    accept();
}

void Listener::acceptAfterPause() {
    m_retryTimer.expires_after(m_options.acceptRetryDelay);
    m_retryTimer.async_wait([self = shared_from_this()](const asio::error_code& ec) {
        if (!ec) {
            self->accept();
        }
    });
}

}  // namespace relay
