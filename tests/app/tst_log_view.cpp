#include <QApplication>
#include <QTextBlock>
#include <QtTest>

#include "app/LogView.h"

class LogViewTest : public QObject {
    Q_OBJECT
  private slots:
    void showsAFloodInOneBatchWithoutLosingALine();
    void clearingDropsQueuedLines();
};

void LogViewTest::showsAFloodInOneBatchWithoutLosingALine() {
    LogView view;
    const int lines = 20000;
    for (int i = 0; i < lines; ++i) {
        view.appendLine(QStringLiteral("P1: line %1").arg(i));
    }
    // Nothing is laid out per line; the batch waits for the flush.
    QVERIFY(view.hasQueuedLines());
    QCOMPARE(view.document()->toPlainText(), QString());

    view.flush();
    QVERIFY(!view.hasQueuedLines());
    QCOMPARE(view.document()->blockCount(), lines);
    QCOMPARE(view.document()->firstBlock().text(), QStringLiteral("P1: line 0"));
    QCOMPARE(view.document()->lastBlock().text(), QStringLiteral("P1: line 19999"));

    // A later batch continues the same list.
    view.appendLine(QStringLiteral("P2: "));
    view.flush();
    QCOMPARE(view.document()->blockCount(), lines + 1);
    QCOMPARE(view.document()->lastBlock().text(), QStringLiteral("P2: "));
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
