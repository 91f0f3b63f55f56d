/*
 * Checks which IPv4 address is picked from a list of network adapters, and how a failing adapter
 * query is reported. Selection is tested on hand-made adapters, both through the plain function
 * and through an object given a fake query, while one test asks the real system. The object takes
 * two callbacks, one for reports and one for the query, and remembers between calls whether the
 * current outage was already reported. The last two tests rest on that memory, including when
 * current() is called again from inside a report.
 */
#include <QtTest>

#include "app/LocalIp.h"

using app::LocalIp;

namespace {

// By default an adapter is up, running and not loopback, so rows spell out only what differs. The
// parameter order is not the field order: the addresses are the last field.
LocalIp::Adapter adapter(const QString& name, QList<LocalIp::Address> addresses, bool up = true,
                         bool running = true, bool loopback = false) {
    return {name, up, running, loopback, std::move(addresses)};
}

// Passing false for preferred makes a deprecated address, which the selection passes over.
LocalIp::Address ip(const char* text, bool preferred = true) {
    return {QHostAddress(QString::fromLatin1(text)), preferred};
}

const LocalIp::Adapter kLoopback = adapter("lo", {ip("127.0.0.1"), ip("::1")}, true, true, true);

}  // namespace

// Lets the list travel through the test table, which stores its cells as QVariant. It must come
// before the first use of the type as a column.
Q_DECLARE_METATYPE(QList<LocalIp::Adapter>)

class LocalIpTest : public QObject {
    Q_OBJECT
  private slots:
    void choosesAddress_data();
    void choosesAddress();
    void systemQueryGivesAnAddress();
    void failingQueryIsReportedOncePerOutage();
    void reportThatBlocksIsNotRepeatedByNestedTicks();
};

void LocalIpTest::choosesAddress_data() {
    QTest::addColumn<QList<LocalIp::Adapter>>("adapters");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no adapters") << QList<LocalIp::Adapter>{} << "127.0.0.1";
    QTest::newRow("loopback only") << QList<LocalIp::Adapter>{kLoopback} << "127.0.0.1";
    QTest::newRow("loopback listed first")
        << QList<LocalIp::Adapter>{kLoopback, adapter("eth0", {ip("192.168.1.20")})}
        << "192.168.1.20";
    // Both IPv6 addresses are passed over although they come first, and the search goes on within
    // the same adapter.
    QTest::newRow("IPv6 before IPv4 on one adapter")
        << QList<LocalIp::Adapter>{adapter("eth0",
                                           {ip("fe80::1"), ip("2001:db8::5"), ip("10.0.0.7")})}
        << "10.0.0.7";
    QTest::newRow("adapter down is skipped")
        << QList<LocalIp::Adapter>{adapter("eth0", {ip("10.0.0.1")}, false, false),
                                   adapter("wlan0", {ip("10.0.0.2")})}
        << "10.0.0.2";
    QTest::newRow("up but not running is skipped")
        << QList<LocalIp::Adapter>{adapter("eth0", {ip("10.0.0.1")}, true, false),
                                   adapter("wlan0", {ip("10.0.0.2")})}
        << "10.0.0.2";
    QTest::newRow("system order, not address order")
        << QList<LocalIp::Adapter>{adapter("wlan0", {ip("192.168.9.9")}),
                                   adapter("eth0", {ip("10.0.0.1")})}
        << "192.168.9.9";
    QTest::newRow("first address of the adapter")
        << QList<LocalIp::Adapter>{adapter("eth0", {ip("172.16.0.4"), ip("172.16.0.5")})}
        << "172.16.0.4";
    QTest::newRow("deprecated address passed over")
        << QList<LocalIp::Adapter>{adapter("eth0", {ip("172.16.0.4", false), ip("172.16.0.5")})}
        << "172.16.0.5";
    QTest::newRow("IPv6 only gives the fallback")
        << QList<LocalIp::Adapter>{kLoopback, adapter("eth0", {ip("2001:db8::5")})} << "127.0.0.1";
    QTest::newRow("loopback flag on a non-lo name")
        << QList<LocalIp::Adapter>{adapter("vlo", {ip("10.9.9.9")}, true, true, true),
                                   adapter("eth0", {ip("10.0.0.3")})}
        << "10.0.0.3";
}

void LocalIpTest::choosesAddress() {
    QFETCH(QList<LocalIp::Adapter>, adapters);
    QFETCH(QString, expected);
    QCOMPARE(LocalIp::choose(adapters), expected);
    // Runs the same row through the object. A successful query must never call the report
    // callback, even when the answer is the fallback address.
    LocalIp localIp([](const QString&) { QFAIL("no failure expected"); },
                    [&] {
                        return LocalIp::Snapshot{true, {}, adapters};
                    });
    QCOMPARE(localIp.current(), expected);
}

// The real query on this machine: whatever the network, the answer is an IPv4 address.
void LocalIpTest::systemQueryGivesAnAddress() {
    const LocalIp::Snapshot snapshot = LocalIp::systemSnapshot();
    QVERIFY(snapshot.ok);
    QVERIFY(!snapshot.adapters.isEmpty());
    const QHostAddress address(LocalIp::choose(snapshot.adapters));
    QCOMPARE(address.protocol(), QAbstractSocket::IPv4Protocol);
}

void LocalIpTest::failingQueryIsReportedOncePerOutage() {
    QStringList reports;
    bool failing = true;
    LocalIp localIp(
        [&](const QString& message) { reports << message; },
        [&] {
            if (failing) {
                return LocalIp::Snapshot{false, QStringLiteral("adapters unreadable"), {}};
            }
            return LocalIp::Snapshot{true, {}, {adapter("eth0", {ip("10.1.1.1")})}};
        });
    for (int tick = 0; tick < 5; ++tick) {
        // Each failing call still answers with the fallback; only the first of the five produces a
        // report.
        QCOMPARE(localIp.current(), QStringLiteral("127.0.0.1"));
    }
    QCOMPARE(reports, QStringList{QStringLiteral("adapters unreadable")});

    // The query lambda captures this flag by reference, so the next call to current() already sees
    // the adapter working.
    failing = false;
    QCOMPARE(localIp.current(), QStringLiteral("10.1.1.1"));
    QCOMPARE(reports.size(), 1);

    // A new outage after a good answer is news again.
    failing = true;
    localIp.current();
    localIp.current();
    // One report from the first outage plus one for the new one; the second call above adds
    // nothing.
    QCOMPARE(reports.size(), 2);
}

// The report may be a modal box; the one-second watcher keeps ticking under it.
void LocalIpTest::reportThatBlocksIsNotRepeatedByNestedTicks() {
    int reports = 0;
    // The report callback needs the object that is being constructed with it, so it goes through
    // this pointer, which must be set before the first current().
    LocalIp* self = nullptr;
    LocalIp localIp(
        [&](const QString&) {
            ++reports;
            for (int tick = 0; tick < 3; ++tick) {
                // These calls run while the outer current() is still inside its report. The outage
                // must therefore be marked as reported before the callback is called; otherwise
                // each nested call would report again and recurse without end.
                QCOMPARE(self->current(), QStringLiteral("127.0.0.1"));
            }
        },
        [] {
            return LocalIp::Snapshot{false, QStringLiteral("down"), {}};
        });
    self = &localIp;
    localIp.current();
    QCOMPARE(reports, 1);
}

QTEST_GUILESS_MAIN(LocalIpTest)
#include "tst_local_ip.moc"
