#include "app/TrafficFigures.h"

#include <array>

#include "app/Captions.h"

namespace app {

namespace {

// `value` bytes in the largest unit that keeps it below 1024 (the last unit takes any value),
// followed by `suffix` ("" or "/s").
QString inUnits(double value, int decimals, const QString& suffix) {
    static const std::array<QString, 4> units{QStringLiteral("B"), QStringLiteral("KB"),
                                              QStringLiteral("MB"), QStringLiteral("GB")};
    std::size_t unit = 0;
    while (unit + 1 < units.size() && value >= 1024.0) {
        value /= 1024.0;
        ++unit;
    }
    // Bytes have no fraction; a figure that would round up to 1024 of its unit is written
    // in the next one instead ("1 MB", not "1024 KB").
    QString figure = Captions::number(value, unit == 0 ? 0 : decimals);
    if (unit + 1 < units.size() && figure.startsWith(QStringLiteral("1024"))) {
        ++unit;
        figure = Captions::number(value / 1024.0, decimals);
    }
    return Captions::leftToRight(figure + QLatin1Char(' ') + units[unit] + suffix);
}

}  // namespace

QString TrafficFigures::size(std::uint64_t bytes) {
    return inUnits(static_cast<double>(bytes), 2, {});
}

QString TrafficFigures::speed(double bytesPerSecond) {
    return inUnits(bytesPerSecond < 0.0 ? 0.0 : bytesPerSecond, 1, QStringLiteral("/s"));
}

QString TrafficFigures::limit(std::uint64_t bytesPerSecond) {
    if (bytesPerSecond == 0) {
        //: A server's rate limit of 0: the tunnel's speed is not limited.
        return tr("no limit");
    }
    return speed(static_cast<double>(bytesPerSecond));
}

}  // namespace app
