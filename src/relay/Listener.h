#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "relay/AcceptFailures.h"
#include "relay/ClientRegistry.h"
#include "relay/Connection.h"
#include "relay/LineOptions.h"
#include "relay/ListenScope.h"
#include "relay/LocalNetwork.h"
#include "relay/Refusals.h"

namespace relay {

// The listening side of an open line and its accept loops. Each accepted client reads the
// line's targets as they are at that moment. An accept error never ends a loop: after a pause it
// accepts again, while the connections already open go on being served.
//
// Where the system spreads the clients of one port over several listening sockets (Linux),
// every event loop of the pool listens on the port itself and serves the clients it accepts:
// a new connection never changes thread. Elsewhere one socket accepts and hands the clients
// to the loops in turn.
class Listener : public std::enable_shared_from_this<Listener> {
  public:
    using Acceptor = asio::basic_socket_acceptor<asio::ip::tcp, IoPool::Executor>;

    Listener(IoPool& pool, std::function<std::shared_ptr<const TargetSet>()> currentTargets,
             Traffic traffic, std::shared_ptr<ConnectionSet> connections, LineOptions options,
             std::shared_ptr<Refusals> refusals, std::shared_ptr<AcceptFailures> acceptFailures,
             std::shared_ptr<InputFaults> inputFaults, std::shared_ptr<InstanceChooser> chooser,
             std::shared_ptr<ClientRegistry> clients, int lineNumber);

    // Binds and starts accepting; throws LineError when the port cannot be had. Shared on
    // every IPv4 interface, it admits only clients of the local network (`ownSubnets`: those
    // of this machine's interfaces) and closes any other at once, noting it in the refusals;
    // with credentials set, it asks them of every client but this machine (127.0.0.1 and the
    // addresses of `ownSubnets`).
    void open(std::uint16_t port, ListenScope scope, const std::vector<Subnet>& ownSubnets = {});
    std::uint16_t localPort() const { return m_localPort; }
    // The address it listens on: "127.0.0.1" or "0.0.0.0".
    const std::string& localAddress() const { return m_localAddress; }
    // The first listening socket, for tests that read its options.
    // The first loop's listening socket, as the system names it (-1 before it is open).
    std::intptr_t nativeHandle() const { return m_nativeHandle; }
    // Stops accepting and releases the port; returns once that is done. Not to be called
    // from one of the pool's threads.
    void close();

  private:
    // One listening socket and its accept loop, run on the socket's own event loop.
    struct AcceptLoop {
        explicit AcceptLoop(const IoPool::Executor& executor)
            : acceptor(executor), retryTimer(executor) {}

        Acceptor acceptor;
        asio::basic_waitable_timer<std::chrono::steady_clock,
                                   asio::wait_traits<std::chrono::steady_clock>, IoPool::Executor>
            retryTimer;
        bool closed = false;
#if defined(_WIN32)
        // Where the client of the accept under way comes from.
        asio::ip::tcp::endpoint peer;
#endif
    };

    // Opens the socket, lets it reuse the address of lingering connections, and binds it;
    // `shared`: the port is shared with the other loops' sockets. Closes it on failure.
    static asio::error_code bindSocket(Acceptor& acceptor, const asio::ip::tcp::endpoint& endpoint,
                                       bool shared);
    // Binds as above and starts listening.
    static asio::error_code listen(Acceptor& acceptor, const asio::ip::tcp::endpoint& endpoint,
                                   bool shared);
    void accept(AcceptLoop& loop);
    void acceptWaiting(AcceptLoop& loop);
    // False when the loop has to wait before accepting again.
    bool onAccepted(AcceptLoop& loop, const asio::error_code& ec, Connection::Socket client,
                    const asio::ip::tcp::endpoint& peer);
    void acceptAfterPause(AcceptLoop& loop);
    // What a client at `peer` must show: nothing for this machine or a line not shared.
    std::shared_ptr<const LineCredentials::Expected> credentialsFor(
        const asio::ip::address& peer) const;

    IoPool& m_pool;
    std::function<std::shared_ptr<const TargetSet>()> m_currentTargets;
    Traffic m_traffic;
    std::shared_ptr<ConnectionSet> m_connections;
    LineOptions m_options;
    std::shared_ptr<Refusals> m_refusals;
    std::shared_ptr<AcceptFailures> m_acceptFailures;
    std::shared_ptr<InputFaults> m_inputFaults;
    std::shared_ptr<InstanceChooser> m_chooser;
    // Every admitted client is noted here, by address; a blocked one is closed at accept.
    std::shared_ptr<ClientRegistry> m_clients;
    int m_lineNumber;
    // Set before the accept loops start and never changed: read by them without a lock.
    std::optional<LocalNetwork> m_admitted;
    // This machine's own addresses, which a shared line never asks for credentials.
    std::vector<asio::ip::address_v4> m_ownAddresses;
    std::vector<std::unique_ptr<AcceptLoop>> m_loops;
    // Every loop listens on the port and keeps the clients it accepts.
    bool m_shared = false;
    std::uint16_t m_localPort = 0;
    std::string m_localAddress;
    std::intptr_t m_nativeHandle = -1;
};

}  // namespace relay
