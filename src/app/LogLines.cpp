#include "app/LogLines.h"

#include <algorithm>

LogLines::LogLines(int capacity, QObject* parent)
    : QAbstractListModel(parent), m_capacity(std::max(1, capacity)) {
    m_ring.resize(static_cast<std::size_t>(m_capacity));
}

const QString& LogLines::line(int row) const {
    return m_ring[static_cast<std::size_t>(slot(row))];
}

int LogLines::append(const QStringList& lines) {
    if (lines.isEmpty()) {
        return 0;
    }
    const int added = static_cast<int>(std::min<qsizetype>(lines.size(), m_capacity));
    const qsizetype from = lines.size() - added;  // a longer batch: only its newest lines
    const int dropped = std::max(0, m_count + added - m_capacity);
    if (dropped > 0) {
        beginRemoveRows(QModelIndex(), 0, dropped - 1);
        for (int row = 0; row < dropped; ++row) {
            m_ring[static_cast<std::size_t>(slot(row))] = QString();
        }
        m_first = slot(dropped);
        m_count -= dropped;
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), m_count, m_count + added - 1);
    for (int i = 0; i < added; ++i) {
        m_ring[static_cast<std::size_t>(slot(m_count + i))] = lines[from + i];
    }
    m_count += added;
    endInsertRows();
    return dropped;
}

void LogLines::clear() {
    if (m_count == 0) {
        return;
    }
    beginResetModel();
    std::fill(m_ring.begin(), m_ring.end(), QString());
    m_first = 0;
    m_count = 0;
    endResetModel();
}

int LogLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

QVariant LogLines::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_count ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    return line(index.row());
}
