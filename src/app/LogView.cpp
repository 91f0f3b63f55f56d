#include "app/LogView.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Every row has the sample row's size (the view's uniform item sizes), made as wide as the
// widest line shown so that the horizontal scroll bar reaches the end of every line.
class WidestLineDelegate : public QStyledItemDelegate {
  public:
    WidestLineDelegate(const int& widest, QObject* parent)
        : QStyledItemDelegate(parent), m_widest(widest) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // What the style adds around the sample's text, added around the widest line too.
        const int frame =
            size.width() - option.fontMetrics.horizontalAdvance(index.data().toString());
        size.setWidth(std::max(size.width(), m_widest + frame));
        return size;
    }

  private:
    const int& m_widest;
};

}  // namespace

LogView::LogView(QWidget* parent) : QListView(parent) {
    setModel(&m_lines);
    setItemDelegate(new WidestLineDelegate(m_widest, this));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);

    m_copy = new QAction(tr("&Copy"), this);
    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WidgetShortcut);
    m_copy->setEnabled(false);
    connect(m_copy, &QAction::triggered, this, &LogView::copySelection);
    m_selectAll = new QAction(tr("Select All"), this);
    m_selectAll->setShortcut(QKeySequence::SelectAll);
    m_selectAll->setShortcutContext(Qt::WidgetShortcut);
    connect(m_selectAll, &QAction::triggered, this, &QAbstractItemView::selectAll);
    addAction(m_copy);
    addAction(m_selectAll);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_copy->setEnabled(selectionModel()->hasSelection()); });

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
    m_lines.clear();
    m_widest = 0;
}

void LogView::flush() {
    m_flushTimer.stop();
    if (m_queued.isEmpty()) {
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    const int top = bar->value();  // the first row in view: the bar counts rows
    measure(m_queued);
    const int dropped = m_lines.append(m_queued);
    m_queued.clear();
    // The rows are laid out now rather than at the next event, so that the bar's range
    // includes the new rows before it is set.
    executeDelayedItemsLayout();
    updateGeometries();
    bar->setValue(atEnd ? bar->maximum() : std::max(0, top - dropped));
}

QString LogView::toPlainText() const {
    QStringList all;
    all.reserve(m_lines.count());
    for (int row = 0; row < m_lines.count(); ++row) {
        all.append(m_lines.line(row));
    }
    return all.join(QLatin1Char('\n'));
}

QString LogView::selectedText() const {
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    lines.reserve(rows.size());
    for (const QModelIndex& index : rows) {
        lines.append(m_lines.line(index.row()));
    }
    return lines.join(QLatin1Char('\n'));
}

void LogView::copySelection() {
    if (!selectionModel()->hasSelection()) {
        return;
    }
    QGuiApplication::clipboard()->setText(selectedText());
}

void LogView::keyPressEvent(QKeyEvent* event) {
    // The item view's own Copy takes the current row alone: the log copies every selected one.
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void LogView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_widest = 0;
        measure(toPlainText().split(QLatin1Char('\n')));
    }
    QListView::changeEvent(event);
}

void LogView::measure(const QStringList& lines) {
    const QFontMetrics metrics = fontMetrics();
    for (const QString& text : lines) {
        m_widest = std::max(m_widest, metrics.horizontalAdvance(text));
    }
}
