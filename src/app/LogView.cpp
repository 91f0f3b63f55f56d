#include "app/LogView.h"

#include <QScrollBar>

LogView::LogView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setMaximumBlockCount(kMaxLines);
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(kFlushIntervalMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &LogView::flush);
}

void LogView::appendLine(const QString& line) {
    m_queued.append(line);
    if (m_queued.size() > kMaxLines) {
        // Dropped at the flush in any case: the batch alone fills the log.
        m_queued.removeFirst();
    }
    if (!m_flushTimer.isActive()) {
        m_flushTimer.start();
    }
}

void LogView::clearLines() {
    m_queued.clear();
    m_flushTimer.stop();
    clear();
}

void LogView::flush() {
    m_flushTimer.stop();
    if (m_queued.isEmpty()) {
        return;
    }
    // One append per batch: the document lays out the new blocks once. The view follows the
    // end only when the user had not scrolled away from it.
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    const int keep = bar->value();
    appendPlainText(m_queued.join(QLatin1Char('\n')));
    m_queued.clear();
    bar->setValue(atEnd ? bar->maximum() : keep);
}
