#include "relay/Listener.h"

#include <asio/post.hpp>
#include <future>
#include <utility>

#include "relay/ChildProcesses.h"
#include "relay/DirectConnect.h"
#include "relay/ExclusivePort.h"
#include "relay/LineError.h"

#if defined(__linux__)
#include <sys/socket.h>
#endif

namespace relay {

namespace {

// Clients taken from the backlog in one turn before the loop serves its connections.
constexpr int kAcceptsPerTurn = 32;

// Whether several sockets can listen on one port and the system spreads its clients over
// them; where it can, each loop of the pool listens itself.
constexpr bool kSharedPorts =
#if defined(__linux__) && defined(SO_REUSEPORT)
    true;
#else
    false;
#endif

}  // namespace

Listener::Listener(IoPool& pool, std::function<std::shared_ptr<const TargetSet>()> currentTargets,
                   Traffic traffic, std::shared_ptr<ConnectionSet> connections, LineOptions options,
                   std::shared_ptr<Refusals> refusals,
                   std::shared_ptr<AcceptFailures> acceptFailures,
                   std::shared_ptr<InputFaults> inputFaults,
                   std::shared_ptr<InstanceChooser> chooser,
                   std::shared_ptr<ClientRegistry> clients, int lineNumber)
    : m_pool(pool),
      m_currentTargets(std::move(currentTargets)),
      m_traffic(traffic),
      m_connections(std::move(connections)),
      m_options(std::move(options)),
      m_refusals(std::move(refusals)),
      m_acceptFailures(std::move(acceptFailures)),
      m_inputFaults(std::move(inputFaults)),
      m_chooser(std::move(chooser)),
      m_clients(std::move(clients)),
      m_lineNumber(lineNumber) {}

asio::error_code Listener::bindSocket(Acceptor& acceptor, const asio::ip::tcp::endpoint& endpoint,
                                      bool shared) {
    asio::error_code ec;
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) {
        keepFromChildProcesses(acceptor.native_handle());
    }
#if !defined(_WIN32)
    if (!ec) {
        // Lets the line listen again at once after a close, while closed connections of the
        // port linger; on POSIX systems it never lets two listeners share the port. (On
        // Windows the same option would let another program take a port in use, and
        // lingering connections do not block a new listener there anyway.)
        acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    }
#endif
#if defined(__linux__) && defined(SO_REUSEPORT)
    if (!ec && shared) {
        const int on = 1;
        if (::setsockopt(acceptor.native_handle(), SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0) {
            ec.assign(errno, asio::error::get_system_category());
        }
    }
#else
    (void)shared;
#endif
    if (!ec) {
        // No other program may bind the port beside the line and take its clients.
        ec = claimPortExclusively(acceptor.native_handle());
    }
    if (!ec) {
        acceptor.bind(endpoint, ec);
    }
    if (ec) {
        asio::error_code ignored;
        acceptor.close(ignored);
    }
    return ec;
}

asio::error_code Listener::listen(Acceptor& acceptor, const asio::ip::tcp::endpoint& endpoint,
                                  bool shared) {
    asio::error_code ec = bindSocket(acceptor, endpoint, shared);
    if (!ec && acceptedSocketsInheritNoDelay()) {
        // Set once here, it reaches every client accepted from this socket.
        acceptor.set_option(asio::ip::tcp::no_delay(true), ec);
    }
    if (!ec) {
        acceptor.listen(asio::socket_base::max_listen_connections, ec);
    }
#if !defined(_WIN32)
    if (!ec) {
        // Accepting goes on until the backlog is empty; an empty one answers at once.
        acceptor.non_blocking(true, ec);
    }
#endif
    if (ec) {
        asio::error_code ignored;
        acceptor.close(ignored);
    }
    return ec;
}

void Listener::open(std::uint16_t port, ListenScope scope, const std::vector<Subnet>& ownSubnets) {
    if (scope == ListenScope::AnyIPv4) {
        m_admitted.emplace(ownSubnets);
        m_ownAddresses.push_back(asio::ip::address_v4::loopback());
        for (const Subnet& subnet : ownSubnets) {
            m_ownAddresses.push_back(subnet.address);
        }
    }
    const asio::ip::address address = scope == ListenScope::Loopback
                                          ? asio::ip::address(asio::ip::address_v4::loopback())
                                          : asio::ip::address(asio::ip::address_v4::any());
    asio::ip::tcp::endpoint endpoint(address, port);
    m_shared = kSharedPorts && m_pool.size() > 1;
    asio::error_code ec;
    if (m_shared) {
        // A port shared between sockets can be joined by any other program of the same user
        // that asks to share it too; a socket that does not ask is refused while the line
        // listens. So the port is first bound by such a socket: it fails when another
        // program holds the port, shared or not, and finds a free port when none is given.
        Acceptor probe(m_pool.executor());
        ec = bindSocket(probe, endpoint, false);
        if (!ec) {
            endpoint.port(probe.local_endpoint().port());
        }
    }
    const std::size_t count = m_shared ? m_pool.size() : 1;
    for (std::size_t i = 0; i < count && !ec; ++i) {
        m_loops.push_back(std::make_unique<AcceptLoop>(m_pool.executor(i)));
        ec = listen(m_loops.back()->acceptor, endpoint, m_shared);
    }
    if (ec) {
        m_loops.clear();
        if (portHeldElsewhere(ec)) {
            throw LineError(LineError::Reason::PortInUse, {});
        }
        throw LineError(LineError::Reason::System, ec.message());
    }
    m_localPort = m_loops.front()->acceptor.local_endpoint().port();
    m_localAddress = m_loops.front()->acceptor.local_endpoint().address().to_string();
    // A socket is an integer on POSIX and a SOCKET (an unsigned pointer-sized handle) on
    // Windows, whose Asio wrapper converts to it.
    const asio::detail::socket_type handle = m_loops.front()->acceptor.native_handle();
    m_nativeHandle = static_cast<std::intptr_t>(handle);
    for (auto& loop : m_loops) {
        asio::post(loop->acceptor.get_executor(),
                   [self = shared_from_this(), &loop = *loop] { self->accept(loop); });
    }
}

void Listener::close() {
    std::vector<std::future<void>> closed;
    for (auto& loop : m_loops) {
        auto done = std::make_shared<std::promise<void>>();
        closed.push_back(done->get_future());
        asio::post(loop->acceptor.get_executor(), [&loop = *loop, done] {
            loop.closed = true;
            asio::error_code ignored;
            loop.acceptor.close(ignored);
            loop.retryTimer.cancel();
            done->set_value();
        });
    }
    for (auto& future : closed) {
        future.wait();
    }
}

void Listener::accept(AcceptLoop& loop) {
    if (loop.closed) {
        return;
    }
#if defined(_WIN32)
    // Completion-based: the system accepts, then the handler runs.
    loop.acceptor.async_accept(
        m_pool.nextExecutor(), loop.peer,
        [self = shared_from_this(), &loop](const asio::error_code& ec, Connection::Socket client) {
            if (self->onAccepted(loop, ec, std::move(client), loop.peer) && !loop.closed) {
                self->accept(loop);
            }
        });
#else
    // Readiness-based: once clients wait, they are taken from the backlog in one go.
    loop.acceptor.async_wait(asio::socket_base::wait_read,
                             [self = shared_from_this(), &loop](const asio::error_code& ec) {
                                 if (loop.closed) {
                                     return;
                                 }
                                 if (ec) {
                                     self->acceptAfterPause(loop);
                                     return;
                                 }
                                 self->acceptWaiting(loop);
                             });
#endif
}

void Listener::acceptWaiting(AcceptLoop& loop) {
    for (int turn = 0; turn < kAcceptsPerTurn; ++turn) {
        asio::error_code ec;
        // The client's address comes with the accept itself: a line open to the local
        // network admits by it, and every line notes who uses it.
        asio::ip::tcp::endpoint peer;
        Connection::Socket client(m_shared ? loop.acceptor.get_executor() : m_pool.nextExecutor());
        loop.acceptor.accept(client, peer, ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again) {
            accept(loop);
            return;
        }
        if (!onAccepted(loop, ec, std::move(client), peer)) {
            return;
        }
    }
    // More may wait: the loop's other work comes first, then this goes on.
    asio::post(loop.acceptor.get_executor(), [self = shared_from_this(), &loop] {
        if (!loop.closed) {
            self->acceptWaiting(loop);
        }
    });
}

bool Listener::onAccepted(AcceptLoop& loop, const asio::error_code& ec, Connection::Socket client,
                          const asio::ip::tcp::endpoint& peer) {
    if (loop.closed) {
        return false;
    }
    if (ec == asio::error::connection_aborted) {
        // The client gave up before it was accepted; nothing to wait for.
        return true;
    }
    if (ec) {
        // Out of descriptors or memory, or another failure of the system: the backlog keeps
        // waiting clients meanwhile.
        if (m_options.onAcceptFailure && m_acceptFailures->note()) {
            m_options.onAcceptFailure(AcceptFailure::from(ec));
        }
        acceptAfterPause(loop);
        return false;
    }
    if (m_admitted && !m_admitted->admits(peer.address())) {
        // Not from the local network: closed before anything is connected or counted (and
        // noted first, so that the note is there by the time the client sees its end).
        if (m_refusals->note(peer.address()) && m_options.onRefusal) {
            m_options.onRefusal();
        }
        asio::error_code ignored;
        client.close(ignored);
        return true;
    }
    keepFromChildProcesses(client.native_handle());
    std::shared_ptr<const TargetSet> targets = m_currentTargets();
    if (!targets->isSet()) {
        // No target yet: the client is closed at once, and nothing is counted.
        asio::error_code ignored;
        client.close(ignored);
        return true;
    }
    std::shared_ptr<ClientRecord> record = m_clients->admit(peer.address(), m_lineNumber);
    if (!record) {
        // Blocked by the user: closed before anything is connected or counted.
        asio::error_code ignored;
        client.close(ignored);
        return true;
    }
    auto connection = std::make_shared<Connection>(std::move(client), m_traffic, m_connections,
                                                   m_options.zeroCopy, m_chooser,
                                                   credentialsFor(peer.address()), m_inputFaults);
    connection->attachClient(record);
    const std::weak_ptr<Connection> started = connection;
    if (targets->balances()) {
        Connection::startBalanced(std::move(connection), std::move(targets),
                                  m_options.firstRequestWait);
    } else {
        Connection::start(std::move(connection), targets->targets.front(),
                          m_options.firstRequestWait);
    }
    // A block that came between the admission and the connection's registration with its
    // line found nothing to close: the connection closes itself now.
    if (record->blocked()) {
        if (auto alive = started.lock()) {
            Connection::abortLater(std::move(alive));
        }
    }
    return true;
}

std::shared_ptr<const LineCredentials::Expected> Listener::credentialsFor(
    const asio::ip::address& peer) const {
    if (!m_admitted || !m_options.credentials) {
        return nullptr;
    }
    if (peer.is_v4()) {
        for (const asio::ip::address_v4& own : m_ownAddresses) {
            if (peer.to_v4() == own) {
                return nullptr;
            }
        }
    }
    return m_options.credentials->expected();
}

void Listener::acceptAfterPause(AcceptLoop& loop) {
    loop.retryTimer.expires_after(m_options.acceptRetryDelay);
    loop.retryTimer.async_wait([self = shared_from_this(), &loop](const asio::error_code& ec) {
        if (!ec) {
            self->accept(loop);
        }
    });
}

}  // namespace relay
