#include "relay/InstanceChooser.h"

#include <limits>
#include <utility>

namespace relay {

namespace {

// A memory this small is swept at its first doubling anyway.
constexpr std::size_t kSweepFloor = 64;

bool isOffered(const std::vector<int>& offered, int instance) {
    for (const int candidate : offered) {
        if (candidate == instance) {
            return true;
        }
    }
    return false;
}

}  // namespace

InstanceChooser::InstanceChooser(std::function<Clock::time_point()> clock)
    : m_clock(std::move(clock)) {}

void InstanceChooser::setSiteMemory(std::chrono::seconds memory) {
    std::lock_guard lock(m_mutex);
    m_memory = memory;
}

std::atomic<std::int64_t>* InstanceChooser::counter(int instance) {
    if (instance < 1 || instance > kMaxInstance) {
        return nullptr;
    }
    return &m_open[static_cast<std::size_t>(instance)];
}

std::size_t InstanceChooser::openConnections(int instance) const {
    if (instance < 1 || instance > kMaxInstance) {
        return 0;
    }
    const std::int64_t open =
        m_open[static_cast<std::size_t>(instance)].load(std::memory_order_relaxed);
    return open > 0 ? static_cast<std::size_t>(open) : 0;
}

int InstanceChooser::fewestOpen(const std::vector<int>& offered) const {
    int best = offered.front();
    std::size_t bestOpen = std::numeric_limits<std::size_t>::max();
    for (const int instance : offered) {
        const std::size_t open = openConnections(instance);
        // Offered in ascending order: a tie keeps the lower number.
        if (open < bestOpen) {
            best = instance;
            bestOpen = open;
        }
    }
    return best;
}

bool InstanceChooser::expired(const Site& site, Clock::time_point now) const {
    return site.open == 0 && now - site.lastEnded > m_memory;
}

void InstanceChooser::sweepIfGrown(Clock::time_point now) {
    if (m_sites.size() < kSweepFloor || m_sites.size() < 2 * m_sizeAtSweep) {
        return;
    }
    std::erase_if(m_sites, [&](const auto& entry) { return expired(entry.second, now); });
    m_sizeAtSweep = m_sites.size();
}

InstanceChooser::Ticket InstanceChooser::choose(const std::vector<int>& offered, std::string site) {
    Ticket ticket;
    std::lock_guard lock(m_mutex);
    if (site.empty()) {
        ticket.instance = fewestOpen(offered);
    } else {
        const Clock::time_point now = m_clock();
        auto found = m_sites.find(site);
        if (found != m_sites.end() &&
            (expired(found->second, now) || !isOffered(offered, found->second.instance))) {
            // Its memory has run out, or its instance is not served any more: given anew.
            // Connections still open on the old instance keep their own entry's count.
            m_sites.erase(found);
            found = m_sites.end();
        }
        if (found == m_sites.end()) {
            sweepIfGrown(now);
            ticket.instance = fewestOpen(offered);
            if (m_sites.size() < kMaxSites) {
                found = m_sites.emplace(site, Site{ticket.instance, m_nextEntry++, 0, now}).first;
            }
        } else {
            ticket.instance = found->second.instance;
        }
        if (found != m_sites.end()) {
            ++found->second.open;
            ticket.entry = found->second.entry;
            ticket.site = std::move(site);
        }
    }
    if (auto* open = counter(ticket.instance)) {
        open->fetch_add(1, std::memory_order_relaxed);
    }
    return ticket;
}

void InstanceChooser::opened(int instance) {
    if (auto* open = counter(instance)) {
        open->fetch_add(1, std::memory_order_relaxed);
    }
}

void InstanceChooser::closed(const Ticket& ticket) {
    if (auto* open = counter(ticket.instance)) {
        open->fetch_sub(1, std::memory_order_relaxed);
    }
    if (ticket.entry == 0) {
        return;
    }
    std::lock_guard lock(m_mutex);
    const auto found = m_sites.find(ticket.site);
    // The site may have been given anew meanwhile: then this connection's entry is gone.
    if (found != m_sites.end() && found->second.entry == ticket.entry) {
        --found->second.open;
        found->second.lastEnded = m_clock();
    }
}

std::size_t InstanceChooser::rememberedSites() const {
    std::lock_guard lock(m_mutex);
    return m_sites.size();
}

void InstanceChooser::forget(int instance) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_sites, [&](const auto& entry) { return entry.second.instance == instance; });
}

}  // namespace relay
