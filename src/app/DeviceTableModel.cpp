#include "app/DeviceTableModel.h"

#include <QLocale>
#include <algorithm>
#include <utility>

#include "app/TrafficFigures.h"

namespace app {

void DeviceTableModel::setDevices(std::vector<core::DeviceFigures> devices) {
    // The registry only ever adds addresses while the lines run; a Start forgets them all.
    const bool sameRows =
        devices.size() >= m_devices.size() &&
        std::equal(m_devices.begin(), m_devices.end(), devices.begin(),
                   [](const auto& shown, const auto& now) { return shown.address == now.address; });
    if (!sameRows) {
        beginResetModel();
        m_devices = std::move(devices);
        endResetModel();
        return;
    }
    const int shown = static_cast<int>(m_devices.size());
    const int total = static_cast<int>(devices.size());
    if (total > shown) {
        beginInsertRows({}, shown, total - 1);
    }
    m_devices = std::move(devices);
    if (total > shown) {
        endInsertRows();
    }
    if (shown > 0) {
        emit dataChanged(index(0, 0), index(shown - 1, ColumnCount - 1));
    }
}

int DeviceTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_devices.size());
}

int DeviceTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DeviceTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const core::DeviceFigures& device = m_devices[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole && index.column() != Address) {
        return QVariant::fromValue(Qt::AlignTrailing | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
        case Address:
            // Digits joined by dots stay in their order inside a right-to-left text too.
            return device.address;
        case Connections:
            return QLocale().toString(device.openConnections);
        case Today:
            return TrafficFigures::size(device.bytesToday);
        case LastSeen:
            return QLocale().toString(device.lastSeen.time(), QLocale::ShortFormat);
        case Blocked:
            return device.blocked ? tr("Blocked") : QString();
        default:
            return {};
    }
}

QVariant DeviceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case Address:
            return tr("Address");
        case Connections:
            return tr("Connections");
        case Today:
            return tr("Today");
        case LastSeen:
            return tr("Last seen");
        case Blocked:
            return tr("Blocked");
        default:
            return {};
    }
}

}  // namespace app
