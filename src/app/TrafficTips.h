#pragma once

#include <QCoreApplication>
#include <QString>

#include "core/InstanceInfo.h"
#include "core/Traffic.h"
#include "core/TrafficSampler.h"

namespace app {

// The short texts that show an instance's or a line's speeds where the window has no room
// for them: a serving line's line of the tray tip, and the tooltips of an instance's row and
// of a line's caption on the Main page.
class TrafficTips {
    Q_DECLARE_TR_FUNCTIONS(TrafficTips)
  public:
    // "#1 ↓1.2 MB/s ↑40 KB/s P2": line `line` serving instance `tag`.
    static QString lineSpeeds(int line, const QString& tag, const core::Speed& speed);
    // "↓1.2 MB/s ↑40 KB/s"
    static QString speeds(const core::Speed& speed);
    // "↓1.5 MB ↑200 KB"
    static QString amounts(const core::Traffic::LineReading& reading);
    // A tunnel's rate limits: "↓no limit ↑1 MB/s".
    static QString limits(const core::TrafficRateLimits& limits);
    // What the instance's client said of its server: "Region: US, protocol: OSSH" (the parts
    // that are known), then its rate limits when its tunnel reported them.
    static QString server(const core::InstanceInfo& info);
    // An instance's row: its speeds, then its server.
    static QString instance(int instance, const core::Speed& speed, const core::InstanceInfo& info);
    // A line's caption: its speeds, then the server of the instance it serves; empty while it
    // serves none.
    static QString line(int line, const QString& tag, const core::Speed& speed,
                        const core::InstanceInfo& info);
};

}  // namespace app
