#pragma once

#include <QAbstractTableModel>

namespace core {
class TrafficTotals;
}

namespace app {

// The Traffic window's tables of totals: the last 31 days, or the last 12 months, newest
// first, each with its download, upload and both, in all and per instance.
class TotalsTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum class Span { Days, Months };
    enum Column { When, Down, Up, Both, FirstInstance };

    TotalsTableModel(const core::TrafficTotals& totals, Span span, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The totals changed: every row is shown afresh (a new day comes in at the top).
    void refresh();

  private:
    const core::TrafficTotals& m_totals;
    Span m_span;
};

}  // namespace app
