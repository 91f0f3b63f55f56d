#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <cstdint>
#include <functional>
#include <memory>

#include "relay/Connection.h"
#include "relay/LineOptions.h"
#include "relay/ListenScope.h"

namespace relay {

// The listening socket of an open line and its accept loop. Each accepted client reads the
// line's target as it is at that moment. An accept error never ends the loop: after a pause
// it accepts again, while the connections already open go on being served.
class Listener : public std::enable_shared_from_this<Listener> {
  public:
    using Acceptor = asio::basic_socket_acceptor<asio::ip::tcp, IoPool::Executor>;

    Listener(IoPool& pool, std::function<Target()> currentTarget, Traffic traffic,
             std::shared_ptr<ConnectionSet> connections, LineOptions options);

    // Binds and starts accepting; throws LineError when the port cannot be had.
    void open(std::uint16_t port, ListenScope scope);
    std::uint16_t localPort() const { return m_localPort; }
    // The address it listens on: "127.0.0.1" or "0.0.0.0".
    const std::string& localAddress() const { return m_localAddress; }
    // Stops accepting and releases the port; returns once that is done. Not to be called
    // from one of the pool's threads.
    void close();

  private:
    void accept();
    void onAccepted(const asio::error_code& ec, Connection::Socket client);
    void acceptAfterPause();

    Acceptor m_acceptor;
    asio::basic_waitable_timer<std::chrono::steady_clock,
                               asio::wait_traits<std::chrono::steady_clock>, IoPool::Executor>
        m_retryTimer;
    IoPool& m_pool;
    std::function<Target()> m_currentTarget;
    Traffic m_traffic;
    std::shared_ptr<ConnectionSet> m_connections;
    LineOptions m_options;
    std::uint16_t m_localPort = 0;
    std::string m_localAddress;
    bool m_closed = false;
};

}  // namespace relay
