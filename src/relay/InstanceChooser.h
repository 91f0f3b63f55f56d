#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace relay {

// Which instance a new connection of a balancing line goes to, over every line that shares
// the chooser: the open connections of each instance (on every line, balancing or not), and
// the site memory, which keeps each website on the instance it was given.
//
// A new site, and every connection of a line that spreads connection by connection, goes to
// the offered instance with the fewest open connections (ties: the lowest number). A site
// stays on its instance while it has connections open and for the site memory after its last
// one ended, as long as that instance is offered; once it is not (it was lost), the site is
// given anew at its next connection, and only such sites move.
//
// Called from the relay threads at each new and each ended connection, never per block.
class InstanceChooser {
  public:
    using Clock = std::chrono::steady_clock;
    // Instance numbers counted: 1 to this.
    static constexpr int kMaxInstance = 16;
    // Sites remembered at most; beyond that a new site is spread as a connection is, and
    // kept nowhere, so that a client naming endless sites cannot grow the memory.
    static constexpr std::size_t kMaxSites = 65536;

    explicit InstanceChooser(std::function<Clock::time_point()> clock = &Clock::now);

    // How long a site stays on its instance after its last connection ended.
    void setSiteMemory(std::chrono::seconds memory);

    // What a chosen connection carries to `closed`, so that its site is told when it ends.
    struct Ticket {
        int instance = 0;
        std::string site;
        std::uint64_t entry = 0;  // the site's entry in the memory; 0: none
    };

    // Chooses one of `offered` (sorted, not empty) for a new connection of `site` (empty:
    // spread by open connections alone) and counts it open there until `closed`.
    Ticket choose(const std::vector<int>& offered, std::string site);
    // Counts a connection open on `instance` that was sent there without a choice.
    void opened(int instance);
    // The connection of `ticket` has ended.
    void closed(const Ticket& ticket);

    // Open connections on `instance` now, over every line.
    std::size_t openConnections(int instance) const;
    // The sites remembered now (expired ones included until they are swept).
    std::size_t rememberedSites() const;

    // Instance `instance` was lost: its sites are given anew at their next connection.
    // Connections open on it keep it.
    void forget(int instance);

  private:
    struct Site {
        int instance = 0;
        std::uint64_t entry = 0;
        int open = 0;
        Clock::time_point lastEnded;
    };

    int fewestOpen(const std::vector<int>& offered) const;
    bool expired(const Site& site, Clock::time_point now) const;
    // Drops the expired sites once the memory has doubled since the last sweep.
    void sweepIfGrown(Clock::time_point now);
    std::atomic<std::int64_t>* counter(int instance);

    std::function<Clock::time_point()> m_clock;
    std::array<std::atomic<std::int64_t>, kMaxInstance + 1> m_open{};
    mutable std::mutex m_mutex;
    std::chrono::seconds m_memory{std::chrono::minutes(30)};
    std::unordered_map<std::string, Site> m_sites;
    std::uint64_t m_nextEntry = 1;
    std::size_t m_sizeAtSweep = 0;
};

}  // namespace relay
