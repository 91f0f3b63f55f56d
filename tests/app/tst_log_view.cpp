#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QtTest>

#include "app/LogView.h"

class LogViewTest : public QObject {
    Q_OBJECT
  private slots:
    void showsAFloodInOneBatchKeepingTheNewestLines();
    void clearingDropsQueuedLines();
    void followsTheEndOnlyWhileShowingIt();
    void copiesTheSelectedLinesInOrder_data();
    void copiesTheSelectedLinesInOrder();
    void aLongLineIsWholeInItsTooltipAndCopy();
    void eachLineStartsAtItsOwnSide_data();
    void eachLineStartsAtItsOwnSide();
};

namespace {

QString numbered(int i) {
    return QStringLiteral("P1: line %1").arg(i);
}

void fill(LogView& view, int from, int to) {
    for (int i = from; i < to; ++i) {
        view.appendLine(numbered(i));
    }
    view.flush();
}

// The row at the top of the view.
int topRow(const LogView& view) {
    return view.indexAt(QPoint(2, 2)).row();
}

// Whether the row `row` lies wholly in view.
bool showsRow(const LogView& view, int row) {
    return view.viewport()->rect().contains(view.visualRect(view.model()->index(row, 0)));
}

// The columns of `image` in which some pixel differs from the colour at its top left.
QPair<int, int> inkColumns(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

}  // namespace

void LogViewTest::showsAFloodInOneBatchKeepingTheNewestLines() {
    LogView view;
    const int lines = 20000;
    for (int i = 0; i < lines; ++i) {
        view.appendLine(numbered(i));
    }
    // Nothing is shown line by line; the batch waits for the flush, and holds no more lines
    // than the log can show.
    QCOMPARE(view.queuedLineCount(), LogView::kMaxLines);
    QCOMPARE(view.lineCount(), 0);

    view.flush();
    QVERIFY(!view.hasQueuedLines());
    QCOMPARE(view.lineCount(), LogView::kMaxLines);
    QCOMPARE(view.model()->rowCount(), LogView::kMaxLines);
    QCOMPARE(view.line(0), numbered(lines - LogView::kMaxLines));
    QCOMPARE(view.line(LogView::kMaxLines - 1), QStringLiteral("P1: line 19999"));

    // A later batch continues the same list, dropping as many of the oldest.
    view.appendLine(QStringLiteral("P2: "));
    view.appendLine(QStringLiteral("P2: again"));
    view.flush();
    QCOMPARE(view.lineCount(), LogView::kMaxLines);
    QCOMPARE(view.line(0), numbered(lines - LogView::kMaxLines + 2));
    QCOMPARE(view.line(LogView::kMaxLines - 2), QStringLiteral("P2: "));
    QCOMPARE(view.model()->index(LogView::kMaxLines - 1, 0).data().toString(),
             QStringLiteral("P2: again"));

    // Many more turns of the ring keep the order, oldest first.
    fill(view, lines, lines + 3 * LogView::kMaxLines + 7);
    const int last = lines + 3 * LogView::kMaxLines + 6;
    for (int row = 0; row < LogView::kMaxLines; row += 997) {
        QCOMPARE(view.line(row), numbered(last - LogView::kMaxLines + 1 + row));
    }
    QCOMPARE(view.line(LogView::kMaxLines - 1), numbered(last));
}

void LogViewTest::clearingDropsQueuedLines() {
    LogView view;
    view.appendLine(QStringLiteral("shown"));
    view.flush();
    view.appendLine(QStringLiteral("queued"));
    view.clearLines();
    QVERIFY(!view.hasQueuedLines());
    view.flush();
    QCOMPARE(view.lineCount(), 0);
    QCOMPARE(view.toPlainText(), QString());

    // The log goes on after it was emptied.
    fill(view, 0, 3);
    QCOMPARE(view.toPlainText(), numbered(0) + u'\n' + numbered(1) + u'\n' + numbered(2));
}

void LogViewTest::followsTheEndOnlyWhileShowingIt() {
    LogView view;
    view.resize(320, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    fill(view, 0, 100);
    QScrollBar* bar = view.verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(showsRow(view, 99));

    fill(view, 100, 120);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(showsRow(view, 119));

    // Scrolled up, the same lines stay in view: as the log grows, and as its oldest lines
    // are dropped beneath the ones on screen.
    bar->setValue(40);
    QCOMPARE(view.line(topRow(view)), numbered(40));
    fill(view, 120, LogView::kMaxLines);
    QCOMPARE(view.line(topRow(view)), numbered(40));
    fill(view, LogView::kMaxLines, LogView::kMaxLines + 30);
    QCOMPARE(view.line(0), numbered(30));
    QCOMPARE(view.line(topRow(view)), numbered(40));
    QVERIFY(!showsRow(view, LogView::kMaxLines - 1));

    // Back at the end, it follows again.
    bar->setValue(bar->maximum());
    fill(view, LogView::kMaxLines + 30, LogView::kMaxLines + 40);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(showsRow(view, LogView::kMaxLines - 1));
}

void LogViewTest::copiesTheSelectedLinesInOrder_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+C") << "keys";
    QTest::newRow("context menu") << "menu";
}

void LogViewTest::copiesTheSelectedLinesInOrder() {
    QFETCH(QString, how);
    LogView view;
    view.resize(320, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    view.setFocus();
    fill(view, 0, 10);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const auto copy = [&] {
        if (how == QLatin1String("keys")) {
            QTest::keySequence(&view, QKeySequence::Copy);
        } else {
            QVERIFY(view.actions().contains(view.copyAction()));
            QCOMPARE(view.contextMenuPolicy(), Qt::ActionsContextMenu);
            view.copyAction()->trigger();
        }
    };

    // Nothing selected: the menu's Copy is off, and the clipboard keeps what it had.
    QVERIFY(!view.copyAction()->isEnabled());
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // Lines picked out of order (Ctrl+click) are copied in the log's order, one a line.
    auto* selection = view.selectionModel();
    selection->select(view.model()->index(7, 0), QItemSelectionModel::Select);
    selection->select(view.model()->index(2, 0), QItemSelectionModel::Select);
    selection->select(view.model()->index(3, 0), QItemSelectionModel::Select);
    QVERIFY(view.copyAction()->isEnabled());
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             numbered(2) + u'\n' + numbered(3) + u'\n' + numbered(7));

    // Select All takes every line.
    if (how == QLatin1String("keys")) {
        QTest::keySequence(&view, QKeySequence::SelectAll);
    } else {
        QVERIFY(view.actions().contains(view.selectAllAction()));
        view.selectAllAction()->trigger();
    }
    copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), view.toPlainText());
    QCOMPARE(view.toPlainText().count(u'\n'), 9);
}

void LogViewTest::aLongLineIsWholeInItsTooltipAndCopy() {
    LogView view;
    view.resize(320, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QString longLine = QStringLiteral("P1: the client stopped: ") + QString(120, u'x');
    view.appendLine(longLine);
    fill(view, 0, 2);  // the long line is not the sample row (the last) of the uniform sizes
    // Shortened on screen: the row spans the view, nothing scrolls sideways.
    QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
    QCOMPARE(view.visualRect(view.model()->index(0, 0)).width(), view.viewport()->width());
    QCOMPARE(view.model()->index(0, 0).data(Qt::ToolTipRole).toString(), longLine);
    view.selectionModel()->select(view.model()->index(0, 0), QItemSelectionModel::Select);
    view.copySelection();
    QCOMPARE(QGuiApplication::clipboard()->text(), longLine);
}

void LogViewTest::eachLineStartsAtItsOwnSide_data() {
    QTest::addColumn<Qt::LayoutDirection>("window");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("fromTheRight");
    const QString latin = QStringLiteral("P1: ConnectingServer 203.0.113.9.");
    // A line's first strong letter sets its direction: "P1: " and Latin text after it read
    // left to right whatever follows; one of Orvane's own lines in Persian right to left.
    const QString persian = QStringLiteral(
        "\u0627\u062A\u0635\u0627\u0644 \u0628\u0631\u0642\u0631\u0627\u0631 \u0634\u062F.");
    QTest::newRow("latin, left to right") << Qt::LeftToRight << latin << false;
    QTest::newRow("latin, right to left") << Qt::RightToLeft << latin << false;
    QTest::newRow("persian, right to left") << Qt::RightToLeft << persian << true;
    QTest::newRow("persian, left to right") << Qt::LeftToRight << persian << true;
    QTest::newRow("tagged persian, right to left")
        << Qt::RightToLeft << QStringLiteral("P2: ") + persian << false;
}

void LogViewTest::eachLineStartsAtItsOwnSide() {
    QFETCH(Qt::LayoutDirection, window);
    QFETCH(QString, line);
    QFETCH(bool, fromTheRight);
    LogView view;
    view.resize(320, 200);
    view.setLayoutDirection(window);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.appendLine(line);
    view.flush();
    const QPair<int, int> ink = inkColumns(view.viewport()->grab().toImage());
    const int width = view.viewport()->width();
    const QString where =
        QStringLiteral("text from column %1 to %2 of %3").arg(ink.first).arg(ink.second).arg(width);
    if (fromTheRight) {
        QVERIFY2(ink.first > width / 3 && ink.second > width - 10, qPrintable(where));
    } else {
        // Starts at the left edge and ends short of the right one (how far short depends on
        // the system's font: Wine's is wider).
        QVERIFY2(ink.first < 10 && ink.second < width - 20, qPrintable(where));
    }
}

QTEST_MAIN(LogViewTest)
#include "tst_log_view.moc"
