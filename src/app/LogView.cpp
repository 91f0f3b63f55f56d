#include "app/LogView.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Each line is drawn in its own direction from its own start, as a text document's paragraphs
// are: a client's Latin notice reads left to right from the left edge in a right-to-left window
// too, a translated line right to left from the right edge, and neither has its closing
// punctuation moved to the wrong end. A line wider than the view ends in an ellipsis; its
// tooltip and a copy give it whole. Every row is one line high and as wide as the view (the
// view's uniform item sizes take the size of one sample row), so there is no sideways scrolling.
class OwnDirectionDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {1, QStyledItemDelegate::sizeHint(option, index).height()};
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;  // the line's own start
    }
};

}  // namespace

LogView::LogView(QWidget* parent) : QListView(parent) {
    setModel(&m_lines);
    setItemDelegate(new OwnDirectionDelegate(this));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setWordWrap(false);

    // Ctrl+C and Ctrl+A are these actions' shortcuts, taken before the item view's own keys
    // (whose Copy would take the current row alone); the context menu lists the same two.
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
}

void LogView::flush() {
    m_flushTimer.stop();
    if (m_queued.isEmpty()) {
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    const int top = bar->value();  // the first row in view: the bar counts rows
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
