/*
 * Feeds each one-second sample into every period's buffer at once, so that a change of period
 * needs no recalculation. A buffer sums samples until it has enough for one point, then stores
 * their average in a ring. Readers count from the oldest point and need not know where the ring
 * starts.
 */
#include "core/SpeedHistory.h"

#include <QtGlobal>

namespace core {

// Each value is the period's length divided by 300 points: six hours are 21600 seconds, which
// gives 72.
int SpeedHistory::secondsPerPoint(GraphPeriod period) {
    switch (period) {
        case GraphPeriod::FiveMinutes:
            return 1;
        case GraphPeriod::ThirtyMinutes:
            return 6;
        case GraphPeriod::SixHours:
            return 72;
        case GraphPeriod::TwelveHours:
            return 144;
        case GraphPeriod::TwentyFourHours:
            break;
    }
    return 288;
}

void SpeedHistory::add(const Point& second) {
    for (int p = 0; p < kGraphPeriodCount; ++p) {
        Buffer& buffer = m_buffers[static_cast<std::size_t>(p)];
        for (std::size_t s = 0; s < second.size(); ++s) {
            buffer.sum[s] += second[s];
        }
        const int step = secondsPerPoint(static_cast<GraphPeriod>(p));
        // Until the point is complete only the sum grows, so the newest samples do not show yet in
        // the longer periods.
        if (++buffer.summed < step) {
            continue;
        }
        Point average{};
        for (std::size_t s = 0; s < average.size(); ++s) {
            average[s] = static_cast<float>(buffer.sum[s] / step);
        }
        buffer.sum = {};
        buffer.summed = 0;
        if (buffer.size < kPoints) {
            buffer.points[static_cast<std::size_t>((buffer.oldest + buffer.size) % kPoints)] =
                average;
            ++buffer.size;
        } else {
            // In a full ring the oldest slot takes the new point and the next one becomes the
            // oldest, with 299 followed by 0.
            buffer.points[static_cast<std::size_t>(buffer.oldest)] = average;
            buffer.oldest = (buffer.oldest + 1) % kPoints;
        }
    }
}

int SpeedHistory::size(GraphPeriod period) const {
    return buffer(period).size;
}

const SpeedHistory::Point& SpeedHistory::point(GraphPeriod period, int index) const {
    const Buffer& b = buffer(period);
    Q_ASSERT(index >= 0 && index < b.size);
    return b.points[static_cast<std::size_t>((b.oldest + index) % kPoints)];
}

}  // namespace core
