#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace relay {

// What the lines know of one client address since they were opened: its open connections,
// the bytes it moved today (both ways) and when it was last seen. Every connection of the
// address holds the record; each field is one atomic step, so no connection waits for
// another.
class ClientRecord {
  public:
    using Clock = std::chrono::system_clock;

    ClientRecord(std::string address, bool own, std::function<Clock::time_point()> now)
        : m_address(std::move(address)), m_own(own), m_now(std::move(now)) {
        touch();
    }

    const std::string& address() const { return m_address; }
    // This computer's own address (loopback or one of its interfaces).
    bool own() const { return m_own; }

    std::uint32_t openConnections() const { return m_open.load(std::memory_order_relaxed); }
    std::uint64_t bytesToday() const { return m_bytesToday.load(std::memory_order_relaxed); }
    Clock::time_point lastSeen() const {
        return Clock::time_point(Clock::duration(m_lastSeen.load(std::memory_order_relaxed)));
    }
    // Set by a block, before the address's connections are closed, so that a connection
    // admitted just before the block sees it once it is registered.
    bool blocked() const { return m_blocked.load(std::memory_order_acquire); }

    void opened() {
        m_open.fetch_add(1, std::memory_order_relaxed);
        touch();
    }
    void closed() {
        m_open.fetch_sub(1, std::memory_order_relaxed);
        touch();
    }
    void addBytes(std::uint64_t bytes) {
        m_bytesToday.fetch_add(bytes, std::memory_order_relaxed);
        touch();
    }
    void resetToday() { m_bytesToday.store(0, std::memory_order_relaxed); }
    void setBlocked(bool blocked) { m_blocked.store(blocked, std::memory_order_release); }

  private:
    void touch() {
        m_lastSeen.store(m_now().time_since_epoch().count(), std::memory_order_relaxed);
    }

    const std::string m_address;
    const bool m_own;
    const std::function<Clock::time_point()> m_now;
    std::atomic<std::uint32_t> m_open{0};
    std::atomic<std::uint64_t> m_bytesToday{0};
    std::atomic<Clock::rep> m_lastSeen{0};
    std::atomic<bool> m_blocked{false};
};

}  // namespace relay
