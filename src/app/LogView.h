#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

// The notice log on the O-Log page: a read-only list of the newest kMaxLines lines, emptied at
// Stop. A client can print thousands of lines a second; appending each one to the document
// separately would keep the window thread busy laying out text, so lines are queued and shown
// in one batch per short interval. Past kMaxLines the oldest lines are dropped, queued ones
// included, so that a client that prints for days cannot fill the memory.
class LogView : public QPlainTextEdit {
    Q_OBJECT
  public:
    static constexpr int kFlushIntervalMs = 50;
    static constexpr int kMaxLines = 5000;

    explicit LogView(QWidget* parent = nullptr);

    // Queues `line`; it is shown at the next flush, within kFlushIntervalMs.
    void appendLine(const QString& line);
    // Empties the log, lines still queued included.
    void clearLines();
    // Shows every queued line now.
    void flush();

    bool hasQueuedLines() const { return !m_queued.isEmpty(); }
    qsizetype queuedLineCount() const { return m_queued.size(); }

  private:
    QStringList m_queued;
    QTimer m_flushTimer;
};
