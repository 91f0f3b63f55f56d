#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

// The notice log on the O-Log page: a read-only list of lines that only grows until it is
// cleared. A client can print thousands of lines a second; appending each one to the
// document separately would keep the window thread busy laying out text, so lines are
// queued and shown in one batch per short interval. No line is ever dropped.
class LogView : public QPlainTextEdit {
    Q_OBJECT
  public:
    static constexpr int kFlushIntervalMs = 50;

    explicit LogView(QWidget* parent = nullptr);

    // Queues `line`; it is shown at the next flush, within kFlushIntervalMs.
    void appendLine(const QString& line);
    // Empties the log, lines still queued included.
    void clearLines();
    // Shows every queued line now.
    void flush();

    bool hasQueuedLines() const { return !m_queued.isEmpty(); }

  private:
    QStringList m_queued;
    QTimer m_flushTimer;
};
