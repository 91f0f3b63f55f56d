/*
 * Turns the start and end times of one client's runs into a wait before its next automatic
 * restart. started() stamps the run, ended() or failed() closes it and judges it, and
 * remainingWait() measures the spacing from that stamp, not from the end.
 */
#include "core/RestartSpacing.h"

#include <algorithm>

namespace core {

using std::chrono::milliseconds;

RestartSpacing::RestartSpacing(Clock clock) : m_clock(std::move(clock)) {}

RestartSpacing::Clock RestartSpacing::steadyClock() {
    return [] {
        return std::chrono::duration_cast<milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
}

bool RestartSpacing::settledNow() const {
    return m_running && m_clock() - m_start >= kSettled;
}

void RestartSpacing::started() {
    // A run that Orvane ends after it stayed up long enough has settled all the same.
    if (settledNow()) {
        // Must come before m_start is overwritten, since settledNow() measures the previous run
        // from it.
        m_quickEnds = 0;
    }
    m_start = m_clock();
    m_running = true;
    m_lastEndQuick = false;
}

bool RestartSpacing::ended() {
    // Without an open run nothing is counted, so an end that follows failed() does not count the
    // same run twice.
    if (!m_running) {
        return false;
    }
    const milliseconds upFor = m_clock() - m_start;
    m_running = false;
    m_lastEndQuick = upFor < kQuickEnd;
    if (m_lastEndQuick) {
        ++m_quickEnds;
    } else if (upFor >= kSettled) {
        m_quickEnds = 0;
    }
    return m_lastEndQuick;
}

void RestartSpacing::failed() {
    if (!m_running) {
        return;
    }
    m_running = false;
    m_lastEndQuick = true;
    ++m_quickEnds;
}

void RestartSpacing::reset() {
    m_running = false;
    m_lastEndQuick = false;
    m_quickEnds = 0;
}

int RestartSpacing::quickEnds() const {
    return settledNow() ? 0 : m_quickEnds;
}

milliseconds RestartSpacing::remainingWait(milliseconds first) const {
    if (m_running || !m_lastEndQuick) {
        return milliseconds{0};
    }
    // Doubling stops at the longest spacing, long before the shift could overflow.
    milliseconds spacing = std::min(std::max(first, kShortestFirst), kLongest);
    // With `first` 15 s and three quick ends the spacing doubles twice to 60 s; if the last run
    // ended 5 s after its start, 55 s remain.
    for (int n = 1; n < m_quickEnds && spacing < kLongest; ++n) {
        spacing = std::min(spacing * 2, kLongest);
    }
    return std::max(m_start + spacing - m_clock(), milliseconds{0});
}

}  // namespace core
