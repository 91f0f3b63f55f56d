#pragma once

#include <asio/ip/address.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "relay/ClientRecord.h"

namespace relay {

// Who uses the lines: one record per client address since the lines were opened, shared by
// every line given the registry, and the addresses blocked meanwhile. Only a new connection
// takes its lock (once, at accept); its bytes go to the record it holds (see ClientTally).
class ClientRegistry {
  public:
    using Clock = ClientRecord::Clock;

    // One address as the owner shows it.
    struct Figures {
        std::string address;
        std::uint32_t openConnections = 0;
        std::uint64_t bytesToday = 0;
        Clock::time_point lastSeen;
        bool blocked = false;
    };

    explicit ClientRegistry(std::function<Clock::time_point()> now = &Clock::now);

    // This computer's own addresses beside loopback: their clients are counted but never
    // told as a new device.
    void setOwnAddresses(std::vector<asio::ip::address_v4> addresses);
    // Called, on the thread that accepted it, for the first connection from an address that
    // is not this computer's own since the last clear; `line` is the number of the line it
    // came to. To be set before any line that uses the registry opens.
    void setOnNewClient(std::function<void(const std::string& address, int line)> onNewClient);

    // A new connection from `peer` to line `line`: its record, already counting the
    // connection as open, or none when the address is blocked.
    std::shared_ptr<ClientRecord> admit(const asio::ip::address& peer, int line);

    // Refuses `address` from now on (its open connections are for the lines to close).
    // Returns the address's record, none when it never connected.
    std::shared_ptr<ClientRecord> block(const std::string& address);
    void unblock(const std::string& address);
    bool isBlocked(const std::string& address) const;

    // Every address seen, in the order they first connected.
    std::vector<Figures> figures() const;
    // A new day: every address's bytes count from 0 again.
    void resetToday();
    // Forgets every address and every block: the lines start afresh.
    void clear();

  private:
    bool isOwn(const asio::ip::address& peer) const;

    const std::function<Clock::time_point()> m_now;
    mutable std::mutex m_mutex;
    std::function<void(const std::string&, int)> m_onNewClient;
    std::vector<asio::ip::address_v4> m_ownAddresses;
    std::unordered_map<std::string, std::shared_ptr<ClientRecord>> m_records;
    std::vector<std::shared_ptr<ClientRecord>> m_inOrder;
    std::unordered_set<std::string> m_blocked;
};

}  // namespace relay
