#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "core/InstanceStatus.h"
#include "relay/LineCounters.h"

namespace core {

// The five traffic counters: upload and download of each line and the grand total. The
// relay threads add to them; everything else happens on the window thread. Byte counts
// are exact; megabytes (of 1048576 bytes) are derived only when read.
class Traffic {
  public:
    static constexpr double kBytesPerMB = 1048576.0;
    static double megabytes(std::uint64_t bytes) {
        return static_cast<double>(bytes) / kBytesPerMB;
    }

    // One line's two counters read at one moment.
    struct LineReading {
        std::uint64_t upBytes = 0;
        std::uint64_t downBytes = 0;
        std::uint64_t bytes() const { return upBytes + downBytes; }
        double upMB() const { return megabytes(upBytes); }
        double downMB() const { return megabytes(downBytes); }
        double mb() const { return megabytes(bytes()); }
    };

    // What the relay of `line` counts into.
    relay::LineCounters& lineCounters(int line);
    std::atomic<std::uint64_t>& totalCounter() { return m_totalBytes; }

    LineReading read(int line) const;
    double totalMB() const { return megabytes(m_totalBytes.load()); }

    // Takes back exactly the bytes of `seen`: an addition made after the reading stays
    // counted, so a reset never loses or undoes an addition.
    void takeBack(int line, const LineReading& seen);
    // Sets a line's two counters to 0 (upload first, then download); the total stays.
    void zeroLine(int line);

  private:
    static std::size_t index(int line);

    std::array<relay::LineCounters, kLineCount> m_lines;
    std::atomic<std::uint64_t> m_totalBytes{0};
};

}  // namespace core
