// The auto reset limit, tick by tick: when a line's traffic passes the limit, which instance
// restarts, what is left on the counters, and how a limit that is not a number is reported.
#include <QLocale>
#include <QtTest>

#include "SwitchingRig.h"
#include "core/OrvaneError.h"

class LimitWatcherTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after every row, failed or not. The default locale is process-wide, so a
    // de_DE row would otherwise change how later rows read their limits.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void resets_data();
    void resets();
    void negativeLimitRestartsAtEveryTick();
    void badLimitIsReportedOncePerText();
    void balancingLineRestartsByEachInstancesTraffic_data();
    void balancingLineRestartsByEachInstancesTraffic();
};

// A row's error is the text the tick returns, empty for none. resetLines names the lines whose
// counters must read 0 afterwards: "12" means both lines, not twelve.
void LimitWatcherTest::resets_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("tag1");
    QTest::addColumn<qulonglong>("bytes1");
    QTest::addColumn<QString>("tag2");
    QTest::addColumn<qulonglong>("bytes2");
    QTest::addColumn<QStringList>("restarts");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("resetLines");

    const QStringList none;
    const qulonglong twelve = 12 * kMB;
    // The division rounds down, so the extra byte is what lifts the value above 12.01 MB.
    const qulonglong twelvePointOhOne = 12 * kMB + kMB / 100 + 1;
    // The test is strictly greater: 12 MB against a limit of 12 does nothing.
    QTest::newRow("exactly at the limit stays") << "C"
                                                << "12"
                                                << "P1" << twelve << "" << 0ull << none << ""
                                                << "";
    QTest::newRow("just over the limit restarts")
        << "C"
        << "12"
        << "P1" << twelvePointOhOne << "" << 0ull << QStringList{"restart P1"} << ""
        << "1";
    // Restarts follow the order of the lines, not of the instances, so P3 goes before P1.
    QTest::newRow("both lines over: line 1 first, each its own instance")
        << "C"
        << "12"
        << "P3" << twelvePointOhOne << "P1" << 13 * kMB << QStringList{"restart P3", "restart P1"}
        << ""
        << "12";
    QTest::newRow("only line 2 over")
        << "C"
        << "12"
        << "P3" << twelve << "P4" << twelvePointOhOne << QStringList{"restart P4"} << ""
        << "2";
    // The comparison must not round: one byte is 0.00 MB on display but still more than 0.
    QTest::newRow("limit 0 and one byte")
        << "C"
        << "0"
        << "P2" << 1ull << "" << 0ull << QStringList{"restart P2"} << ""
        << "1";
    QTest::newRow("limit 0 without traffic") << "C"
                                             << "0"
                                             << "P2" << 0ull << "" << 0ull << none << ""
                                             << "";
    // The counters are cleared even though there is no instance to restart.
    QTest::newRow("a line without an instance restarts nothing")
        << "C"
        << "1"
        << "" << 2 * kMB << "" << 2 * kMB << none << ""
        << "12";
    QTest::newRow("decimal comma where the user writes one")
        << "de_DE"
        << "1,5"
        << "P1" << (kMB + kMB / 2 + 1) << "" << 0ull << QStringList{"restart P1"} << ""
        << "1";
    QTest::newRow("empty limit tests nothing") << "C"
                                               << ""
                                               << "P1" << twelve << "" << 0ull << none << ""
                                               << "";
    QTest::newRow("letters") << "C"
                             << "abc"
                             << "P1" << twelve << "P2" << twelve << none
                             << "'abc' is not a valid floating point value"
                             << "";
    // Taken as one and a half, this would restart P1 at 12 MB; the text is refused instead and the
    // line is left alone.
    QTest::newRow("a point where the user writes a comma")
        << "de_DE"
        << "1.5"
        << "P1" << twelve << "" << 0ull << none << "'1.5' is not a valid floating point value"
        << "";
    QTest::newRow("no group separators")
        << "en_US"
        << "1,000"
        << "P1" << twelve << "" << 0ull << none << "'1,000' is not a valid floating point value"
        << "";
    // Comparisons with NaN are false, so an accepted "nan" would switch the limit off without a
    // word.
    QTest::newRow("not a number") << "C"
                                  << "nan"
                                  << "P1" << twelve << "" << 0ull << none
                                  << "'nan' is not a valid floating point value"
                                  << "";
    // Texts that read as infinite: no traffic passes +inf, every line has passed -inf.
    for (const char* infinite : {"inf", "-inf", "+INF", "1e999", "-1e999"}) {
        // 1e999 is beyond the largest double, about 1.8e308. Both lines carry traffic, so an
        // accepted -inf would show up as two restarts.
        QTest::addRow("infinite: %s", infinite)
            << "C" << infinite << "P1" << twelve << "P2" << twelve << none
            << QStringLiteral("'%1' is not a valid floating point value").arg(infinite) << "";
    }
    QTest::newRow("blanks around, exponent")
        << "C"
        << " 1e1 "
        << "P1" << twelve << "" << 0ull << QStringList{"restart P1"} << ""
        << "1";
}

void LimitWatcherTest::resets() {
    QFETCH(QString, locale);
    QFETCH(QString, limit);
    QFETCH(QString, tag1);
    QFETCH(qulonglong, bytes1);
    QFETCH(QString, tag2);
    QFETCH(qulonglong, bytes2);
    QFETCH(QStringList, restarts);
    QFETCH(QString, error);
    QFETCH(QString, resetLines);

    QLocale::setDefault(QLocale(locale));
    SwitchingRig rig;
    rig.settings.limit = limit;
    rig.serve(1, tag1);
    rig.serve(2, tag2);
    // Upload and download both count towards the limit.
    rig.count(1, bytes1 / 3, bytes1 - bytes1 / 3);
    // The download takes the remainder, so integer division loses no byte: 5 bytes would split
    // into 2 up and 3 down.
    rig.count(2, bytes2 / 2, bytes2 - bytes2 / 2);

    QCOMPARE(rig.limitTick(), error);
    QCOMPARE(rig.journal.entries, restarts);
    QCOMPARE(rig.lineBytes(1), resetLines.contains(u'1') ? 0 : bytes1);
    QCOMPARE(rig.lineBytes(2), resetLines.contains(u'2') ? 0 : bytes2);
    QCOMPARE(rig.traffic.totalCounter().load(), bytes1 + bytes2);  // the total is never reset
    QCOMPARE(rig.state.lineInstance(1), tag1);                     // a reset does not release
}

// Zero bytes are already more than -1, so the reset after the first restart does not keep the
// second tick from restarting P2 again.
void LimitWatcherTest::negativeLimitRestartsAtEveryTick() {
    SwitchingRig rig;
    rig.settings.limit = QStringLiteral("-1");
    rig.serve(1, QStringLiteral("P2"));
    QCOMPARE(rig.limitTick(), QString());
    QCOMPARE(rig.limitTick(), QString());
    QCOMPARE(rig.journal.entries, (QStringList{"restart P2", "restart P2"}));
}

void LimitWatcherTest::badLimitIsReportedOncePerText() {
    SwitchingRig rig;
    rig.serve(1, QStringLiteral("P1"));
    rig.count(1, 20 * kMB, 0);
    // Types a limit, runs one tick and returns the report, or "(quiet)" when there was none.
    auto reportOf = [&](const char* text) -> QString {
        rig.settings.limit = QString::fromLatin1(text);
        const QString reported = rig.limitTick();
        return reported.isEmpty() ? QStringLiteral("(quiet)") : reported;
    };

    QCOMPARE(reportOf("abc"), QStringLiteral("'abc' is not a valid floating point value"));
    QCOMPARE(reportOf("abc"), QStringLiteral("(quiet)"));
    QCOMPARE(reportOf("abc"), QStringLiteral("(quiet)"));
    // No substitute limit was used meanwhile: the line was never tested.
    QVERIFY(rig.journal.entries.isEmpty());
    QCOMPARE(rig.lineBytes(1), 20 * kMB);

    QCOMPARE(reportOf("abcd"), QStringLiteral("'abcd' is not a valid floating point value"));
    // A valid limit makes the watcher forget the last bad text, so "abc" is news again on the next
    // call. The empty limit below does the same. With 20 MB on the line, 100 restarts nothing.
    QCOMPARE(reportOf("100"), QStringLiteral("(quiet)"));
    QCOMPARE(reportOf("abc"), QStringLiteral("'abc' is not a valid floating point value"));
    QCOMPARE(reportOf(""), QStringLiteral("(quiet)"));
    QCOMPARE(reportOf("abc"), QStringLiteral("'abc' is not a valid floating point value"));

    // A new run reports the same text afresh; a Stop alone does not.
    rig.state.setRunning(true);
    QCOMPARE(reportOf("abc"), QStringLiteral("'abc' is not a valid floating point value"));
    rig.state.setRunning(false);
    QCOMPARE(reportOf("abc"), QStringLiteral("(quiet)"));
    rig.state.setRunning(true);
    QCOMPARE(reportOf("abc"), QStringLiteral("'abc' is not a valid floating point value"));
}

void LimitWatcherTest::balancingLineRestartsByEachInstancesTraffic_data() {
    QTest::addColumn<QString>("use2");
    QTest::addColumn<QList<qulonglong>>("perInstance");  // P1..P4
    QTest::addColumn<qulonglong>("bytes2");
    QTest::addColumn<QStringList>("restarts");
    QTest::addColumn<QList<qulonglong>>("left");

    const qulonglong over = 12 * kMB + kMB / 100 + 1;
    const qulonglong twelve = 12 * kMB;
    // Line 1 balances over P1, P2 and P3; line 2 serves P4 alone or, balancing, P1..P3 too.
    QTest::newRow("each instance over the limit restarts, zeroing its own count only")
        << "one" << QList<qulonglong>{over, 5 * kMB, 13 * kMB, 0} << 0ull
        << QStringList{"restart P1", "restart P3"} << QList<qulonglong>{0, 5 * kMB, 0, 0};
    QTest::newRow("the line's sum passes, no instance's own does")
        << "one" << QList<qulonglong>{twelve, twelve, twelve, 0} << 0ull << QStringList{}
        << QList<qulonglong>{twelve, twelve, twelve, 0};
    QTest::newRow("an instance the balancing line does not serve is not tested by it")
        << "one" << QList<qulonglong>{0, 0, 0, 20 * kMB} << 0ull << QStringList{}
        << QList<qulonglong>{0, 0, 0, 20 * kMB};
    QTest::newRow("a line of one beside it is tested by its line's count, as ever")
        << "one" << QList<qulonglong>{0, over, 0, 0} << over
        << QStringList{"restart P2", "restart P4"} << QList<qulonglong>{0, 0, 0, 0};
    QTest::newRow("two balancing lines restart a shared instance once")
        << "site" << QList<qulonglong>{0, 0, over, 0} << 0ull << QStringList{"restart P3"}
        << QList<qulonglong>{0, 0, 0, 0};
}

// On a balancing line the limit applies to each instance's own traffic through the lines: the
// instance that passed it is restarted and its count starts again, while the line keeps its
// count and its other instances.
void LimitWatcherTest::balancingLineRestartsByEachInstancesTraffic() {
    QFETCH(QString, use2);
    QFETCH(QList<qulonglong>, perInstance);
    QFETCH(qulonglong, bytes2);
    QFETCH(QStringList, restarts);
    QFETCH(QList<qulonglong>, left);

    SwitchingRig rig;
    rig.settings.limit = QStringLiteral("12");
    rig.settings.line1Use = QStringLiteral("site");
    rig.settings.line2Use = use2;
    rig.serveAll(1, {1, 2, 3});
    if (use2 == QLatin1String("one")) {
        rig.serve(2, 4);
    } else {
        rig.serveAll(2, {1, 2, 3});
    }
    qulonglong sum = 0;
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        const qulonglong bytes = perInstance.at(n - 1);
        rig.traffic.instanceCounters(n).upBytes += bytes / 4;
        rig.traffic.instanceCounters(n).downBytes += bytes - bytes / 4;
        sum += bytes;
    }
    rig.count(1, sum, 0);
    rig.count(2, 0, bytes2);

    QCOMPARE(rig.limitTick(), QString());
    QCOMPARE(rig.journal.entries, restarts);
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        QCOMPARE(rig.traffic.readInstance(n).bytes(), left.at(n - 1));
    }
    QCOMPARE(rig.lineBytes(1), sum);
    QCOMPARE(rig.lineBytes(2), bytes2 > 12 * kMB ? 0 : bytes2);
    QCOMPARE(rig.served(1), QStringLiteral("P1 P2 P3"));  // the line keeps serving
}

QTEST_GUILESS_MAIN(LimitWatcherTest)
#include "tst_limit_watcher.moc"
