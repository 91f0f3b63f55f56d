/*
 * Keeps at most one open stretch per line, held as its start moment; update() opens and closes
 * them poll by poll, interrupt() closes them early, and both hand the finished length to close(),
 * which keeps the count and the longest.
 */
#include "FailingStretches.h"

namespace soak {

void FailingStretches::update(const std::vector<FailedRequest>& failures,
                              const std::array<Moment, 2>& lastAnswered) {
    for (const FailedRequest& failed : failures) {
        const auto index = std::size_t(failed.line - 1);
        auto& since = m_since[index];
        if (since) {
            // Failures come in any order, so the start moves back to the earliest one: with 12 s
            // held, a failure that ended at 10 s makes it 10 s.
            if (failed.ended < *since) {
                since = failed.ended;
            }
        } else if (lastAnswered[index] > failed.ended) {
            // Already answered again: a stretch that ended before this poll.
            close(failed.line, secondsBetween(failed.ended, lastAnswered[index]));
        } else {
            since = failed.ended;
        }
    }
    for (int line = 1; line <= 2; ++line) {
        auto& since = m_since[std::size_t(line - 1)];
        // An answer at the very moment of the failure does not end the stretch; it must be later.
        if (since && lastAnswered[std::size_t(line - 1)] > *since) {
            close(line, secondsBetween(*since, lastAnswered[std::size_t(line - 1)]));
            since.reset();
        }
    }
}

void FailingStretches::interrupt(Moment now) {
    for (int line = 1; line <= 2; ++line) {
        auto& since = m_since[std::size_t(line - 1)];
        if (since) {
            close(line, secondsBetween(*since, now));
            since.reset();
        }
    }
}

double FailingStretches::ongoing(int line, Moment now) const {
    const auto& since = m_since[std::size_t(line - 1)];
    return since ? secondsBetween(*since, now) : 0;
}

void FailingStretches::close(int line, double seconds) {
    ++m_count;
    // On a tie the line that reached the length first stays; a stretch of 0 s is counted but sets
    // no line.
    if (seconds > m_longest) {
        m_longest = seconds;
        m_longestLine = line;
    }
}

}  // namespace soak
