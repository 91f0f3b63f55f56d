#include <QApplication>
#include <QTextBlock>
#include <QtTest>

#include "app/LogView.h"

class LogViewTest : public QObject {
    Q_OBJECT
  private slots:
    void showsAFloodInOneBatchKeepingTheNewestLines();
    void clearingDropsQueuedLines();
};

void LogViewTest::showsAFloodInOneBatchKeepingTheNewestLines() {
    LogView view;
    const int lines = 20000;
    for (int i = 0; i < lines; ++i) {
        view.appendLine(QStringLiteral("P1: line %1").arg(i));
    }
    // Nothing is laid out per line; the batch waits for the flush, and holds no more lines
    // than the log can show.
    QCOMPARE(view.queuedLineCount(), LogView::kMaxLines);
    QCOMPARE(view.document()->toPlainText(), QString());

    view.flush();
    QVERIFY(!view.hasQueuedLines());
    QCOMPARE(view.document()->blockCount(), LogView::kMaxLines);
    QCOMPARE(view.document()->firstBlock().text(),
             QStringLiteral("P1: line %1").arg(lines - LogView::kMaxLines));
    QCOMPARE(view.document()->lastBlock().text(), QStringLiteral("P1: line 19999"));

    // A later batch continues the same list, dropping as many of the oldest.
    view.appendLine(QStringLiteral("P2: "));
    view.appendLine(QStringLiteral("P2: again"));
    view.flush();
    QCOMPARE(view.document()->blockCount(), LogView::kMaxLines);
    QCOMPARE(view.document()->firstBlock().text(),
             QStringLiteral("P1: line %1").arg(lines - LogView::kMaxLines + 2));
    QCOMPARE(view.document()->lastBlock().text(), QStringLiteral("P2: again"));
}

void LogViewTest::clearingDropsQueuedLines() {
    LogView view;
    view.appendLine(QStringLiteral("shown"));
    view.flush();
    view.appendLine(QStringLiteral("queued"));
    view.clearLines();
    QVERIFY(!view.hasQueuedLines());
    view.flush();
    QCOMPARE(view.document()->toPlainText(), QString());
}

QTEST_MAIN(LogViewTest)
#include "tst_log_view.moc"
