#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "core/InstanceStatus.h"
#include "relay/LineCounters.h"

namespace core {

// The traffic counters: upload and download of each line, the same of each instance (every
// byte through a line counts into its line and into the instance that carried it), and the
// grand total. The relay threads add to them; everything else happens on the window thread.
// Byte counts are exact; megabytes (of 1048576 bytes) are derived only when read.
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

    // What the relay counts instance `instance`'s traffic into, over both lines.
    relay::LineCounters& instanceCounters(int instance);

    LineReading read(int line) const;
    LineReading readInstance(int instance) const;
    double totalMB() const { return megabytes(m_totalBytes.load()); }

    // Takes back exactly the bytes of `seen`: an addition made after the reading stays
    // counted, so a reset never loses or undoes an addition.
    void takeBack(int line, const LineReading& seen);
    void takeBackInstance(int instance, const LineReading& seen);
    // Sets a line's two counters to 0 (upload first, then download); the total stays.
    void zeroLine(int line);
    // Sets an instance's two counters to 0; its lines' counters and the total stay.
    void zeroInstance(int instance);

  private:
    static std::size_t index(int line);
    static std::size_t instanceIndex(int instance);

    std::array<relay::LineCounters, kLineCount> m_lines;
    std::array<relay::LineCounters, kInstanceCount> m_instances;
    std::atomic<std::uint64_t> m_totalBytes{0};
};

}  // namespace core
