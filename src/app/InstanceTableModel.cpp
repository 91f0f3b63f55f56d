#include "app/InstanceTableModel.h"

#include <QLocale>

#include "app/Captions.h"
#include "app/TrafficFigures.h"
#include "app/TrafficTips.h"
#include "core/RuntimeState.h"
#include "core/TrafficMeter.h"

namespace app {

InstanceTableModel::InstanceTableModel(const core::RuntimeState& state,
                                       const core::TrafficMeter& meter, QObject* parent)
    : QAbstractTableModel(parent), m_state(state), m_meter(meter) {
    connect(&state, &core::RuntimeState::instanceStatusChanged, this,
            [this](int n) { emit dataChanged(index(n - 1, 0), index(n - 1, ColumnCount - 1)); });
    connect(&state, &core::RuntimeState::instanceInfoChanged, this,
            [this](int n) { emit dataChanged(index(n - 1, Server), index(n - 1, Limits)); });
}

int InstanceTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : core::kInstanceCount;
}

int InstanceTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant InstanceTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    return text(index.row() + 1, index.column());
}

QString InstanceTableModel::text(int instance, int column) const {
    const core::InstanceInfo& info = m_state.instanceInfo(instance);
    switch (column) {
        case Instance:
            return Captions::leftToRight(QStringLiteral("P%1").arg(instance));
        case Status:
            return Captions::status(m_state.instanceStatus(instance));
        case Server: {
            const QString region = QString::fromStdString(info.region);
            const QString protocol = QString::fromStdString(info.protocol);
            if (region.isEmpty() || protocol.isEmpty()) {
                return Captions::leftToRight(region + protocol);
            }
            return Captions::leftToRight(region + QStringLiteral(", ") + protocol);
        }
        case Limits:
            return info.rateLimits ? TrafficTips::limits(*info.rateLimits) : QString();
        case ConnectedSince: {
            const QDateTime since = m_state.connectedSince(instance);
            return since.isValid() ? QLocale().toString(since.time(), QLocale::ShortFormat)
                                   : QString();
        }
        case Speeds:
            return TrafficTips::speeds(m_meter.speeds().instance(instance));
        case Today:
            return TrafficTips::amounts(
                m_meter.totals().day(m_meter.totals().today())[static_cast<std::size_t>(instance)]);
        default:
            break;
    }
    return {};
}

QVariant InstanceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case Instance:
            return tr("Instance");
        case Status:
            return tr("Status");
        case Server:
            return tr("Region, protocol");
        case Limits:
            return tr("Rate limits");
        case ConnectedSince:
            return tr("Connected since");
        case Speeds:
            return tr("Speed");
        case Today:
            return tr("Today");
        default:
            break;
    }
    return {};
}

void InstanceTableModel::refresh() {
    emit dataChanged(index(0, Limits), index(core::kInstanceCount - 1, ColumnCount - 1));
}

}  // namespace app
