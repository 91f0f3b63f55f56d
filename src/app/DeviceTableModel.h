#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "core/DeviceFigures.h"

namespace app {

// The Devices list as a table: one row per address that used a line since Start, in the order
// they first came, with its open connections, its bytes of today and when it was last seen;
// a blocked address says so in its last column.
class DeviceTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Address, Connections, Today, LastSeen, Blocked, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // The figures as they are now: rows already shown keep their place and change in place,
    // new addresses are added at the end.
    void setDevices(std::vector<core::DeviceFigures> devices);
    const core::DeviceFigures& device(int row) const {
        return m_devices[static_cast<std::size_t>(row)];
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<core::DeviceFigures> m_devices;
};

}  // namespace app
