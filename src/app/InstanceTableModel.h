#pragma once

#include <QAbstractTableModel>

#include "core/InstanceStatus.h"
#include "core/RestartsToday.h"

namespace core {
class RuntimeState;
class TrafficMeter;
}  // namespace core

namespace app {

// The Traffic window's table of the four instances: status, region and protocol, the rate
// limits of its tunnel, since when it is connected (with the date when that is not today),
// its speeds, its restarts today by cause and its traffic today.
class InstanceTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column {
        Instance,
        Status,
        Server,
        Limits,
        ConnectedSince,
        Speeds,
        Restarts,
        Today,
        ColumnCount
    };

    InstanceTableModel(const core::RuntimeState& state, const core::TrafficMeter& meter,
                       QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The figures changed (a sample): every row is shown afresh.
    void refresh();

    // The restarts of a day in short, the causes that happened with their counts:
    // "limit 2, dead client 1"; "0" when there were none.
    static QString restarts(const core::RestartsToday::Counts& counts);
    // Every cause on a line of its own with its count, for the cell's tooltip.
    static QString restartsInFull(const core::RestartsToday::Counts& counts);
    // When the instance became Connected: the time alone on `today`, else the date too.
    static QString since(const QDateTime& connected, const QDate& today);

  private:
    QString text(int instance, int column) const;

    const core::RuntimeState& m_state;
    const core::TrafficMeter& m_meter;
};

}  // namespace app
