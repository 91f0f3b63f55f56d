// The check on a real socket, against a proxy of the test's own on loopback: the addresses are
// asked for in their order, one connection at a time, until one answers; the last failure
// says how the check failed.
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <optional>

#include "switching/HttpProxyProbe.h"

using Outcome = switching::ProxyProbe::Outcome;
using std::chrono::milliseconds;

Q_DECLARE_METATYPE(std::optional<Outcome>)

namespace {

// A proxy that answers by the host asked for: up.test with 204, gateway.test with 502, and
// gone.test as the real client answers a site it cannot reach: it closes without a byte.
class SiteProxy : public QObject {
  public:
    SiteProxy() {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++m_open;
                maxOpen = std::max(maxOpen, m_open);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(*socket); });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }

    QStringList asked;  // the hosts asked for, in order
    int maxOpen = 0;    // connections open at once, at most

  private:
    void answer(QTcpSocket& socket) {
        const QByteArray request = socket.readAll();
        const QByteArray host = request.split('\n').value(1).mid(6).trimmed();  // "Host: ..."
        asked << QString::fromLatin1(host);
        if (host == "up.test") {
            socket.write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
        } else if (host == "gateway.test") {
            socket.write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
        }
        // The proxy is done with the connection before the check can make its next one.
        --m_open;
        connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
        socket.disconnectFromHost();
    }

    QTcpServer m_server;
    int m_open = 0;
};

QStringList urlsOf(const QStringList& hosts) {
    QStringList urls;
    for (const QString& host : hosts) {
        urls << QStringLiteral("http://%1/generate_204").arg(host);
    }
    return urls;
}

}  // namespace

class HttpProxyProbeTest : public QObject {
    Q_OBJECT
  private slots:
    void addressesAreAskedInTurn_data();
    void addressesAreAskedInTurn();
    void refusedProxyEndsTheCheck();
};

void HttpProxyProbeTest::addressesAreAskedInTurn_data() {
    QTest::addColumn<QStringList>("hosts");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("asked");

    QTest::newRow("the first answers: the others are not asked")
        << QStringList{"up.test", "gone.test"} << int(Outcome::Passed) << QStringList{"up.test"};
    QTest::newRow("a site that closes, then one that answers")
        << QStringList{"gone.test", "gone.test", "up.test"} << int(Outcome::Passed)
        << QStringList{"gone.test", "gone.test", "up.test"};
    QTest::newRow("a gateway error, then one that answers")
        << QStringList{"gateway.test", "up.test"} << int(Outcome::Passed)
        << QStringList{"gateway.test", "up.test"};
    QTest::newRow("none answers: the last says how")
        << QStringList{"gone.test", "gateway.test"} << int(Outcome::GatewayError)
        << QStringList{"gone.test", "gateway.test"};
    QTest::newRow("none answers, closed last")
        << QStringList{"gateway.test", "gone.test"} << int(Outcome::ClosedUnanswered)
        << QStringList{"gateway.test", "gone.test"};
    // An address that cannot be asked for is left out, not failed.
    QTest::newRow("an address of no web scheme is skipped")
        << QStringList{"ftp://up.test/", "up.test"} << int(Outcome::Passed)
        << QStringList{"up.test"};
}

void HttpProxyProbeTest::addressesAreAskedInTurn() {
    QFETCH(QStringList, hosts);
    QFETCH(int, outcome);
    QFETCH(QStringList, asked);

    SiteProxy proxy;
    QStringList urls;
    for (const QString& host : hosts) {
        urls << (host.contains(u':') ? host : urlsOf({host}).first());
    }
    switching::HttpProxyProbe probe;
    std::optional<Outcome> ended;
    int calls = 0;
    probe.start(2, proxy.port(), urls, milliseconds(30'000), [&](Outcome got) {
        ended = got;
        ++calls;
    });
    QTRY_VERIFY_WITH_TIMEOUT(ended.has_value(), 20'000);
    QCOMPARE(int(*ended), outcome);
    QCOMPARE(proxy.asked, asked);
    QCOMPARE(proxy.maxOpen, 1);  // one request at a time
    QCOMPARE(calls, 1);
}

void HttpProxyProbeTest::refusedProxyEndsTheCheck() {
    quint16 port = 0;
    {
        QTcpServer gone;
        gone.listen(QHostAddress::LocalHost, 0);
        port = gone.serverPort();
    }
    switching::HttpProxyProbe probe;
    std::optional<Outcome> ended;
    probe.start(1, port, urlsOf({"up.test", "up.test", "up.test"}), milliseconds(30'000),
                [&](Outcome got) { ended = got; });
    QTRY_VERIFY_WITH_TIMEOUT(ended.has_value(), 20'000);
    QCOMPARE(*ended, Outcome::Refused);
}

QTEST_GUILESS_MAIN(HttpProxyProbeTest)
#include "tst_http_proxy_probe.moc"
