#include "relay/ConnectionSet.h"

#include "relay/Connection.h"

namespace relay {

void ConnectionSet::add(Connection& connection) {
    std::lock_guard lock(m_mutex);
    m_connections.insert(&connection);
}

void ConnectionSet::remove(Connection& connection) {
    std::lock_guard lock(m_mutex);
    m_connections.erase(&connection);
    if (m_connections.empty()) {
        // Wakes waitUntilEmpty, which rechecks the set after this lock is released.
        m_emptied.notify_all();
    }
}

void ConnectionSet::abortAll() {
    std::lock_guard lock(m_mutex);
    for (Connection* connection : m_connections) {
        // A connection that is already being destroyed removes itself on its own.
        if (auto alive = connection->weak_from_this().lock()) {
            // m_mutex is held and not recursive, so this call must not reach remove on the same
            // thread.
            Connection::abortLater(std::move(alive));
        }
    }
}

void ConnectionSet::abortFrom(const std::string& address) {
    std::lock_guard lock(m_mutex);
    for (Connection* connection : m_connections) {
        const ClientRecord* client = connection->clientRecord();
        if (client == nullptr || client->address() != address) {
            continue;
        }
        if (auto alive = connection->weak_from_this().lock()) {
            Connection::abortLater(std::move(alive));
        }
    }
}

void ConnectionSet::waitUntilEmpty() {
    std::unique_lock lock(m_mutex);
    m_emptied.wait(lock, [this] { return m_connections.empty(); });
}

std::size_t ConnectionSet::size() const {
    std::lock_guard lock(m_mutex);
    return m_connections.size();
}

}  // namespace relay
