#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace core {

// One client address that used the lines since Start, as the Devices list shows it.
struct DeviceFigures {
    QString address;
    int openConnections = 0;
    std::uint64_t bytesToday = 0;  // both ways, since local midnight (or Start)
    QDateTime lastSeen;            // local time of its last connection's opening, end or bytes
    bool blocked = false;

    friend bool operator==(const DeviceFigures&, const DeviceFigures&) = default;
};

}  // namespace core
