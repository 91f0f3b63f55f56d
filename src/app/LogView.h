#pragma once

#include <QListView>
#include <QStringList>
#include <QTimer>

#include "app/LogLines.h"

class QAction;

// The notice log on the O-Log page: a read-only list of the newest kMaxLines lines, emptied at
// Stop. A client can print thousands of lines a second; handing each line to the view
// separately would keep the window thread busy, so lines are queued and shown in one batch per
// short interval. Past kMaxLines the oldest lines are dropped, queued ones included, so that a
// client that prints for days cannot fill the memory.
//
// A list view over the kept lines, one row each and all of one height: only the rows on screen
// are laid out as text, when painted, and no layout is kept per line, so the log's memory is
// that of its 5,000 strings whatever has passed through it. Rows are selected whole (click,
// Shift and Ctrl, Select All) and copied as lines of text (Ctrl+C, the context menu). Each line
// reads in its own direction; one too long for the view is shortened with an ellipsis on
// screen and shown whole in its tooltip.
class LogView : public QListView {
    Q_OBJECT
  public:
    static constexpr int kFlushIntervalMs = 50;
    static constexpr int kMaxLines = 5000;

    explicit LogView(QWidget* parent = nullptr);

    // Queues `line`; it is shown at the next flush, within kFlushIntervalMs.
    void appendLine(const QString& line);
    // Empties the log, lines still queued included.
    void clearLines();
    // Shows every queued line now. The view follows the end while it shows the end, and keeps
    // the same lines in view while the user has scrolled away from it.
    void flush();

    bool hasQueuedLines() const { return !m_queued.isEmpty(); }
    qsizetype queuedLineCount() const { return m_queued.size(); }

    // The lines shown, oldest first.
    int lineCount() const { return m_lines.count(); }
    const QString& line(int row) const { return m_lines.line(row); }
    QString toPlainText() const;
    // The selected lines in their order, one a line.
    QString selectedText() const;
    // Puts the selected lines on the clipboard; nothing selected changes nothing.
    void copySelection();

    QAction* copyAction() const { return m_copy; }
    QAction* selectAllAction() const { return m_selectAll; }

  private:
    LogLines m_lines{kMaxLines};
    QStringList m_queued;
    QTimer m_flushTimer;
    QAction* m_copy;
    QAction* m_selectAll;
};
