#include "relay/Line.h"

#include <utility>

#include "relay/AcceptFailures.h"
#include "relay/ConnectionSet.h"
#include "relay/Listener.h"
#include "relay/Refusals.h"

namespace relay {

Line::Line(IoPool& pool, LineCounters& counters, std::atomic<std::uint64_t>& totalBytes,
           LineOptions options)
    : m_pool(pool),
      m_counters(counters),
      m_totalBytes(totalBytes),
      m_options(std::move(options)),
      m_connections(std::make_shared<ConnectionSet>()),
      m_refusals(std::make_shared<Refusals>()),
      m_acceptFailures(std::make_shared<AcceptFailures>(m_options.clock)) {}

Line::~Line() {
    close();
}

void Line::open(std::uint16_t port, ListenScope scope, const std::vector<Subnet>& ownSubnets) {
    if (m_listener) {
        return;
    }
    // The pool's threads run while some line is open.
    m_pool.acquire();
    try {
        auto listener = std::make_shared<Listener>(
            m_pool, [this] { return target(); },
            Traffic{m_counters.upBytes, m_counters.downBytes, m_totalBytes}, m_connections,
            m_options, m_refusals, m_acceptFailures);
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
    std::lock_guard lock(m_targetMutex);
    m_target = Target{std::move(host), port, std::move(health)};
}

Target Line::target() const {
    std::lock_guard lock(m_targetMutex);
    return m_target;
}

std::size_t Line::connectionCount() const {
    return m_connections->size();
}

std::vector<std::string> Line::takeRefusals() {
    return m_refusals->take();
}

}  // namespace relay
