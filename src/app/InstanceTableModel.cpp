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
    connect(&state, &core::RuntimeState::restartCounted, this,
            [this](int n) { emit dataChanged(index(n - 1, Restarts), index(n - 1, Restarts)); });
}

namespace {

QString causeName(core::RestartCause cause) {
    switch (cause) {
        case core::RestartCause::Limit:
            //: A cause of restarts in the instance table: the auto reset limit.
            return InstanceTableModel::tr("limit");
        case core::RestartCause::KickstartWatcher:
            //: A cause of restarts: the instance stayed connecting past the kickstart time.
            return InstanceTableModel::tr("kickstart watcher");
        case core::RestartCause::KickStartButton:
            //: A cause of restarts: the user pressed the instance's KickStart button.
            return InstanceTableModel::tr("KickStart button");
        case core::RestartCause::DeadClient:
            //: A cause of restarts: the client program had ended by itself.
            return InstanceTableModel::tr("dead client");
        case core::RestartCause::NotResponding:
            //: A cause of restarts: the instance failed the tunnel check.
            return InstanceTableModel::tr("not responding");
    }
    return {};
}

}  // namespace

QString InstanceTableModel::restarts(const core::RestartsToday::Counts& counts) {
    QStringList parts;
    for (int cause = 0; cause < core::kRestartCauseCount; ++cause) {
        if (const int count = counts[static_cast<std::size_t>(cause)]; count > 0) {
            //: A cause of restarts (%1) and how often it restarted the instance today (%2).
            parts << tr("%1 %2").arg(causeName(static_cast<core::RestartCause>(cause)),
                                     Captions::number(count, 0));
        }
    }
    return parts.isEmpty() ? Captions::number(0, 0) : parts.join(tr(", "));
}

QString InstanceTableModel::restartsInFull(const core::RestartsToday::Counts& counts) {
    QStringList lines;
    for (int cause = 0; cause < core::kRestartCauseCount; ++cause) {
        //: A line of the restarts' tooltip: a cause (%1) and its count today (%2).
        lines << tr("%1: %2").arg(causeName(static_cast<core::RestartCause>(cause)),
                                  Captions::number(counts[static_cast<std::size_t>(cause)], 0));
    }
    return lines.join(QLatin1Char('\n'));
}

QString InstanceTableModel::since(const QDateTime& connected, const QDate& today) {
    if (!connected.isValid()) {
        return {};
    }
    const QLocale locale;
    if (connected.date() == today) {
        return Captions::leftToRight(locale.toString(connected.time(), QLocale::ShortFormat));
    }
    return Captions::leftToRight(locale.toString(connected, QLocale::ShortFormat));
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
    if (role == Qt::ToolTipRole && index.column() == Restarts) {
        return restartsInFull(m_state.restartsToday(index.row() + 1));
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
        case ConnectedSince:
            return since(m_state.connectedSince(instance), m_state.now().date());
        case Restarts:
            return restarts(m_state.restartsToday(instance));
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
        case Restarts:
            return tr("Restarts today");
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
