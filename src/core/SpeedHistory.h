#pragma once

#include <array>
#include <cstddef>

#include "core/InstanceStatus.h"

namespace core {

// What the speed graph can show: each line's and each instance's download and upload.
struct SpeedSeries {
    static constexpr int kCount = 2 * (kLineCount + kInstanceCount);
    static constexpr int line(int line, bool up) { return (line - 1) * 2 + (up ? 1 : 0); }
    static constexpr int instance(int instance, bool up) {
        return 2 * kLineCount + (instance - 1) * 2 + (up ? 1 : 0);
    }
    // The lines' four series, which the graph shows until the user picks others.
    static constexpr unsigned kLines = (1u << (2 * kLineCount)) - 1u;
    static constexpr unsigned kAll = (1u << kCount) - 1u;
};

// The spans the speed graph shows.
enum class GraphPeriod { FiveMinutes, ThirtyMinutes, SixHours, TwelveHours, TwentyFourHours };
inline constexpr int kGraphPeriodCount = 5;

// The speeds of the last 24 hours, in five fixed buffers of 300 points, one per graph period:
// a point of the 5-minute buffer is one second's sample, one of the 24-hour buffer the average
// of 288 of them. Nothing grows with time: the buffers are filled once and then overwritten
// oldest first (about 72 KB in all).
class SpeedHistory {
  public:
    static constexpr int kPoints = 300;
    // One value per series, in bytes per second.
    using Point = std::array<float, SpeedSeries::kCount>;

    // The seconds one point of `period` averages.
    static int secondsPerPoint(GraphPeriod period);
    static int seconds(GraphPeriod period) { return kPoints * secondsPerPoint(period); }

    // One second's sample.
    void add(const Point& second);

    // The points of `period` kept so far, at most kPoints; `point(period, 0)` is the oldest.
    int size(GraphPeriod period) const;
    const Point& point(GraphPeriod period, int index) const;

  private:
    struct Buffer {
        std::array<Point, kPoints> points{};
        int oldest = 0;
        int size = 0;
        std::array<double, SpeedSeries::kCount> sum{};
        int summed = 0;
    };
    const Buffer& buffer(GraphPeriod period) const {
        return m_buffers[static_cast<std::size_t>(period)];
    }

    std::array<Buffer, kGraphPeriodCount> m_buffers{};
};

}  // namespace core
