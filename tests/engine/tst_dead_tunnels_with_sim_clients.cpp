// Tunnels that die silently, with real simulated clients: the client still says it is
// connected, but its proxy closes, refuses, answers 502 or never answers. Line 1 must leave
// such an instance quickly, with traffic flowing and without, and must never leave a healthy
// one: not for its periodic notices, a slow or unreachable website, a long download or many
// short connections.
#include <QTcpServer>

#include "SimLines.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Requests through a line without pause, on a thread of its own, until destroyed.
class TrafficPump {
  public:
    TrafficPump(quint16 linePort, QByteArray url) {
        m_thread = std::thread([this, linePort, url = std::move(url)] {
            while (!m_stopping) {
                fetchThrough(linePort, url);
                ++m_requests;
            }
        });
    }
    ~TrafficPump() {
        m_stopping = true;
        m_thread.join();
    }
    int requests() const { return m_requests; }

  private:
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

// The bytes of the answer's body to a GET through the proxy at `port`, counted, not kept.
qint64 bodySizeThrough(quint16 port, const QByteArray& url, int waitMs) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000)) {
        return -1;
    }
    socket.write("GET " + url + " HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
    QByteArray head;
    qint64 body = 0;
    while (socket.waitForReadyRead(waitMs)) {
        const QByteArray part = socket.readAll();
        if (head.contains("\r\n\r\n")) {
            body += part.size();
            continue;
        }
        head += part;
        if (const qsizetype at = head.indexOf("\r\n\r\n"); at >= 0) {
            body += head.size() - (at + 4);
        }
    }
    return head.contains("\r\n\r\n") ? body : -1;
}

// A loopback port on which nothing listens now.
quint16 unusedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

qint64 msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Four simulated clients, all connected, line 1 serving one of them, kickstart off.
std::unique_ptr<EngineRig> startedRig(const std::function<QJsonObject(int)>& simExtra = {}) {
    auto rig = rigWithFourClients(simExtra);
    if (!rig) {
        return nullptr;
    }
    rig->settings.tun = 0;  // line 1 only, no companion programs
    rig->settings.kickstart = false;
    rig->settings.checkTimeoutSec = 1;
    rig->click();
    if (!QTest::qWaitFor(
            [&] {
                return !rig->state.lineInstance(1).isEmpty() &&
                       connectedCount(rig->state) == core::kInstanceCount;
            },
            20000)) {
        QTest::qFail("the four clients did not connect", __FILE__, __LINE__);
        return nullptr;
    }
    return rig;
}

}  // namespace

class DeadTunnelsWithSimClientsTest : public QObject {
    Q_OBJECT

  private slots:
    void lineLeavesADeadTunnelUnderTraffic_data();
    void lineLeavesADeadTunnelUnderTraffic();
    void idleDeadTunnelIsFound();
    void periodicNoticesKeepTheLine_data();
    void periodicNoticesKeepTheLine();
    void healthyTunnelRaisesNoAlarm();
};

void DeadTunnelsWithSimClientsTest::lineLeavesADeadTunnelUnderTraffic_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("withinMs");  // from the moment the tunnel died
    // Closed, refused or a gateway error: within 5 s of the first failed connection.
    QTest::newRow("accepts and closes") << "close" << 5000;
    QTest::newRow("refuses") << "refuse" << 5000;
    QTest::newRow("answers 502") << "502" << 5000;
    // Never answers: the request waits the check timeout, then the check does (1 s each).
    QTest::newRow("never answers") << "silent" << 2 * 1000 + 1500;
}

void DeadTunnelsWithSimClientsTest::lineLeavesADeadTunnelUnderTraffic() {
    QFETCH(QString, kind);
    QFETCH(int, withinMs);
    const auto rigOwner = startedRig([&](int) { return QJsonObject{{"deadTunnel", kind}}; });
    QVERIFY(rigOwner);
    EngineRig& rig = *rigOwner;
    QSignalSpy log(&rig.state, &core::RuntimeState::logAppended);
    const quint16 line1 = rig.lines.localPort(1);
    const QString first = rig.state.lineInstance(1);
    const int firstInstance = core::instanceFromTag(first);

    const LoopbackOrigin origin(LoopbackOrigin::answerBulk(4096));
    TrafficPump pump(line1, urlOf(origin));
    QTRY_VERIFY_WITH_TIMEOUT(pump.requests() > 20, 5000);
    QCOMPARE(rig.state.lineInstance(1), first);

    QVERIFY(sim::requestDeadTunnel(clientIn(rig.folder(firstInstance))));
    const Clock::time_point died = Clock::now();
    QVERIFY(QTest::qWaitFor(
        [&] { return rig.state.lineInstance(1) != first && !rig.state.lineInstance(1).isEmpty(); },
        withinMs + 5000));
    const qint64 moved = msSince(died);
    qInfo("%s: line 1 moved %lld ms after the tunnel died", qPrintable(kind), moved);
    QVERIFY2(moved <= withinMs, qPrintable(QStringLiteral("%1 ms").arg(moved)));
    QCOMPARE(rig.state.instanceStatus(firstInstance), core::InstanceStatus::NotResponding);
    QVERIFY(rig.state.isKickStartShown(firstInstance));
    QCOMPARE(servingInstance(line1), rig.state.lineInstance(1));
    QVERIFY2(loggedLines(log).contains(first + QStringLiteral(": not responding: ")),
             qPrintable(loggedLines(log)));
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));
    rig.click();
}

void DeadTunnelsWithSimClientsTest::idleDeadTunnelIsFound() {
    const auto rigOwner = startedRig();
    QVERIFY(rigOwner);
    EngineRig& rig = *rigOwner;
    constexpr int kIdleSeconds = 2;
    rig.settings.checkIdleSec = kIdleSeconds;
    const QString first = rig.state.lineInstance(1);
    const int firstInstance = core::instanceFromTag(first);
    // Healthy and idle: checked, and still there.
    QTest::qWait((kIdleSeconds + 1) * 1000);
    QCOMPARE(rig.state.lineInstance(1), first);
    QVERIFY(rig.parts.healthWatcher.checksSent() > 0);

    QVERIFY(sim::requestDeadTunnel(clientIn(rig.folder(firstInstance))));
    const Clock::time_point died = Clock::now();
    QTRY_COMPARE_WITH_TIMEOUT(rig.state.instanceStatus(firstInstance),
                              core::InstanceStatus::NotResponding, 10000);
    const qint64 found = msSince(died);
    qInfo("idle dead tunnel found after %lld ms (interval %d s, timeout 1 s)", found, kIdleSeconds);
    // The interval, the check timeout, and the watcher's quarter-second tick.
    QVERIFY2(found <= (kIdleSeconds + 1) * 1000 + 500, qPrintable(QString::number(found)));
    QTRY_VERIFY_WITH_TIMEOUT(
        rig.state.lineInstance(1) != first && !rig.state.lineInstance(1).isEmpty(), 2000);
    rig.click();
}

void DeadTunnelsWithSimClientsTest::periodicNoticesKeepTheLine_data() {
    QTest::addColumn<QString>("generation");
    QTest::newRow("legacy builds") << "legacy";
    QTest::newRow("current builds") << "current";
}

void DeadTunnelsWithSimClientsTest::periodicNoticesKeepTheLine() {
    QFETCH(QString, generation);
    // Time compressed: the client's five-minute byte count every 20 ms, so that three seconds
    // hold 150 of them, an hour and more of a real client.
    const auto rigOwner = startedRig([&](int) {
        return QJsonObject{{"bytesNoticeSeconds", 0.02}, {"noticeGeneration", generation}};
    });
    QVERIFY(rigOwner);
    EngineRig& rig = *rigOwner;
    const QString first = rig.state.lineInstance(1);
    QSignalSpy log(&rig.state, &core::RuntimeState::logAppended);
    QSignalSpy statuses(&rig.state, &core::RuntimeState::instanceStatusChanged);
    QTest::qWait(3000);
    QCOMPARE(statuses.size(), 0);
    QCOMPARE(rig.state.lineInstance(1), first);
    QCOMPARE(connectedCount(rig.state), core::kInstanceCount);
    QVERIFY2(loggedLines(log).count(QStringLiteral("TotalBytesTransferred")) >= 4 * 50,
             qPrintable(loggedLines(log).left(2000)));
    rig.click();
}

void DeadTunnelsWithSimClientsTest::healthyTunnelRaisesNoAlarm() {
    const auto rigOwner = startedRig();
    QVERIFY(rigOwner);
    EngineRig& rig = *rigOwner;
    const QString first = rig.state.lineInstance(1);
    const quint16 line1 = rig.lines.localPort(1);
    QSignalSpy statuses(&rig.state, &core::RuntimeState::instanceStatusChanged);

    // A website that answers after six check timeouts (30 s against the default 5 s): the
    // waiting request asks for checks, which pass.
    {
        const LoopbackOrigin slow(LoopbackOrigin::answerBulk(100, std::chrono::seconds(6)));
        QCOMPARE(bodySizeThrough(line1, urlOf(slow), 10000), qint64(100));
    }
    // A website that cannot be reached: the proxy closes without a byte, as behind a dead
    // tunnel; that failure asks for a check, which passes.
    QVERIFY(
        fetchThrough(line1, "http://127.0.0.1:" + QByteArray::number(unusedPort()) + "/").size() >=
        0);
    QTest::qWait(1500);
    QCOMPARE(statuses.size(), 0);

    // Traffic that succeeds sends no check: a long download and many short connections.
    const int checksBefore = rig.parts.healthWatcher.checksSent();
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(_WIN32)
    // Sanitizers and Wine's loopback are many times slower: the point stands at 128 MiB.
    constexpr qint64 kDownload = qint64(128) << 20;
#else
    constexpr qint64 kDownload = qint64(1) << 30;
#endif
    {
        const LoopbackOrigin bulk(LoopbackOrigin::answerBulk(kDownload));
        QCOMPARE(bodySizeThrough(line1, urlOf(bulk), 10000), kDownload);
    }
    const LoopbackOrigin small(LoopbackOrigin::answerBulk(256));
    const QByteArray url = urlOf(small);
    for (int i = 0; i < 1000; ++i) {
        QCOMPARE(fetchThrough(line1, url).size(), 256);
    }
    QCOMPARE(rig.parts.healthWatcher.checksSent(), checksBefore);
    QCOMPARE(statuses.size(), 0);
    QCOMPARE(rig.state.lineInstance(1), first);
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));
    rig.click();
}

QTEST_GUILESS_MAIN(DeadTunnelsWithSimClientsTest)
#include "tst_dead_tunnels_with_sim_clients.moc"
