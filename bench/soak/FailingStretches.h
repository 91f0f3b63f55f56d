// How long each line went on failing, when no engine events say why: a stretch begins with a
// failed request that no answer on its line followed, and ends with the line's next answer.
// Fed with the failures and the line's latest answer as often as the driver polls.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "LineTraffic.h"
#include "SoakClock.h"

namespace soak {

class FailingStretches {
  public:
    // Takes in `failures` (any order) and the latest answer of each line.
    void update(const std::vector<FailedRequest>& failures,
                const std::array<Moment, 2>& lastAnswered);

    // The traffic pauses at `now`: a stretch under way ends there, since no request is made
    // that could end it.
    void interrupt(Moment now);

    // The stretch under way on `line`, in seconds at `now`; 0 when the line answers.
    double ongoing(int line, Moment now) const;
    // The longest stretch that has ended so far, in seconds, and its line (0: none).
    double longest() const { return m_longest; }
    int longestLine() const { return m_longestLine; }
    int count() const { return m_count; }

  private:
    void close(int line, double seconds);

    std::array<std::optional<Moment>, 2> m_since;
    double m_longest = 0;
    int m_longestLine = 0;
    int m_count = 0;
};

}  // namespace soak
