/*
 * Connections from one address share one record, found through a map; a list of the same records
 * keeps the order of first connection. Both change together under m_mutex. A block is held twice:
 * in a set that admit consults, and as a flag that holders of the record can read without the
 * lock.
 */
#include "relay/ClientRegistry.h"

#include <algorithm>
#include <utility>

namespace relay {

ClientRegistry::ClientRegistry(std::function<Clock::time_point()> now) : m_now(std::move(now)) {}

void ClientRegistry::setOwnAddresses(std::vector<asio::ip::address_v4> addresses) {
    std::lock_guard lock(m_mutex);
    m_ownAddresses = std::move(addresses);
}

void ClientRegistry::setOnNewClient(
    std::function<void(const std::string& address, int line)> onNewClient) {
    std::lock_guard lock(m_mutex);
    m_onNewClient = std::move(onNewClient);
}

// Reads m_ownAddresses without locking: the caller must hold m_mutex, as admit does.
bool ClientRegistry::isOwn(const asio::ip::address& peer) const {
    if (peer.is_loopback()) {
        return true;
    }
    return peer.is_v4() && std::find(m_ownAddresses.begin(), m_ownAddresses.end(), peer.to_v4()) !=
                               m_ownAddresses.end();
}

std::shared_ptr<ClientRecord> ClientRegistry::admit(const asio::ip::address& peer, int line) {
    std::string address = peer.to_string();
    std::shared_ptr<ClientRecord> record;
    std::function<void(const std::string&, int)> tell;
    {
        std::lock_guard lock(m_mutex);
        if (m_blocked.contains(address)) {
            return nullptr;
        }
        auto found = m_records.find(address);
        if (found == m_records.end()) {
            const bool own = isOwn(peer);
            record = std::make_shared<ClientRecord>(address, own, m_now);
            m_records.emplace(address, record);
            m_inOrder.push_back(record);
            if (!own) {
                // Copied under the lock, so that setOnNewClient can replace the member while this
                // copy runs.
                tell = m_onNewClient;
            }
        } else {
            record = found->second;
        }
        // Must be matched by one closed() on the record, which ClientTally's destructor makes.
        record->opened();
    }
    // Told outside the lock: the owner may read the figures from its callback.
    if (tell) {
        tell(address, line);
    }
    return record;
}

std::shared_ptr<ClientRecord> ClientRegistry::block(const std::string& address) {
    std::lock_guard lock(m_mutex);
    // Entered even for an address without a record, so that its first connection is refused too.
    m_blocked.insert(address);
    const auto found = m_records.find(address);
    if (found == m_records.end()) {
        return nullptr;
    }
    found->second->setBlocked(true);
    return found->second;
}

void ClientRegistry::unblock(const std::string& address) {
    std::lock_guard lock(m_mutex);
    m_blocked.erase(address);
    if (const auto found = m_records.find(address); found != m_records.end()) {
        found->second->setBlocked(false);
    }
}

bool ClientRegistry::isBlocked(const std::string& address) const {
    std::lock_guard lock(m_mutex);
    return m_blocked.contains(address);
}

std::vector<ClientRegistry::Figures> ClientRegistry::figures() const {
    std::lock_guard lock(m_mutex);
    std::vector<Figures> result;
    result.reserve(m_inOrder.size());
    for (const auto& record : m_inOrder) {
        // The lock holds the list and the blocks still, but not the counters: connections go on
        // changing them during the loop.
        result.push_back({record->address(), record->openConnections(), record->bytesToday(),
                          record->lastSeen(), m_blocked.contains(record->address())});
    }
    return result;
}

// Bytes a ClientTally has not flushed yet, from up to 15 blocks, count towards the new day.
void ClientRegistry::resetToday() {
    std::lock_guard lock(m_mutex);
    for (const auto& record : m_inOrder) {
        record->resetToday();
    }
}

// Open connections keep their old records alive, but figures no longer shows them; the address's
// next connection gets a new record.
void ClientRegistry::clear() {
    std::lock_guard lock(m_mutex);
    m_records.clear();
    m_inOrder.clear();
    m_blocked.clear();
}

}  // namespace relay
