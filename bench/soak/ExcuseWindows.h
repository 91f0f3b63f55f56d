// Which failed requests the soak run excuses. Something done to a line's instance (a kill, a
// fallback, a restart) opens a window for that line, from that moment until 1 s after the
// line's next pick; a request through the line that fails inside a window is excused, any
// other failure is a fault. A line's instance is the one it serves, or, while it waits, the
// one it served last (a waiting line still relays there).
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "SoakClock.h"

namespace soak {

class ExcuseWindows {
  public:
    static constexpr std::chrono::seconds kAfterPick{1};

    // Line `line` serves `instance` from `at` on; 0: it waits (or is closed).
    void lineChanged(int line, int instance, Moment at);
    // Something was done to `instance` at `at`.
    void actedOn(int instance, Moment at);

    // The moment of what excuses a request through `line` that failed at `failedAt` (the
    // latest action whose window holds it), by what was recorded so far; nothing when it is
    // not excused. A window whose line has not picked again yet is still open.
    std::optional<Moment> excuse(int line, Moment failedAt) const;

  private:
    struct LineChange {
        Moment at;
        int instance;
    };
    struct Action {
        Moment at;
        int instance;
    };
    // The instance line `line` relays to at `at`: the last one it served up to then.
    int instanceAt(int line, Moment at) const;
    // The first pick of `line` after `at`, if there was one.
    const LineChange* pickAfter(int line, Moment at) const;

    std::vector<LineChange> m_changes[2];  // per line, in time order
    std::vector<Action> m_actions;         // in time order
};

}  // namespace soak
