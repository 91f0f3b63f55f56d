// The day's and month's traffic totals and their file: written and read back, counted to the
// local date across midnight, a month's end and a change of daylight saving time, written at
// most once a minute, and a damaged file set aside.
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include "core/TrafficTotals.h"

using core::Traffic;
using core::TrafficTotals;

namespace {

// A local clock in a zone of its own, stepped in seconds of real time.
struct ZoneClock {
    QDateTime now;
    TrafficTotals::Clock clock() {
        return [this] { return now; };
    }
};

std::array<Traffic::LineReading, core::kInstanceCount> onInstance(int instance,
                                                                  Traffic::LineReading reading) {
    std::array<Traffic::LineReading, core::kInstanceCount> instances{};
    instances[static_cast<std::size_t>(instance - 1)] = reading;
    return instances;
}

}  // namespace

class TrafficTotalsTest : public QObject {
    Q_OBJECT
  private slots:
    void writtenAndReadBack();
    void countsToTheLocalDate_data();
    void countsToTheLocalDate();
    void writesAtMostOnceAMinute();
    void setsADamagedFileAside_data();
    void setsADamagedFileAside();

  private:
    QTemporaryDir m_dir;
    QStringList m_log;
    TrafficTotals::Log log() {
        return [this](const QString& line) { m_log << line; };
    }
};

void TrafficTotalsTest::writtenAndReadBack() {
    const QString path = m_dir.filePath(QStringLiteral("roundtrip.json"));
    ZoneClock clock{QDateTime(QDate(2024, 2, 29), QTime(23, 0))};
    {
        TrafficTotals totals(path, clock.clock(), log());
        totals.load();
        // More than 4 GB, which a 32-bit count would lose.
        totals.add({5'000'000'000ull, 7'000'000'000ull}, onInstance(2, {1, 2}));
        QVERIFY(totals.save());
    }
    TrafficTotals read(path, clock.clock(), log());
    read.load();
    const auto day = read.day(QDate(2024, 2, 29));
    QCOMPARE(day[0].upBytes, 5'000'000'000ull);
    QCOMPARE(day[0].downBytes, 7'000'000'000ull);
    QCOMPARE(day[2].upBytes, 1ull);
    QCOMPARE(day[2].downBytes, 2ull);
    QCOMPARE(day[1].bytes(), 0ull);
    QCOMPARE(read.month(QDate(2024, 2, 1))[0].bytes(), 12'000'000'000ull);
    QVERIFY(m_log.isEmpty());
    // Only byte counts are in the file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.contains("127.0.0.1") && text.contains("\"2024-02-29\""));
}

void TrafficTotalsTest::countsToTheLocalDate_data() {
    // A megabyte down every `stepSec` seconds of real time from `start` (local time of
    // `zone`) for `steps` steps; the megabytes that land on `day` and in `day`'s month.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("stepSec");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("onDay");
    QTest::addColumn<int>("inMonth");

    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone tehran("Asia/Tehran");
    QTest::newRow("across midnight: the next day starts from 0")
        << QByteArray("Asia/Tehran") << QDateTime(QDate(2024, 5, 9), QTime(23, 30), tehran) << 600
        << 6 << QDate(2024, 5, 10) << 3 << 6;
    QTest::newRow("the month's last day, then the next month")
        << QByteArray("Asia/Tehran") << QDateTime(QDate(2024, 4, 30), QTime(23, 0), tehran) << 1800
        << 4 << QDate(2024, 5, 1) << 2 << 2;
    QTest::newRow("spring forward: a day of 23 hours")
        << QByteArray("Europe/Berlin") << QDateTime(QDate(2024, 3, 31), QTime(0, 0), berlin) << 3600
        << 25 << QDate(2024, 3, 31) << 23 << 23;
    QTest::newRow("fall back: a day of 25 hours")
        << QByteArray("Europe/Berlin") << QDateTime(QDate(2024, 10, 27), QTime(0, 0), berlin)
        << 3600 << 26 << QDate(2024, 10, 27) << 25 << 26;
}

void TrafficTotalsTest::countsToTheLocalDate() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, start);
    QFETCH(int, stepSec);
    QFETCH(int, steps);
    QFETCH(QDate, day);
    QFETCH(int, onDay);
    QFETCH(int, inMonth);
    QVERIFY2(QTimeZone(zone).isValid(), zone.constData());

    ZoneClock clock{start};
    TrafficTotals totals({}, clock.clock(), log());
    for (int step = 0; step < steps; ++step) {
        totals.add({0, 1048576}, onInstance(1, {0, 1048576}));
        clock.now = clock.now.addSecs(stepSec);
    }
    QCOMPARE(totals.day(day)[0].downBytes, 1048576ull * static_cast<unsigned>(onDay));
    QCOMPARE(totals.day(day)[1].downBytes, 1048576ull * static_cast<unsigned>(onDay));
    QCOMPARE(totals.month(day)[0].downBytes, 1048576ull * static_cast<unsigned>(inMonth));
}

void TrafficTotalsTest::writesAtMostOnceAMinute() {
    const QString path = m_dir.filePath(QStringLiteral("spacing.json"));
    ZoneClock clock{QDateTime(QDate(2024, 6, 1), QTime(10, 0))};
    TrafficTotals totals(path, clock.clock(), log());
    totals.load();
    totals.saveIfDue();
    QVERIFY(!QFileInfo::exists(path));  // nothing counted, nothing written

    totals.add({1, 1}, {});
    totals.saveIfDue();
    QVERIFY(QFileInfo::exists(path));
    const auto sizeAfterFirst = QFileInfo(path).size();

    clock.now = clock.now.addSecs(59);
    totals.add({1000, 1000}, {});
    totals.saveIfDue();
    QCOMPARE(QFileInfo(path).size(), sizeAfterFirst);  // within the minute: not yet

    clock.now = clock.now.addSecs(1);
    totals.saveIfDue();
    QVERIFY(QFileInfo(path).size() > sizeAfterFirst);
}

void TrafficTotalsTest::setsADamagedFileAside_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("cut off") << QByteArray("{\"version\":1,\"days\":{\"2024-06-01\":{\"all\":[1,");
    QTest::newRow("not JSON") << QByteArray("\xff\xfe garbage");
    QTest::newRow("an array") << QByteArray("[1,2]");
    QTest::newRow("a negative count")
        << QByteArray("{\"version\":1,\"days\":{\"2024-06-01\":{\"all\":[-5,1]}},\"months\":{}}");
    QTest::newRow("no date") << QByteArray(
        "{\"version\":1,\"days\":{\"yesterday\":{\"all\":[5,1]}},\"months\":{}}");
    QTest::newRow("another version") << QByteArray("{\"version\":7,\"days\":{},\"months\":{}}");
}

void TrafficTotalsTest::setsADamagedFileAside() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("traffic.json"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    m_log.clear();
    ZoneClock clock{QDateTime(QDate(2024, 6, 1), QTime(10, 0))};
    TrafficTotals totals(path, clock.clock(), log());
    totals.load();

    // Set aside whole, under a name of its own, and said so in the log.
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("traffic.damaged-*")});
    QCOMPARE(aside.size(), 1);
    QFile kept(dir.filePath(aside.front()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
    QCOMPARE(m_log.size(), 1);
    QVERIFY2(m_log.front().contains(aside.front()), qPrintable(m_log.front()));

    // The totals start afresh and are written to a sound file again.
    QCOMPARE(totals.day(QDate(2024, 6, 1))[0].bytes(), 0ull);
    totals.add({3, 4}, {});
    QVERIFY(totals.save());
    TrafficTotals again(path, clock.clock(), log());
    again.load();
    QCOMPARE(again.day(QDate(2024, 6, 1))[0].bytes(), 7ull);
    QCOMPARE(m_log.size(), 1);
}

QTEST_GUILESS_MAIN(TrafficTotalsTest)
#include "tst_traffic_totals.moc"
