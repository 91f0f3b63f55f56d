#include "ExcuseWindows.h"

#include <algorithm>

namespace soak {

namespace {

// Inserted at its place in time: events of the two processes may arrive a little out of order.
template <typename Entry>
void insertInOrder(std::vector<Entry>& entries, Entry entry) {
    const auto place = std::upper_bound(entries.begin(), entries.end(), entry.at,
                                        [](Moment at, const Entry& e) { return at < e.at; });
    entries.insert(place, entry);
}

}  // namespace

void ExcuseWindows::lineChanged(int line, int instance, Moment at) {
    insertInOrder(m_changes[line - 1], LineChange{at, instance});
}

void ExcuseWindows::actedOn(int instance, Moment at) {
    insertInOrder(m_actions, Action{at, instance});
}

int ExcuseWindows::instanceAt(int line, Moment at) const {
    const auto& changes = m_changes[line - 1];
    for (auto it = std::upper_bound(changes.begin(), changes.end(), at,
                                    [](Moment m, const LineChange&c) { return m < c.at; });
         it != changes.begin();) {
        --it;
        if (it->instance != 0) {
            return it->instance;
        }
    }
    return 0;
}

const ExcuseWindows::LineChange* ExcuseWindows::pickAfter(int line, Moment at) const {
    const auto& changes = m_changes[line - 1];
    for (auto it = std::upper_bound(changes.begin(), changes.end(), at,
                                    [](Moment m, const LineChange&c) { return m < c.at; });
         it != changes.end(); ++it) {
        if (it->instance != 0) {
            return &*it;
        }
    }
    return nullptr;
}

std::optional<Moment> ExcuseWindows::excuse(int line, Moment failedAt) const {
    // The latest actions first: an earlier action's window closes no later than a later
    // one's on the same line, so the search ends at the first window that closed too soon.
    auto it = std::upper_bound(m_actions.begin(), m_actions.end(), failedAt,
                               [](Moment m, const Action& a) { return m < a.at; });
    while (it != m_actions.begin()) {
        --it;
        if (instanceAt(line, it->at) != it->instance) {
            continue;
        }
        const LineChange* pick = pickAfter(line, it->at);
        if (pick == nullptr || failedAt <= pick->at + kAfterPick) {
            return it->at;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace soak
