#include "relay/Line.h"

#include <utility>

#include "relay/AcceptFailures.h"
#include "relay/ConnectionSet.h"
#include "relay/Listener.h"
#include "relay/Refusals.h"

namespace relay {

Line::Line(IoPool& pool, LineCounters& counters, std::atomic<std::uint64_t>& totalBytes,
           LineOptions options, std::shared_ptr<InstanceChooser> chooser,
           std::shared_ptr<ClientRegistry> clients, int number)
    : m_pool(pool),
      m_counters(counters),
      m_totalBytes(totalBytes),
      m_options(std::move(options)),
      m_targets(std::make_shared<const TargetSet>()),
      m_chooser(chooser ? std::move(chooser) : std::make_shared<InstanceChooser>()),
      m_clients(clients ? clients : std::make_shared<ClientRegistry>()),
      m_ownClients(!clients),
      m_number(number),
      m_connections(std::make_shared<ConnectionSet>()),
      m_refusals(std::make_shared<Refusals>()),
      m_inputFaults(std::make_shared<InputFaults>(m_options.onInputFault, m_options.clock)),
      m_acceptFailures(std::make_shared<AcceptFailures>(m_options.clock)) {}

Line::~Line() {
    close();
}

void Line::open(std::uint16_t port, ListenScope scope, const std::vector<Subnet>& ownSubnets) {
    if (m_listener) {
        return;
    }
    if (m_ownClients) {
        m_clients->clear();
    }
    // The pool's threads run while some line is open.
    m_pool.acquire();
    try {
        auto listener = std::make_shared<Listener>(
            m_pool, [this] { return targets(); },
            Traffic{m_counters.upBytes, m_counters.downBytes, m_totalBytes}, m_connections,
            m_options, m_refusals, m_acceptFailures, m_inputFaults, m_chooser, m_clients, m_number);
        listener->open(port, scope, ownSubnets);
        m_listener = std::move(listener);
    } catch (...) {
        m_pool.release();
        throw;
    }
}

void Line::close() {
    if (!m_listener) {
        return;
    }
    // First no new client, then none of the open ones.
    m_listener->close();
    m_listener.reset();
    m_connections->abortAll();
    // Waits before the release, which may join the pool's threads.
    m_connections->waitUntilEmpty();
    m_pool.release();
}

std::uint16_t Line::localPort() const {
    return m_listener ? m_listener->localPort() : 0;
}

std::intptr_t Line::listeningSocket() const {
    return m_listener ? m_listener->nativeHandle() : -1;
}

std::string Line::localAddress() const {
    return m_listener ? m_listener->localAddress() : std::string();
}

void Line::setTarget(std::string host, std::uint16_t port, std::shared_ptr<ProxyHealth> health) {
    Target target;
    target.host = std::move(host);
    target.port = port;
    target.health = std::move(health);
    setTarget(std::move(target));
}

void Line::setTarget(Target target) {
    auto set = std::make_shared<TargetSet>();
    set->targets.push_back(std::move(target));
    std::lock_guard lock(m_targetMutex);
    m_targets = std::move(set);
}

void Line::serveAll(std::vector<Target> targets, Spread spread) {
    auto set = std::make_shared<TargetSet>();
    set->targets = std::move(targets);
    set->spread = spread;
    std::lock_guard lock(m_targetMutex);
    m_targets = std::move(set);
}

Target Line::target() const {
    const std::shared_ptr<const TargetSet> set = targets();
    return set->targets.empty() ? Target() : set->targets.front();
}

std::shared_ptr<const TargetSet> Line::targets() const {
    std::lock_guard lock(m_targetMutex);
    return m_targets;
}

std::size_t Line::connectionCount() const {
    return m_connections->size();
}

void Line::block(const std::string& address) {
    // First refused, then closed: a connection admitted meanwhile sees the block itself.
    m_clients->block(address);
    m_connections->abortFrom(address);
}

void Line::unblock(const std::string& address) {
    m_clients->unblock(address);
}

std::vector<std::string> Line::takeRefusals() {
    return m_refusals->take();
}

std::vector<InputFaults::Note> Line::takeInputFaults() {
    return m_inputFaults->take();
}

}  // namespace relay
