// A line shared on the local network, reached for real from another network namespace: the
// test moves itself into a namespace of its own and makes a second one for the clients,
// joined by a veth pair, so that nothing is added to the machine's own network. The line's
// side has a public address on a /24 (a network that hands out public addresses); the
// clients come from that subnet, from a private address and from a public one outside it.
#include <QSignalSpy>
#include <QtTest>
#include <asio/read_until.hpp>
#include <asio/write.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include "core/InstallationLayout.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/Traffic.h"
#include "relay/TestPeers.h"

namespace {

constexpr const char* kLineAddress = "198.51.100.1";
constexpr const char* kSameSubnet = "198.51.100.20";
constexpr const char* kPrivate = "10.77.0.2";
constexpr const char* kOutside = "203.0.113.7";

bool run(const QString& command) {
    return std::system(qPrintable(command + QStringLiteral(" >/dev/null 2>&1"))) == 0;
}

// The clients' namespace, kept open by a descriptor; work there runs on a thread that joins it.
class PeerNamespace {
  public:
    ~PeerNamespace() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // Makes the namespace and runs `setUp` in it first. Gives the failure, or nothing.
    QString make(const std::function<bool()>& setUp) {
        QString failure;
        std::thread([&] {
            if (::unshare(CLONE_NEWNET) != 0) {
                failure = QString::fromLocal8Bit(std::strerror(errno));
                return;
            }
            m_fd = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
            if (m_fd < 0 || !setUp()) {
                failure = QStringLiteral("the clients' namespace could not be set up");
            }
        }).join();
        return failure;
    }
    // Runs `work` in the namespace; false when it cannot be joined.
    bool within(const std::function<void()>& work) const {
        bool joined = false;
        std::thread([&] {
            joined = ::setns(m_fd, CLONE_NEWNET) == 0;
            if (joined) {
                work();
            }
        }).join();
        return joined;
    }

  private:
    int m_fd = -1;
};

// What a client from `source` gets back for a few bytes sent through the line: the bytes, or
// nothing when the line closed it.
std::vector<char> exchangeFrom(const PeerNamespace& peers, const char* source, std::uint16_t port) {
    using asio::ip::tcp;
    std::vector<char> answer;
    const bool joined = peers.within([&] {
        asio::io_context context;
        tcp::socket socket(context);
        asio::error_code ec;
        socket.open(tcp::v4(), ec);
        socket.bind({asio::ip::make_address(source), 0}, ec);
        socket.connect({asio::ip::make_address(kLineAddress), port}, ec);
        asio::write(socket, asio::buffer("ping", 4), ec);
        char chunk[4];
        std::size_t got = 0;
        while (!ec && got < sizeof chunk) {
            got += socket.read_some(asio::buffer(chunk + got, sizeof chunk - got), ec);
        }
        answer.assign(chunk, chunk + got);
    });
    return joined ? answer : std::vector<char>{'?'};
}

// What a client at `source` (in the clients' namespace, or 127.0.0.1 on the line's side when
// `peers` is null) reads for `request` sent through the line, until the line or the proxy
// closes.
std::string answerFor(const PeerNamespace* peers, const char* source, const char* target,
                      std::uint16_t port, const std::string& request) {
    using asio::ip::tcp;
    std::string answer;
    const auto ask = [&] {
        asio::io_context context;
        tcp::socket socket(context);
        asio::error_code ec;
        socket.open(tcp::v4(), ec);
        socket.bind({asio::ip::make_address(source), 0}, ec);
        socket.connect({asio::ip::make_address(target), port}, ec);
        asio::write(socket, asio::buffer(request), ec);
        socket.shutdown(tcp::socket::shutdown_send, ec);
        char chunk[512];
        while (!ec) {
            answer.append(chunk, socket.read_some(asio::buffer(chunk), ec));
        }
    };
    if (peers == nullptr) {
        ask();
    } else if (!peers->within(ask)) {
        return "?";
    }
    return answer;
}

// The instance's HTTP proxy: a CONNECT is answered "200" and then echoed; any other request
// gets a page that names what reached it.
void proxyServing(relaytest::LoopbackOrigin::Socket& socket) {
    std::string head;
    asio::error_code ec;
    const std::size_t size = asio::read_until(socket, asio::dynamic_buffer(head), "\r\n\r\n", ec);
    if (ec) {
        return;
    }
    if (head.rfind("CONNECT ", 0) == 0) {
        asio::write(socket, asio::buffer(std::string("HTTP/1.1 200 OK\r\n\r\n")), ec);
        asio::write(socket, asio::buffer(head.substr(size)), ec);
        relaytest::LoopbackOrigin::echo(socket);
        return;
    }
    const std::string page = "page for " + head.substr(0, size);
    asio::write(socket,
                asio::buffer("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(page.size()) +
                             "\r\nConnection: close\r\n\r\n" + page),
                ec);
    // The origin closes the socket once this returns.
    socket.shutdown(relaytest::LoopbackOrigin::Socket::shutdown_send, ec);
}

std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values) {
        text.push_back(static_cast<char>(value));
    }
    return text;
}

}  // namespace

class LanSharingTest : public QObject {
    Q_OBJECT
  private slots:
    void sharedLineAdmitsTheLocalNetworkOnly();
    void sharedLineAsksOtherDevicesForThePassword();
};

namespace {

// Why the namespaces could not be made: `skip` where this machine cannot make them (no root,
// no namespaces), `failure` where a step that must work did not.
struct NamespaceProblem {
    QString skip;
    QString failure;
};

// Moves the test into a network namespace of its own and joins the clients' namespace to it.
NamespaceProblem makeNamespaces(PeerNamespace& peers) {
    if (::geteuid() != 0) {
        return {QStringLiteral("making network namespaces and veth pairs needs root"), {}};
    }
    if (::unshare(CLONE_NEWNET) != 0) {
        return {QStringLiteral("no network namespace can be made here: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(errno))),
                {}};
    }
    if (!run(QStringLiteral("ip link set lo up"))) {
        return {{}, QStringLiteral("loopback of the line's namespace")};
    }
    const pid_t linesSide = ::getpid();
    const QString failure = peers.make([&] {
        return run(QStringLiteral("ip link set lo up")) &&
               run(QStringLiteral("ip link add orv-peer type veth peer name orv-line netns %1")
                       .arg(linesSide)) &&
               run(QStringLiteral("ip addr add %1/24 dev orv-peer").arg(kSameSubnet)) &&
               run(QStringLiteral("ip addr add %1/32 dev orv-peer").arg(kPrivate)) &&
               run(QStringLiteral("ip addr add %1/32 dev orv-peer").arg(kOutside)) &&
               run(QStringLiteral("ip link set orv-peer up"));
    });
    if (!failure.isEmpty()) {
        return {failure, {}};
    }
    const bool lineSide = run(QStringLiteral("ip addr add %1/24 dev orv-line").arg(kLineAddress)) &&
                          run(QStringLiteral("ip link set orv-line up")) &&
                          run(QStringLiteral("ip route add %1/32 dev orv-line").arg(kPrivate)) &&
                          run(QStringLiteral("ip route add %1/32 dev orv-line").arg(kOutside));
    if (!lineSide) {
        return {{}, QStringLiteral("the line's side of the veth pair")};
    }
    return {};
}

}  // namespace

#define MAKE_NAMESPACES_OR_RETURN(peers)                                  \
    do {                                                                  \
        const NamespaceProblem problem = makeNamespaces(peers);           \
        if (!problem.skip.isEmpty()) {                                    \
            QSKIP(qPrintable(problem.skip));                              \
        }                                                                 \
        QVERIFY2(problem.failure.isEmpty(), qPrintable(problem.failure)); \
    } while (false)

void LanSharingTest::sharedLineAdmitsTheLocalNetworkOnly() {
    PeerNamespace peers;
    MAKE_NAMESPACES_OR_RETURN(peers);

    // The instance behind the line: an echo server on loopback, where instance 1 listens.
    relaytest::LoopbackOrigin instance(relaytest::LoopbackOrigin::echo);
    const core::InstallationLayout layout(QDir::tempPath(),
                                          core::InstallationPorts{{0, 0}, instance.port() - 1});
    core::RuntimeState state;
    core::Traffic traffic;
    core::RelayLines lines(state, traffic, layout);
    QSignalSpy log(&state, &core::RuntimeState::logAppended);
    QSignalSpy devices(&state, &core::RuntimeState::newDevice);
    lines.setListenScope(relay::ListenScope::AnyIPv4);
    const core::Outcome opened = lines.open(1);
    QVERIFY2(!opened.failed(), qPrintable(opened.message()));
    lines.serve(1, 1);
    const std::uint16_t port = lines.localPort(1);

    const std::vector<char> ping{'p', 'i', 'n', 'g'};
    QVERIFY(exchangeFrom(peers, kPrivate, port) == ping);
    QVERIFY(exchangeFrom(peers, kSameSubnet, port) == ping);
    QCOMPARE(instance.accepted(), 2);
    QVERIFY(exchangeFrom(peers, kOutside, port).empty());
    QVERIFY(exchangeFrom(peers, kOutside, port).empty());
    QCOMPARE(instance.accepted(), 2);  // refused before the instance was reached

    const QString refused =
        QStringLiteral("Line 1: refused %1: not on the local network").arg(kOutside);
    // Each device that came in is told once, before the refusal. Noted before the client
    // saw its end, both refusals are queued for the window thread by now: the second one,
    // within the minute, adds nothing.
    QTRY_COMPARE(log.size(), 3);
    QCoreApplication::processEvents();
    QCOMPARE(log.size(), 3);
    QCOMPARE(log.at(0).first().toString(),
             QStringLiteral("A device at %1 uses line 1").arg(kPrivate));
    QCOMPARE(log.at(1).first().toString(),
             QStringLiteral("A device at %1 uses line 1").arg(kSameSubnet));
    QCOMPARE(log.at(2).first().toString(), refused);
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(1).at(1).toString(), QString(kSameSubnet));

    // A device seen again is not told again; a blocked one is refused, the others go on.
    QVERIFY(exchangeFrom(peers, kPrivate, port) == ping);
    lines.block(QString(kPrivate));
    QVERIFY(exchangeFrom(peers, kPrivate, port).empty());
    QVERIFY(exchangeFrom(peers, kSameSubnet, port) == ping);
    QCOMPARE(instance.accepted(), 4);
    QCoreApplication::processEvents();
    QCOMPARE(devices.size(), 2);
    // Both ways, of both exchanges it was served; counted once its connections ended.
    QTRY_COMPARE(lines.devices().front().bytesToday, std::uint64_t(2 * 2 * ping.size()));
    const std::vector<core::DeviceFigures> seen = lines.devices();
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen.front().address, QString(kPrivate));
    QVERIFY(seen.front().blocked);
    QCOMPARE(seen.front().openConnections, 0);
    lines.close(1);
}

// With a password set, a device of the local network gets through only with it: HTTP is
// answered 407 without it and served with it (the header gone before the proxy), SOCKS5 fails
// its authentication without it and connects with it, SOCKS4a is refused; a program on this
// computer needs none. Each refused address is told once.
void LanSharingTest::sharedLineAsksOtherDevicesForThePassword() {
    PeerNamespace peers;
    MAKE_NAMESPACES_OR_RETURN(peers);

    relaytest::LoopbackOrigin instance(proxyServing);
    const core::InstallationLayout layout(QDir::tempPath(),
                                          core::InstallationPorts{{0, 0}, instance.port() - 1});
    core::RuntimeState state;
    core::Traffic traffic;
    core::RelayLines lines(state, traffic, layout);
    QSignalSpy log(&state, &core::RuntimeState::logAppended);
    lines.setListenScope(relay::ListenScope::AnyIPv4);
    lines.setLanCredentials(QStringLiteral("phone"), QStringLiteral("s3cret"));
    const core::Outcome opened = lines.open(1);
    QVERIFY2(!opened.failed(), qPrintable(opened.message()));
    lines.serve(1, 1);
    const std::uint16_t port = lines.localPort(1);

    const std::string get = "GET http://a.test/ HTTP/1.1\r\nHost: a.test\r\n";
    // "phone:s3cret" in base64.
    const std::string withPassword = get + "Proxy-Authorization: Basic cGhvbmU6czNjcmV0\r\n\r\n";
    const std::string page = "page for " + get + "\r\n";
    const std::string served = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(page.size()) +
                               "\r\nConnection: close\r\n\r\n" + page;
    const std::string connect = bytes({5, 1, 0, 3, 6}) + "a.test" + bytes({0, 80}) + "ping";
    const std::string socksPassword = bytes({1, 5}) + "phone" + bytes({6}) + "s3cret";
    const std::string granted = bytes({5, 0, 0, 1, 0, 0, 0, 0, 0, 0});

    const std::string refusal = answerFor(&peers, kPrivate, kLineAddress, port, get + "\r\n");
    QVERIFY2(refusal.rfind("HTTP/1.1 407 Proxy Authentication Required\r\n", 0) == 0,
             refusal.c_str());
    QVERIFY(refusal.find("\r\nProxy-Authenticate: Basic realm=\"Orvane\"\r\n") !=
            std::string::npos);
    QCOMPARE(answerFor(&peers, kPrivate, kLineAddress, port, withPassword), served);
    QCOMPARE(answerFor(&peers, kSameSubnet, kLineAddress, port, bytes({5, 1, 0}) + connect),
             bytes({5, 0xff}));
    QCOMPARE(answerFor(&peers, kSameSubnet, kLineAddress, port,
                       bytes({5, 1, 2}) + bytes({1, 5}) + "phone" + bytes({5}) + "wrong" + connect),
             bytes({5, 2, 1, 1}));
    QCOMPARE(answerFor(&peers, kSameSubnet, kLineAddress, port,
                       bytes({5, 1, 2}) + socksPassword + connect),
             bytes({5, 2, 1, 0}) + granted + "ping");
    QCOMPARE(answerFor(&peers, kSameSubnet, kLineAddress, port,
                       bytes({4, 1, 0, 80, 0, 0, 0, 1, 0}) + "a.test" + bytes({0})),
             bytes({0, 91, 0, 0, 0, 0, 0, 0}));
    // This computer, on loopback and on its own address, needs none.
    QCOMPARE(answerFor(nullptr, "127.0.0.1", "127.0.0.1", port, get + "\r\n"), served);
    QCOMPARE(answerFor(nullptr, kLineAddress, kLineAddress, port, bytes({5, 1, 0}) + connect),
             bytes({5, 0}) + granted + "ping");

    // The private address and the subnet's each once, within the minute, beside the word that
    // each of those two devices came.
    const auto logged = [&log] {
        QStringList lines;
        for (const QList<QVariant>& entry : log) {
            lines << entry.first().toString();
        }
        return lines;
    };
    QTRY_COMPARE(log.size(), 4);
    QCoreApplication::processEvents();
    QCOMPARE(log.size(), 4);
    const QStringList faults = logged().filter(QStringLiteral(": closed "));
    QCOMPARE(
        faults,
        (QStringList{
            QStringLiteral("Line 1: closed %1: no or wrong user name and password").arg(kPrivate),
            QStringLiteral("Line 1: closed %1: no or wrong user name and password")
                .arg(kSameSubnet)}));
    QCOMPARE(logged().filter(QStringLiteral("A device at ")).size(), 2);
    lines.close(1);
}

QTEST_GUILESS_MAIN(LanSharingTest)
#include "tst_lan_sharing.moc"
