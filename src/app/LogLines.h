#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <vector>

// The lines of the O-Log as a list model: the newest `capacity` lines in a ring, oldest first.
// Appending past the capacity drops the oldest lines (rows removed from the front) before the
// new ones are inserted at the end, so that the memory held stays that of `capacity` strings
// however long the program runs.
class LogLines : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit LogLines(int capacity, QObject* parent = nullptr);

    int capacity() const { return m_capacity; }
    int count() const { return m_count; }
    // The line at `row`, 0 the oldest kept; `row` must lie in [0, count()).
    const QString& line(int row) const;

    // Adds `lines` at the end, dropping as many of the oldest as the capacity requires; a
    // batch longer than the capacity keeps only its own newest lines. Returns how many rows
    // left the front (the rows of the lines kept moved up by as many).
    int append(const QStringList& lines);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    int slot(int row) const { return (m_first + row) % m_capacity; }

    int m_capacity;
    std::vector<QString> m_ring;
    int m_first = 0;  // the slot of row 0
    int m_count = 0;
};
