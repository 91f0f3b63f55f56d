#include "app/TrafficTips.h"

#include <QStringList>

#include "app/Captions.h"
#include "app/TrafficFigures.h"

namespace app {

QString TrafficTips::speeds(const core::Speed& speed) {
    //: Download (↓) and upload (↑) speeds, as "↓1.2 MB/s ↑40 KB/s".
    return tr("↓%1 ↑%2").arg(TrafficFigures::speed(speed.down), TrafficFigures::speed(speed.up));
}

QString TrafficTips::amounts(const core::Traffic::LineReading& reading) {
    //: Traffic down (↓) and up (↑), as "↓1.5 MB ↑200 KB".
    return tr("↓%1 ↑%2", "amounts")
        .arg(TrafficFigures::size(reading.downBytes), TrafficFigures::size(reading.upBytes));
}

QString TrafficTips::limits(const core::TrafficRateLimits& limits) {
    //: The rate limits of an instance's tunnel, download (↓) and upload (↑), each a speed or
    //: "no limit".
    return tr("↓%1 ↑%2", "limits")
        .arg(TrafficFigures::limit(limits.downstreamBytesPerSecond),
             TrafficFigures::limit(limits.upstreamBytesPerSecond));
}

QString TrafficTips::lineSpeeds(int line, const QString& tag, const core::Speed& speed) {
    //: A serving line in the tray tip: %1 the line ("#1"), %2 its speeds ("↓1.2 MB/s
    //: ↑40 KB/s"), %3 the instance it serves ("P2").
    return tr("%1 %2 %3")
        .arg(Captions::leftToRight(QStringLiteral("#%1").arg(line)), speeds(speed),
             Captions::leftToRight(tag));
}

QString TrafficTips::server(const core::InstanceInfo& info) {
    QStringList lines;
    const QString region = QString::fromStdString(info.region);
    const QString protocol = QString::fromStdString(info.protocol);
    if (!region.isEmpty() && !protocol.isEmpty()) {
        lines << tr("Region: %1, protocol: %2")
                     .arg(Captions::leftToRight(region), Captions::leftToRight(protocol));
    } else if (!region.isEmpty()) {
        lines << tr("Region: %1").arg(Captions::leftToRight(region));
    } else if (!protocol.isEmpty()) {
        lines << tr("Protocol: %1").arg(Captions::leftToRight(protocol));
    }
    if (info.rateLimits) {
        lines << tr("Limits: %1").arg(limits(*info.rateLimits));
    }
    return lines.join(QLatin1Char('\n'));
}

QString TrafficTips::instance(int instance, const core::Speed& speed,
                              const core::InstanceInfo& info) {
    QStringList lines{QStringLiteral("%1: %2").arg(
        Captions::leftToRight(QStringLiteral("P%1").arg(instance)), speeds(speed))};
    const QString about = server(info);
    if (!about.isEmpty()) {
        lines << about;
    }
    return lines.join(QLatin1Char('\n'));
}

QString TrafficTips::line(int line, const QString& tag, const core::Speed& speed,
                          const core::InstanceInfo& info) {
    if (tag.isEmpty()) {
        return {};
    }
    QStringList lines{lineSpeeds(line, tag, speed)};
    const QString about = server(info);
    if (!about.isEmpty()) {
        lines << about;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace app
