// When a client that keeps stopping right after its start may be restarted again: a table of
// runs on an injected clock, each ending in how long a restart asked for then has to wait.
#include <QtTest>

#include "core/RestartSpacing.h"

using std::chrono::milliseconds;

class RestartSpacingTest : public QObject {
    Q_OBJECT
  private slots:
    void spacesRestartsAfterQuickEnds_data();
    void spacesRestartsAfterQuickEnds();
};

void RestartSpacingTest::spacesRestartsAfterQuickEnds_data() {
    // `runs`: what happened, each event at a second of the clock: "s12" a run started at 12 s,
    // "e14" it ended by itself at 14 s, which is a quick end ("E" for one that is not), "r" Stop
    // (forget everything), "f11" it failed at 11 s while its client still ran (no server in its
    // region). `first`: the kickstart time in seconds. `now`: the second a restart is
    // asked for.
    QTest::addColumn<QString>("runs");
    QTest::addColumn<int>("first");
    QTest::addColumn<double>("now");
    QTest::addColumn<double>("wait");  // seconds
    QTest::addColumn<int>("quickEnds");

    QTest::newRow("never started") << "" << 20 << 0.0 << 0.0 << 0;
    QTest::newRow("still running") << "s0" << 20 << 5.0 << 0.0 << 0;
    QTest::newRow("quick end: the kickstart time after its start")
        << "s0 e2" << 20 << 5.0 << 15.0 << 1;
    QTest::newRow("quick end, asked once the spacing is over") << "s0 e2" << 20 << 20.0 << 0.0 << 1;
    QTest::newRow("just under ten seconds is quick") << "s0 e9.999" << 20 << 10.0 << 10.0 << 1;
    QTest::newRow("ten seconds is not quick") << "s0 E10" << 20 << 10.0 << 0.0 << 0;
    QTest::newRow("two in a row: twice") << "s0 e1 s20 e21" << 20 << 22.0 << 38.0 << 2;
    QTest::newRow("three in a row: four times")
        << "s0 e1 s20 e21 s60 e61" << 20 << 61.0 << 79.0 << 3;
    QTest::newRow("never more than five minutes")
        << "s0 e1 s20 e21 s60 e61 s140 e141 s300 e301" << 20 << 301.0 << 299.0 << 5;
    QTest::newRow("a long kickstart time is cut to five minutes")
        << "s0 e1" << 900 << 1.0 << 299.0 << 1;
    QTest::newRow("a kickstart time of 0 still spaces by a second")
        << "s0 e0.2" << 0 << 0.5 << 0.5 << 1;
    QTest::newRow("a run up for a minute starts the count again")
        << "s0 e1 s20 e21 s60 E120 s140 e141" << 20 << 141.0 << 19.0 << 1;
    QTest::newRow("a run ended by Orvane after a minute starts the count again")
        << "s0 e1 s20 e21 s60 s121 e122" << 20 << 122.0 << 19.0 << 1;
    QTest::newRow("up for a minute and still running: nothing counts")
        << "s0 e1 s20 e21 s60" << 20 << 120.0 << 0.0 << 0;
    QTest::newRow("a run of half a minute frees the next restart")
        << "s0 e1 s20 E50" << 20 << 51.0 << 0.0 << 1;
    QTest::newRow("and the next quick end goes on doubling")
        << "s0 e1 s20 E50 s60 e61" << 20 << 61.0 << 39.0 << 2;
    QTest::newRow("an end without a start counts nothing") << "E1" << 20 << 2.0 << 0.0 << 0;
    QTest::newRow("Stop forgets every quick end") << "s0 e1 s20 e21 r" << 20 << 22.0 << 0.0 << 0;
    QTest::newRow("after Stop the count starts from one")
        << "s0 e1 s20 e21 r s30 e31" << 20 << 31.0 << 19.0 << 1;
    // A run that finds no server is told ten seconds after its start; the kickstart watcher
    // asks for its restart after its kickstart time of trying.
    QTest::newRow("no server: spaced as a quick end, however late it is told")
        << "s0 f11" << 20 << 12.0 << 8.0 << 1;
    QTest::newRow("no server again and again: the spacing doubles, no loop")
        << "s0 f10 s20 f30 s60 f70" << 20 << 80.0 << 60.0 << 3;
    QTest::newRow("a failure without a run counts nothing") << "f3" << 20 << 4.0 << 0.0 << 0;
    QTest::newRow("the client ending after its failure counts once")
        << "s0 f10 E12" << 20 << 13.0 << 7.0 << 1;
}

void RestartSpacingTest::spacesRestartsAfterQuickEnds() {
    QFETCH(QString, runs);
    QFETCH(int, first);
    QFETCH(double, now);
    QFETCH(double, wait);
    QFETCH(int, quickEnds);

    const auto at = [](double seconds) { return milliseconds(qRound64(seconds * 1000)); };
    milliseconds clock{0};
    core::RestartSpacing spacing([&clock] { return clock; });
    for (const QString& event : runs.split(u' ', Qt::SkipEmptyParts)) {
        if (event != QLatin1String("r")) {
            clock = at(event.mid(1).toDouble());
        }
        if (event.startsWith(u's')) {
            spacing.started();
        } else if (event.startsWith(u'f')) {
            spacing.failed();
        } else if (event.startsWith(u'e') || event.startsWith(u'E')) {
            // The end says whether it was quick, as the message about it needs.
            QCOMPARE(spacing.ended(), event.startsWith(u'e'));
        } else {
            spacing.reset();
        }
    }
    clock = at(now);
    QCOMPARE(spacing.remainingWait(std::chrono::seconds(first)), at(wait));
    QCOMPARE(spacing.quickEnds(), quickEnds);
}

QTEST_GUILESS_MAIN(RestartSpacingTest)
#include "tst_restart_spacing.moc"
