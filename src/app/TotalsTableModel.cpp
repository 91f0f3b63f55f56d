#include "app/TotalsTableModel.h"

#include <QLocale>

#include "app/Captions.h"
#include "app/TrafficFigures.h"
#include "app/TrafficTips.h"
#include "core/TrafficTotals.h"

namespace app {

TotalsTableModel::TotalsTableModel(const core::TrafficTotals& totals, Span span, QObject* parent)
    : QAbstractTableModel(parent), m_totals(totals), m_span(span) {}

int TotalsTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return m_span == Span::Days ? core::TrafficTotals::kShownDays
                                : core::TrafficTotals::kShownMonths;
}

int TotalsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FirstInstance + core::kInstanceCount;
}

QVariant TotalsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        if (index.isValid() && role == Qt::TextAlignmentRole && index.column() != When) {
            return QVariant::fromValue(Qt::AlignTrailing | Qt::AlignVCenter);
        }
        return {};
    }
    const QDate today = m_totals.today();
    const QDate date = m_span == Span::Days
                           ? today.addDays(-index.row())
                           : QDate(today.year(), today.month(), 1).addMonths(-index.row());
    const core::TrafficTotals::Amounts amounts =
        m_span == Span::Days ? m_totals.day(date) : m_totals.month(date);
    const QLocale locale;
    switch (index.column()) {
        case When:
            return m_span == Span::Days ? locale.toString(date, QLocale::ShortFormat)
                                        : locale.toString(date, QStringLiteral("MMMM yyyy"));
        case Down:
            return TrafficFigures::size(amounts[0].downBytes);
        case Up:
            return TrafficFigures::size(amounts[0].upBytes);
        case Both:
            return TrafficFigures::size(amounts[0].bytes());
        default:
            break;
    }
    return TrafficTips::amounts(amounts[static_cast<std::size_t>(index.column() - Both)]);
}

QVariant TotalsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case When:
            return m_span == Span::Days ? tr("Day") : tr("Month");
        case Down:
            return tr("Download");
        case Up:
            return tr("Upload");
        case Both:
            return tr("Total");
        default:
            break;
    }
    return Captions::leftToRight(QStringLiteral("P%1").arg(section - Both));
}

void TotalsTableModel::refresh() {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace app
