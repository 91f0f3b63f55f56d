#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

namespace app {

// The one way Orvane writes an amount of traffic and a speed, wherever it shows one (the tray
// tip, the tooltips, the Traffic window): in the units of its captions, 1 KB = 1024 bytes,
// 1 MB = 1024 KB, 1 GB = 1024 MB, each figure below 1024 of its unit, in the user's number
// format with Latin digits, and left to right inside a right-to-left text.
class TrafficFigures {
    Q_DECLARE_TR_FUNCTIONS(TrafficFigures)
  public:
    // "0 B", "512 B", "1.5 KB", "12.25 MB", "1.5 GB", "2048 GB" (gigabytes stay the last unit).
    static QString size(std::uint64_t bytes);
    // "0 B/s", "40 KB/s", "1.2 MB/s": one decimal at most, which a glance reads.
    static QString speed(double bytesPerSecond);
    // A server's rate limit: its speed, or "no limit" for 0.
    static QString limit(std::uint64_t bytesPerSecond);
};

}  // namespace app
