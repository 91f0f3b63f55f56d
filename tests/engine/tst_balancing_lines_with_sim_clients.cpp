// Balancing lines over the whole engine with four real simulated clients: which instance each
// new connection of line 1 goes to when the line serves every connected instance, by website
// or connection by connection, as instances are lost, stop responding or pass the limit. The
// instance behind a request is the one the simulated client names for any host ending in its
// reserved name ("a-orvane-instance.test" is a website of its own); connections that stay open
// are held by a loopback server of the test on 127.0.0.N (each address a website of its own),
// and counted per instance by the relay.
#include <QHostAddress>
#include <QTcpServer>
#include <array>
#include <list>
#include <vector>

#include "SimLines.h"

namespace {

using OpenCounts = std::array<std::size_t, core::kInstanceCount>;

OpenCounts openOn(const EngineRig& rig) {
    OpenCounts counts{};
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        counts[static_cast<std::size_t>(n - 1)] = rig.lines.openConnections(n);
    }
    return counts;
}

QString described(const OpenCounts& counts) {
    QStringList parts;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        parts << QStringLiteral("P%1 %2").arg(i + 1).arg(counts[i]);
    }
    return parts.join(QStringLiteral(", "));
}

// "P2": the instance that answered a request for `host` through the line.
QString instanceFor(quint16 linePort, const QString& host) {
    const QByteArray body = fetchThrough(linePort, "http://" + host.toLatin1() + "/");
    const QList<QByteArray> words = body.trimmed().split(' ');
    return words.size() == 4 ? QStringLiteral("P") + QString::fromLatin1(words[1]) : QString();
}

// Accepts connections on one loopback address and echoes what each sends, keeping it open.
class EchoServer {
  public:
    explicit EchoServer(const QString& address) {
        m_listening = m_server.listen(QHostAddress(address), 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead,
                                 [socket] { socket->write(socket->readAll()); });
            }
        });
    }
    bool isListening() const { return m_listening; }
    quint16 port() const { return m_server.serverPort(); }

  private:
    QTcpServer m_server;
    bool m_listening = false;
};

// A connection through a line that stays open: a CONNECT to an echo server, answered by the
// instance's proxy.
class HeldConnection {
  public:
    HeldConnection(quint16 linePort, const QString& address, quint16 port) {
        m_socket.connectToHost(QHostAddress::LocalHost, linePort);
        const QByteArray target = address.toLatin1() + ':' + QByteArray::number(port);
        m_socket.write("CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n");
    }
    // Whether the proxy said yes (the answer's head has come).
    bool isOpen() {
        m_received += m_socket.readAll();
        return m_received.contains("200") && m_received.contains("\r\n\r\n");
    }
    // Whether `text` comes back through it.
    bool echoes(const QByteArray& text) {
        m_received.clear();
        m_socket.write(text);
        return QTest::qWaitFor(
            [&] {
                m_received += m_socket.readAll();
                return m_received == text;
            },
            5000);
    }
    bool isClosed() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }

  private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

// Echo servers on 127.0.0.1..127.0.0.N and the connections held open to them.
class Holds {
  public:
    Holds(EngineRig& rig, int sites) : m_rig(rig) {
        for (int n = 1; n <= sites; ++n) {
            m_servers.push_back(std::make_unique<EchoServer>(address(n)));
        }
    }
    bool ready() const {
        return std::all_of(m_servers.begin(), m_servers.end(),
                           [](const auto& server) { return server->isListening(); });
    }
    static QString address(int site) { return QStringLiteral("127.0.0.%1").arg(site); }

    // Opens one more connection to site `site` through line 1 and waits for the relay to
    // count it; false when either fails. The relay first counts only what is held open: a
    // request that was just answered may still be ending.
    HeldConnection* open(int site) {
        const auto counted = [this](std::size_t expected) {
            return QTest::qWaitFor(
                [&] {
                    std::size_t now = 0;
                    for (const std::size_t count : openOn(m_rig)) {
                        now += count;
                    }
                    return now == expected;
                },
                5000);
        };
        const auto held = static_cast<std::size_t>(std::count_if(
            m_held.begin(), m_held.end(), [](const HeldConnection& c) { return !c.isClosed(); }));
        if (!counted(held)) {
            return nullptr;
        }
        m_held.emplace_back(m_rig.lines.localPort(1), address(site),
                            m_servers.at(static_cast<std::size_t>(site - 1))->port());
        HeldConnection& added = m_held.back();
        const bool opened = QTest::qWaitFor([&] { return added.isOpen(); }, 5000);
        return opened && counted(held + 1) ? &added : nullptr;
    }
    void closeAll() { m_held.clear(); }

  private:
    EngineRig& m_rig;
    std::vector<std::unique_ptr<EchoServer>> m_servers;
    std::list<HeldConnection> m_held;
};

bool servesAll(const EngineRig& rig, int line, const std::vector<int>& instances) {
    return rig.state.lineState(line).balances() && rig.state.lineState(line).instances == instances;
}

// The engine over four simulated clients with line 1 set to `use`, started, once line 1
// serves all four.
std::unique_ptr<EngineRig> startedRig(const QString& use,
                                      const std::function<QJsonObject(int)>& simExtra = {}) {
    auto rig = rigWithFourClients(simExtra);
    if (!rig) {
        return nullptr;
    }
    rig->settings.tun = 0;  // line 1 only, no companion programs
    rig->settings.line1Use = use;
    rig->settings.kickstart = false;
    rig->settings.autoReset = false;
    rig->settings.checkTimeoutSec = 1;
    rig->click();
    // Four clients start and connect within moments; a whole suite on a loaded machine may
    // take many seconds more.
    if (!QTest::qWaitFor([&] { return servesAll(*rig, 1, {1, 2, 3, 4}); }, 45000)) {
        QString statuses;
        for (int n = 1; n <= core::kInstanceCount; ++n) {
            statuses += QStringLiteral(" P%1 %2").arg(n).arg(
                static_cast<int>(rig->state.instanceStatus(n)));
        }
        QTest::qFail(
            qPrintable(QStringLiteral("line 1 did not come to serve the four clients;") + statuses),
            __FILE__, __LINE__);
        return nullptr;
    }
    return rig;
}

}  // namespace

class BalancingLinesWithSimClientsTest : public QObject {
    Q_OBJECT

  private slots:
    void aSiteKeepsItsInstanceAndNewSitesSpread();
    void aLostInstanceMovesOnlyItsSites();
    void aNotRespondingInstanceGetsNoNewSite();
    void connectionSpreadsOneSite();
    void theLimitRestartsTheInstanceWhoseTrafficPassedIt();
    void aLineOfOneBesideABalancingLinePicksTheLowestConnected();
};

void BalancingLinesWithSimClientsTest::aSiteKeepsItsInstanceAndNewSitesSpread() {
#ifndef SIM_CLIENT_PATH
    QSKIP("the simulated client is not built here");
#else
    const auto owner = startedRig(QStringLiteral("site"));
    QVERIFY(owner);
    EngineRig& rig = *owner;
    const quint16 line1 = rig.lines.localPort(1);
    Holds holds(rig, 6);
    QVERIFY(holds.ready());

    // Two connections of one site stay open, both on P1: all were idle, and ties go to the
    // lowest number.
    QVERIFY(holds.open(1));
    QVERIFY(holds.open(1));
    QCOMPARE(described(openOn(rig)), QStringLiteral("P1 2, P2 0, P3 0, P4 0"));
    // A new site goes to the least busy instance, and stays there over many connections, by
    // any of its host names, after the busy one has become idle again.
    QCOMPARE(instanceFor(line1, QStringLiteral("a-orvane-instance.test")), QStringLiteral("P2"));
    holds.closeAll();
    QTRY_COMPARE_WITH_TIMEOUT(described(openOn(rig)), QStringLiteral("P1 0, P2 0, P3 0, P4 0"),
                              5000);
    for (int i = 0; i < 20; ++i) {
        const QString host = i % 2 == 0 ? QStringLiteral("a-orvane-instance.test")
                                        : QStringLiteral("www.a-orvane-instance.test");
        QCOMPARE(instanceFor(line1, host), QStringLiteral("P2"));
    }
    QCOMPARE(instanceFor(line1, QStringLiteral("b-orvane-instance.test")), QStringLiteral("P1"));

    // New sites spread over the instances by their open connections.
    for (int site = 2; site <= 5; ++site) {
        QVERIFY(holds.open(site));
    }
    QCOMPARE(described(openOn(rig)), QStringLiteral("P1 1, P2 1, P3 1, P4 1"));
    QVERIFY(holds.open(2));  // site 2's second connection stays with its first
    QCOMPARE(described(openOn(rig)), QStringLiteral("P1 2, P2 1, P3 1, P4 1"));
    QVERIFY(holds.open(6));
    QCOMPARE(described(openOn(rig)), QStringLiteral("P1 2, P2 2, P3 1, P4 1"));
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));
    rig.click();
#endif
}

void BalancingLinesWithSimClientsTest::aLostInstanceMovesOnlyItsSites() {
#ifndef SIM_CLIENT_PATH
    QSKIP("the simulated client is not built here");
#else
    const auto owner = startedRig(QStringLiteral("site"));
    QVERIFY(owner);
    EngineRig& rig = *owner;
    QSignalSpy log(&rig.state, &core::RuntimeState::logAppended);
    Holds holds(rig, 4);
    QVERIFY(holds.ready());
    std::array<HeldConnection*, 4> held{};
    for (int site = 1; site <= 4; ++site) {
        held[static_cast<std::size_t>(site - 1)] = holds.open(site);  // site N on PN
        QVERIFY(held[static_cast<std::size_t>(site - 1)]);
    }
    QCOMPARE(described(openOn(rig)), QStringLiteral("P1 1, P2 1, P3 1, P4 1"));

    // P2 falls back to connecting: the line leaves it, and its client closes its connections.
    QVERIFY(sim::requestFallback(clientIn(rig.folder(2))));
    QTRY_VERIFY_WITH_TIMEOUT(servesAll(rig, 1, {1, 3, 4}), 10000);
    QVERIFY2(loggedLines(log).contains(QStringLiteral("Line 1 stops using P2")),
             qPrintable(loggedLines(log)));
    QTRY_VERIFY_WITH_TIMEOUT(held[1]->isClosed(), 5000);
    // The connections open through the other instances go on.
    for (const std::size_t other : {0, 2, 3}) {
        QVERIFY(held[other]->echoes("still there " + QByteArray::number(other)));
    }
    // The other sites keep their instances; P2's site is given anew, to the least busy one.
    QVERIFY(holds.open(1));
    QVERIFY(holds.open(3));
    QCOMPARE(described(openOn(rig)), QStringLiteral("P1 2, P2 0, P3 2, P4 1"));
    QVERIFY(holds.open(2));
    QCOMPARE(described(openOn(rig)), QStringLiteral("P1 2, P2 0, P3 2, P4 2"));
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));
    rig.click();
#endif
}

void BalancingLinesWithSimClientsTest::aNotRespondingInstanceGetsNoNewSite() {
#ifndef SIM_CLIENT_PATH
    QSKIP("the simulated client is not built here");
#else
    const auto owner = startedRig(QStringLiteral("site"));
    QVERIFY(owner);
    EngineRig& rig = *owner;
    const quint16 line1 = rig.lines.localPort(1);
    QCOMPARE(instanceFor(line1, QStringLiteral("a-orvane-instance.test")), QStringLiteral("P1"));

    // P1's tunnel dies without a word.
    QVERIFY(sim::requestDeadTunnel(clientIn(rig.folder(1))));
    // The site's requests (a browser tries again) find it closed, the check through its proxy
    // fails, and the line leaves it.
    QTRY_VERIFY_WITH_TIMEOUT(
        instanceFor(line1, QStringLiteral("a-orvane-instance.test")).isEmpty() &&
            rig.state.instanceStatus(1) == core::InstanceStatus::NotResponding,
        10000);
    QTRY_VERIFY_WITH_TIMEOUT(servesAll(rig, 1, {2, 3, 4}), 5000);
    // Neither its own site nor new ones go to it; with all idle, they go to P2.
    for (const char* host : {"a-orvane-instance.test", "b-orvane-instance.test",
                             "c-orvane-instance.test", "a-orvane-instance.test"}) {
        QCOMPARE(instanceFor(line1, QString::fromLatin1(host)), QStringLiteral("P2"));
    }
    QCOMPARE(rig.state.instanceStatus(1), core::InstanceStatus::NotResponding);
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));
    rig.click();
#endif
}

void BalancingLinesWithSimClientsTest::connectionSpreadsOneSite() {
#ifndef SIM_CLIENT_PATH
    QSKIP("the simulated client is not built here");
#else
    const auto owner = startedRig(QStringLiteral("connection"));
    QVERIFY(owner);
    EngineRig& rig = *owner;
    Holds holds(rig, 1);
    QVERIFY(holds.ready());
    // Eight connections of one site: each goes to the least busy instance.
    for (int i = 1; i <= 8; ++i) {
        QVERIFY(holds.open(1));
        const std::size_t most = (i + 3) / 4;
        const OpenCounts counts = openOn(rig);
        QVERIFY2(*std::max_element(counts.begin(), counts.end()) == most,
                 qPrintable(described(counts)));
    }
    QCOMPARE(described(openOn(rig)), QStringLiteral("P1 2, P2 2, P3 2, P4 2"));
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));
    rig.click();
#endif
}

void BalancingLinesWithSimClientsTest::theLimitRestartsTheInstanceWhoseTrafficPassedIt() {
#ifndef SIM_CLIENT_PATH
    QSKIP("the simulated client is not built here");
#else
    const auto owner = startedRig(QStringLiteral("site"));
    QVERIFY(owner);
    EngineRig& rig = *owner;
    QSignalSpy log(&rig.state, &core::RuntimeState::logAppended);
    const quint16 line1 = rig.lines.localPort(1);
    std::array<qint64, core::kInstanceCount> clients{};
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        clients[static_cast<std::size_t>(n - 1)] = clientIn(rig.folder(n));
        QVERIFY(clients[static_cast<std::size_t>(n - 1)] != 0);
    }
    rig.settings.limit = QStringLiteral("0.25");
    rig.settings.autoReset = true;

    // Half a megabyte from one site, all through P1 (every instance idle, the lowest first).
    const LoopbackOrigin origin(LoopbackOrigin::answerBulk(512 * 1024));
    QCOMPARE(fetchThrough(line1, urlOf(origin)).size(), 512 * 1024);
    QTRY_VERIFY_WITH_TIMEOUT(clientIn(rig.folder(1)) != 0 && clientIn(rig.folder(1)) != clients[0],
                             10000);
    QVERIFY(rig.parts.traffic.readInstance(1).bytes() < 512 * 1024);
    // The line keeps its own count and serves on through the others meanwhile.
    QVERIFY(rig.parts.traffic.read(1).bytes() >= 512 * 1024);
    QVERIFY(!instanceFor(line1, QStringLiteral("b-orvane-instance.test")).isEmpty());
    for (int n = 2; n <= core::kInstanceCount; ++n) {
        QCOMPARE(clientIn(rig.folder(n)), clients[static_cast<std::size_t>(n - 1)]);
    }
    // The restarted client connects again and the line takes it back.
    QTRY_VERIFY_WITH_TIMEOUT(
        servesAll(rig, 1, {1, 2, 3, 4}) &&
            loggedLines(log).contains(QStringLiteral("Line 1 starts using P1")),
        20000);
    QVERIFY(loggedLines(log).contains(QStringLiteral("Line 1 stops using P1")));
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));
    rig.click();
#endif
}

void BalancingLinesWithSimClientsTest::aLineOfOneBesideABalancingLinePicksTheLowestConnected() {
#ifndef SIM_CLIENT_PATH
    QSKIP("the simulated client is not built here");
#else
    auto owner = rigWithFourClients();
    QVERIFY(owner);
    EngineRig& rig = *owner;
    rig.settings.tun = 3;  // both lines, no companion programs
    rig.settings.line1Use = QStringLiteral("site");
    rig.settings.line2Use = QStringLiteral("one");
    rig.settings.kickstart = false;
    rig.settings.autoReset = false;
    rig.click();
    QTRY_VERIFY_WITH_TIMEOUT(
        servesAll(rig, 1, {1, 2, 3, 4}) && !rig.state.lineInstance(2).isEmpty(), 20000);
    const quint16 line2 = rig.lines.localPort(2);
    const int held = core::instanceFromTag(rig.state.lineInstance(2));
    QCOMPARE(servingInstance(line2), rig.state.lineInstance(2));

    // Line 2's instance falls back: it picks the lowest-numbered connected instance again,
    // one that the balancing line 1 also serves.
    QVERIFY(sim::requestFallback(clientIn(rig.folder(held))));
    const int expected = held == 1 ? 2 : 1;
    QTRY_COMPARE_WITH_TIMEOUT(rig.state.lineInstance(2), core::instanceTag(expected), 10000);
    QCOMPARE(servingInstance(line2), core::instanceTag(expected));
    const std::vector<int> served = rig.state.lineState(1).instances;
    QVERIFY(std::find(served.begin(), served.end(), expected) != served.end());
    QVERIFY(std::find(served.begin(), served.end(), held) == served.end());
    QVERIFY2(tickErrors(rig).isEmpty(), qPrintable(tickErrors(rig)));
    rig.click();
#endif
}

QTEST_MAIN(BalancingLinesWithSimClientsTest)
#include "tst_balancing_lines_with_sim_clients.moc"
