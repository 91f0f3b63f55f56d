// Speeds from the traffic counters on an injected clock, their five averaging buffers, and the
// meter that runs them only from Start to Stop.
#include <QtTest>

#include "core/SpeedHistory.h"
#include "core/TrafficMeter.h"

using namespace std::chrono_literals;
using core::GraphPeriod;
using core::SpeedHistory;
using core::SpeedSeries;

namespace {

// Time stands still until a test adds to `now`, so each speed is divided by an exact, chosen
// interval.
struct FakeClock {
    std::chrono::steady_clock::time_point now{};
    // The returned function reads `now` through `this`, so the FakeClock has to outlive the
    // sampler or meter holding it and must not be moved; the tests declare it first.
    core::TrafficSampler::Clock clock() {
        return [this] { return now; };
    }
};

// The date is fixed at noon, so no day change can split a test's bytes over two days, and the
// callback taking a string drops what it is given.
core::TrafficTotals memoryTotals() {
    return core::TrafficTotals(
        {}, [] { return QDateTime(QDate(2024, 5, 1), QTime(12, 0)); }, [](const QString&) {});
}

}  // namespace

// The first two tests drive TrafficSampler directly, the third feeds SpeedHistory by hand, and the
// last one runs both through TrafficMeter.
class TrafficMeterTest : public QObject {
    Q_OBJECT
  private slots:
    void speedsFromCounters_data();
    void speedsFromCounters();
    void aClockThatDidNotMoveKeepsTheSpeeds();
    void averagesEachPeriod_data();
    void averagesEachPeriod();
    void measuresOnlyFromStartToStop();
};

void TrafficMeterTest::speedsFromCounters_data() {
    // Line 1's and instance 3's counters before and after a sample `ms` later (down, up).
    QTest::addColumn<quint64>("downBefore");
    QTest::addColumn<quint64>("upBefore");
    QTest::addColumn<quint64>("downAfter");
    QTest::addColumn<quint64>("upAfter");
    QTest::addColumn<int>("ms");
    QTest::addColumn<double>("down");  // bytes per second
    QTest::addColumn<double>("up");

    QTest::newRow("a megabyte down in a second")
        << 0ull << 0ull << 1048576ull << 0ull << 1000 << 1048576.0 << 0.0;
    QTest::newRow("both ways, only what grew counts")
        << 5000ull << 700ull << 9000ull << 1700ull << 1000 << 4000.0 << 1000.0;
    // 3000 bytes over 1.5 s is 2000 a second, and 1500 bytes is 1000; taking the tick as a full
    // second would give 3000 and 1500.
    QTest::newRow("a late tick divides by the time that passed")
        << 0ull << 0ull << 3000ull << 1500ull << 1500 << 2000.0 << 1000.0;
    // The counter fell from 90000 to 400. An unsigned difference would wrap to a huge speed, so
    // the 400 bytes counted since the reset are the growth.
    QTest::newRow("a reset counter counts what it holds now")
        << 90000ull << 9000ull << 400ull << 100ull << 1000 << 400.0 << 100.0;
    QTest::newRow("nothing moved") << 10ull << 10ull << 10ull << 10ull << 1000 << 0.0 << 0.0;
}

void TrafficMeterTest::speedsFromCounters() {
    QFETCH(quint64, downBefore);
    QFETCH(quint64, upBefore);
    QFETCH(quint64, downAfter);
    QFETCH(quint64, upAfter);
    QFETCH(int, ms);
    QFETCH(double, down);
    QFETCH(double, up);

    core::Traffic traffic;
    FakeClock clock;
    core::TrafficSampler sampler(traffic, clock.clock());
    for (relay::LineCounters* counters : {&traffic.lineCounters(1), &traffic.instanceCounters(3)}) {
        counters->downBytes = downBefore;
        counters->upBytes = upBefore;
    }
    // begin() takes the present counters as the baseline; without it the bytes from before would
    // count as growth.
    sampler.begin();
    for (relay::LineCounters* counters : {&traffic.lineCounters(1), &traffic.instanceCounters(3)}) {
        counters->downBytes = downAfter;
        counters->upBytes = upAfter;
    }
    clock.now += std::chrono::milliseconds(ms);
    sampler.sample();

    QCOMPARE(sampler.line(1), (core::Speed{down, up}));
    QCOMPARE(sampler.instance(3), (core::Speed{down, up}));
    // The others carried nothing.
    QCOMPARE(sampler.line(2), core::Speed{});
    QCOMPARE(sampler.instance(1), core::Speed{});
    // Growth is in bytes, not bytes per second: in the late tick row 2000 * 1500 / 1000 gives back
    // the 3000 bytes.
    QCOMPARE(sampler.instanceGrowth(3).downBytes, static_cast<quint64>(down * ms / 1000));

    sampler.end();
    QCOMPARE(sampler.line(1), core::Speed{});
    QCOMPARE(sampler.instanceGrowth(3).bytes(), 0ull);
}

void TrafficMeterTest::aClockThatDidNotMoveKeepsTheSpeeds() {
    core::Traffic traffic;
    FakeClock clock;
    core::TrafficSampler sampler(traffic, clock.clock());
    sampler.begin();
    traffic.lineCounters(2).downBytes = 2000;
    clock.now += 1s;
    sampler.sample();
    traffic.lineCounters(2).downBytes = 5000;
    // The baseline must stay at 2000 here. Moving it to 5000 would lose 3000 bytes, and the next
    // sample would read 0 instead of 3000.
    sampler.sample();  // no time passed: no division by zero, nothing measured
    QCOMPARE(sampler.line(2).down, 2000.0);
    clock.now += 1s;
    sampler.sample();  // what came meanwhile is counted once time has passed
    QCOMPARE(sampler.line(2).down, 3000.0);
}

// A point of w seconds starting at second s averages s to s + w - 1, which is s + (w - 1) / 2: for
// six seconds from 0 that is 2.5.
void TrafficMeterTest::averagesEachPeriod_data() {
    // Second n adds the value n to the first series and 2n to the last; `first` and `last` are
    // the oldest and newest point kept of the period's first series.
    QTest::addColumn<GraphPeriod>("period");
    QTest::addColumn<int>("secondsFed");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");

    QTest::newRow("5 minutes: a point a second")
        << GraphPeriod::FiveMinutes << 120 << 120 << 0.0 << 119.0;
    QTest::newRow("5 minutes: full, the oldest overwritten")
        << GraphPeriod::FiveMinutes << 310 << 300 << 10.0 << 309.0;
    // 3600 seconds make 600 points, of which the last 300 stay. The oldest covers 1800 to 1805,
    // average 1802.5, and the newest 3594 to 3599, average 3596.5.
    QTest::newRow("30 minutes: six seconds a point")
        << GraphPeriod::ThirtyMinutes << 3600 << 300 << 1800 / 6 * 6 + 2.5 << 3594 + 2.5;
    // 17 seconds fill two points, 0 to 5 and 6 to 11; the five seconds left over wait for a sixth.
    QTest::newRow("30 minutes: an unfinished point is not shown")
        << GraphPeriod::ThirtyMinutes << 17 << 2 << 2.5 << 8.5;
    QTest::newRow("6 hours: 72 seconds a point")
        << GraphPeriod::SixHours << 720 << 10 << 35.5 << 683.5;
    QTest::newRow("12 hours: 144 seconds a point")
        << GraphPeriod::TwelveHours << 300 << 2 << 71.5 << 215.5;
    QTest::newRow("24 hours: 288 seconds a point")
        << GraphPeriod::TwentyFourHours << 288 * 3 + 100 << 3 << 143.5 << 719.5;
    // One point more than the 300 that fit, so the first is overwritten and the oldest left covers
    // seconds 288 to 575, average 431.5.
    QTest::newRow("24 hours: full after a day")
        << GraphPeriod::TwentyFourHours << 86400 + 288 << 300 << 431.5 << 86400 + 143.5;
}

void TrafficMeterTest::averagesEachPeriod() {
    QFETCH(GraphPeriod, period);
    QFETCH(int, secondsFed);
    QFETCH(int, points);
    QFETCH(double, first);
    QFETCH(double, last);

    SpeedHistory history;
    for (int second = 0; second < secondsFed; ++second) {
        SpeedHistory::Point point{};
        // Different values at both ends of the point show that the series are averaged separately
        // and that the last one is not left out.
        point.front() = static_cast<float>(second);
        point.back() = static_cast<float>(2 * second);
        history.add(point);
    }
    QCOMPARE(history.size(period), points);
    QCOMPARE(history.point(period, 0).front(), static_cast<float>(first));
    QCOMPARE(history.point(period, points - 1).front(), static_cast<float>(last));
    QCOMPARE(history.point(period, points - 1).back(), static_cast<float>(2 * last));
    // Each period spans 300 points, whatever its length: 1800 / 6 and 86400 / 288 alike.
    QCOMPARE(SpeedHistory::seconds(period) / SpeedHistory::secondsPerPoint(period), 300);
}

void TrafficMeterTest::measuresOnlyFromStartToStop() {
    core::Traffic traffic;
    FakeClock clock;
    core::TrafficMeter meter(traffic, clock.clock(), memoryTotals());
    QSignalSpy sampled(&meter, &core::TrafficMeter::sampled);
    QVERIFY(!meter.timer().isActive());  // idle: no timer

    traffic.lineCounters(1).downBytes = 999;  // before Start: not measured
    meter.setMeasuring(true);
    QVERIFY(meter.timer().isActive());
    QCOMPARE(meter.timer().interval(), 1000);

    // Added on top of the 999 from before Start, so a speed of 4096 and not 5095 proves that the
    // baseline was taken at Start.
    traffic.lineCounters(1).downBytes += 4096;
    traffic.lineCounters(2).upBytes += 512;
    traffic.instanceCounters(4).downBytes += 4096;
    clock.now += 1s;
    // Called directly instead of waiting for the real timer, so the one second on the fake clock
    // is all that counts.
    meter.trafficMeterTimer();
    QCOMPARE(sampled.count(), 1);
    QCOMPARE(meter.speeds().line(1).down, 4096.0);
    const SpeedHistory& history = meter.history();
    QCOMPARE(history.size(GraphPeriod::FiveMinutes), 1);
    const SpeedHistory::Point& point = history.point(GraphPeriod::FiveMinutes, 0);
    // The flag picks the direction: false is down, true is up.
    QCOMPARE(point[SpeedSeries::line(1, false)], 4096.0f);
    QCOMPARE(point[SpeedSeries::line(2, true)], 512.0f);
    QCOMPARE(point[SpeedSeries::instance(4, false)], 4096.0f);
    QCOMPARE(point[SpeedSeries::instance(4, true)], 0.0f);
    // The day's totals: both lines in all, the instance on its own.
    const auto today = meter.totals().day(meter.totals().today());
    QCOMPARE(today[0].downBytes, 4096ull);
    QCOMPARE(today[0].upBytes, 512ull);
    QCOMPARE(today[4].downBytes, 4096ull);

    meter.setMeasuring(false);
    QVERIFY(!meter.timer().isActive());
    QCOMPARE(meter.speeds().line(1), core::Speed{});
    QCOMPARE(sampled.count(), 2);  // the speeds back to 0 are shown
}

QTEST_GUILESS_MAIN(TrafficMeterTest)
#include "tst_traffic_meter.moc"
