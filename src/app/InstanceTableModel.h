#pragma once

#include <QAbstractTableModel>

#include "core/InstanceStatus.h"

namespace core {
class RuntimeState;
class TrafficMeter;
}  // namespace core

namespace app {

// The Traffic window's table of the four instances: status, region and protocol, the rate
// limits of its tunnel, since when it is connected, its speeds and its traffic today.
class InstanceTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Instance, Status, Server, Limits, ConnectedSince, Speeds, Today, ColumnCount };

    InstanceTableModel(const core::RuntimeState& state, const core::TrafficMeter& meter,
                       QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The figures changed (a sample): every row is shown afresh.
    void refresh();

  private:
    QString text(int instance, int column) const;

    const core::RuntimeState& m_state;
    const core::TrafficMeter& m_meter;
};

}  // namespace app
