/*
 * Checks when a backlog of limit 100 pauses its reader and when it lets it go on. One table-driven
 * test replays short scripts of steps on a single thread and compares only the final pause state
 * and size. The other blocks a real thread in waitForRoom() and ends the pause from the test
 * thread, by removal or by release.
 */
#include <QtTest>
#include <thread>

#include "supervision/OutputBacklog.h"

using supervision::OutputBacklog;

class OutputBacklogTest : public QObject {
    Q_OBJECT
  private slots:
    void pausesAboveTheLimitUntilHalfOfIt_data();
    void pausesAboveTheLimitUntilHalfOfIt();
    void aWaitingReaderIsWokenByRoomOrRelease_data();
    void aWaitingReaderIsWokenByRoomOrRelease();
};

void OutputBacklogTest::pausesAboveTheLimitUntilHalfOfIt_data() {
    // Steps on a backlog of limit 100: +N added, -N removed, "release", "reset".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("size");

    QTest::newRow("at the limit") << QStringList{"+60", "+40"} << false << 100;
    QTest::newRow("over the limit") << QStringList{"+60", "+41"} << true << 101;
    QTest::newRow("back under the limit, above half") << QStringList{"+150", "-60"} << true << 90;
    QTest::newRow("down to half") << QStringList{"+150", "-100"} << false << 50;
    // The pause depends on history: 150 - 100 = 50 resumes, and 80 stays unpaused because it is
    // not over 100, while 90 on the way down from 150 is still paused.
    QTest::newRow("above half again after resuming")
        << QStringList{"+150", "-100", "+30"} << false << 80;
    QTest::newRow("released") << QStringList{"+150", "release"} << false << 150;
    // Reset clears the size and the effect of release: the result is 101, not 251, and going over
    // the limit pauses again.
    QTest::newRow("reset after release")
        << QStringList{"+150", "release", "reset", "+101"} << true << 101;
    QTest::newRow("more removed than added") << QStringList{"+10", "-20"} << false << 0;
}

void OutputBacklogTest::pausesAboveTheLimitUntilHalfOfIt() {
    QFETCH(QStringList, steps);
    QFETCH(bool, paused);
    QFETCH(int, size);

    OutputBacklog backlog(100);
    for (const QString& step : steps) {
        if (step == "release") {
            backlog.release();
        } else if (step == "reset") {
            backlog.reset();
        } else if (step.startsWith('+')) {
            backlog.add(step.mid(1).toInt());
        } else {
            // Everything else lands here: "-60" removes 60, while a misspelt step would become
            // remove(0), as toInt() gives 0 for non-numbers.
            backlog.remove(step.mid(1).toInt());
        }
    }
    QCOMPARE(backlog.isPaused(), paused);
    QCOMPARE(backlog.size(), qsizetype(size));
}

void OutputBacklogTest::aWaitingReaderIsWokenByRoomOrRelease_data() {
    QTest::addColumn<bool>("byRelease");
    QTest::newRow("the window thread catches up") << false;
    QTest::newRow("the run is stopped") << true;
}

void OutputBacklogTest::aWaitingReaderIsWokenByRoomOrRelease() {
    QFETCH(bool, byRelease);
    OutputBacklog backlog(100);
    // Filled before the thread starts, so the reader cannot pass before the pause is lifted.
    backlog.add(500);
    QVERIFY(backlog.isPaused());

    // Joining proves the wake-up: a reader left waiting would hang the test until its limit.
    std::thread reader([&] { backlog.waitForRoom(); });
    if (byRelease) {
        backlog.release();
    } else {
        backlog.remove(400);  // 100 left: over half, still paused
        QVERIFY(backlog.isPaused());
        // Leaves 50, exactly half, which ends the pause.
        backlog.remove(50);
    }
    reader.join();
    QVERIFY(!backlog.isPaused());
}

QTEST_APPLESS_MAIN(OutputBacklogTest)
#include "tst_output_backlog.moc"
