// The relay line from the outside: real sockets on loopback, a test server as the target.
// Run as `relay_line_test CASE`; each case is one CTest test.
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "relay/IoPool.h"
#include "relay/Line.h"
#include "relay/ProxyHealth.h"
#include "relay/TestPeers.h"
#include "support/CaseRunner.h"

#if defined(__unix__)
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#endif
#if defined(_WIN32)
#include <winsock2.h>
#endif
#if defined(__linux__)
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#endif

namespace {

using namespace relaytest;

constexpr std::uint64_t kMiB = 1048576;

relay::LineOptions options(bool zeroCopy = true) {
    relay::LineOptions result;
    result.acceptRetryDelay = std::chrono::milliseconds(1);
    result.zeroCopy = zeroCopy;
    return result;
}

// A line on a free loopback port with its counters, and a context for the test's clients.
struct LineFixture {
    explicit LineFixture(const relay::LineOptions& lineOptions = options())
        : line(pool, counters, total, lineOptions) {}

    void openTo(std::uint16_t targetPort) {
        line.setTarget("127.0.0.1", targetPort);
        line.open(0);
    }
    tcp::socket connect() { return connectTo(client, line.localPort()); }
    // Waits until every connection of the line has ended, so that its counts are final.
    void waitForIdle() {
        RELAY_CHECK(eventually([&] { return line.connectionCount() == 0; }));
    }

    relay::IoPool pool{2};
    relay::LineCounters counters;
    std::atomic<std::uint64_t> total{0};
    relay::Line line;
    asio::io_context client;
};

// Random data both ways at once, each side ending its sending when done: both arrive intact
// and each direction is counted to the byte, in the line and in the total.
void bulkBothWays() {
    for (const bool zeroCopy : {true, false}) {
        const std::vector<char> upload = randomBytes(32 * kMiB, 1);
        const std::vector<char> download = randomBytes(32 * kMiB, 2);
        std::vector<char> arrivedAtTarget;
        std::atomic<bool> targetDone{false};
        LoopbackOrigin target([&](tcp::socket& socket) {
            std::thread writer([&] {
                asio::write(socket, asio::buffer(download));
                socket.shutdown(tcp::socket::shutdown_send);
            });
            asio::error_code ec;
            std::vector<char> chunk(64 * 1024);
            while (!ec) {
                const std::size_t size = socket.read_some(asio::buffer(chunk), ec);
                arrivedAtTarget.insert(arrivedAtTarget.end(), chunk.begin(),
                                       chunk.begin() + static_cast<long>(size));
            }
            writer.join();
            targetDone = true;
        });
        LineFixture fixture(options(zeroCopy));
        fixture.openTo(target.port());

        tcp::socket socket = fixture.connect();
        bool uploaded = false;
        asio::async_write(socket, asio::buffer(upload),
                          [&](const asio::error_code& ec, std::size_t) {
                              RELAY_CHECK(!ec);
                              socket.shutdown(tcp::socket::shutdown_send);
                              uploaded = true;
                          });
        const std::vector<char> arrivedAtClient = readToEnd(socket, 60000);
        // The download may end first; the upload still has to be driven to its end.
        fixture.client.restart();
        while (!uploaded && fixture.client.run_one_for(std::chrono::seconds(60)) > 0) {
        }
        RELAY_CHECK(uploaded);
        fixture.waitForIdle();
        RELAY_CHECK(eventually([&] { return targetDone.load(); }));

        RELAY_CHECK_EQ(arrivedAtClient.size(), download.size());
        RELAY_CHECK_EQ(arrivedAtTarget.size(), upload.size());
        RELAY_CHECK(arrivedAtClient == download);
        RELAY_CHECK(arrivedAtTarget == upload);
        RELAY_CHECK_EQ(fixture.counters.upBytes.load(), 32 * kMiB);
        RELAY_CHECK_EQ(fixture.counters.downBytes.load(), 32 * kMiB);
        RELAY_CHECK_EQ(fixture.total.load(), 64 * kMiB);
    }
}

// Every byte counts one whatever its value: 1 MiB of all 256 values adds exactly 1 MB in
// each direction, and 300 bytes of 0xFF add 300 bytes more.
void bytesOfEveryValue() {
    LoopbackOrigin target(LoopbackOrigin::echo);
    LineFixture fixture;
    fixture.openTo(target.port());
    tcp::socket socket = fixture.connect();

    std::vector<char> everyValue(kMiB);
    for (std::size_t i = 0; i < everyValue.size(); ++i) {
        everyValue[i] = static_cast<char>(i % 256);
    }
    RELAY_CHECK(roundTrip(socket, everyValue) == everyValue);
    RELAY_CHECK(eventually([&] { return fixture.counters.downBytes.load() == kMiB; }));
    RELAY_CHECK_EQ(static_cast<double>(fixture.counters.upBytes.load()) / 1048576.0, 1.0);
    RELAY_CHECK_EQ(fixture.total.load(), 2 * kMiB);

    const std::vector<char> allOnes(300, static_cast<char>(0xFF));
    RELAY_CHECK(roundTrip(socket, allOnes) == allOnes);
    socket.close();
    fixture.waitForIdle();
    RELAY_CHECK_EQ(fixture.counters.upBytes.load(), kMiB + 300);
    RELAY_CHECK_EQ(fixture.counters.downBytes.load(), kMiB + 300);
    RELAY_CHECK_EQ(fixture.total.load(), 2 * (kMiB + 300));
}

// Request after request on one connection, of sizes on both sides of the line's 64 KiB reads
// (the largest go through the zero-copy pipe where it is allowed): each comes back whole and
// is counted once.
void exchangesOfEverySize() {
    for (const bool zeroCopy : {false, true}) {
        LoopbackOrigin target(LoopbackOrigin::echo);
        LineFixture fixture(options(zeroCopy));
        fixture.openTo(target.port());
        tcp::socket socket = fixture.connect();
        const std::size_t sizes[] = {1, 100, 1024, 65535, 65536, 65537, 200000, 3, 65536, 1};
        std::uint64_t sent = 0;
        std::uint32_t seed = 1;
        for (const std::size_t size : sizes) {
            const std::vector<char> data = randomBytes(size, seed++);
            RELAY_CHECK(roundTrip(socket, data) == data);
            sent += size;
        }
        socket.close();
        fixture.waitForIdle();
        RELAY_CHECK_EQ(fixture.counters.upBytes.load(), sent);
        RELAY_CHECK_EQ(fixture.counters.downBytes.load(), sent);
    }
}

// Before the line's first target a client is closed at once; what it sent is not counted.
void noTargetClosesClient() {
    LineFixture fixture;
    fixture.line.open(0);
    RELAY_CHECK(fixture.line.target().host.empty());
    tcp::socket socket = fixture.connect();
    asio::error_code ignored;
    asio::write(socket, asio::buffer(std::string("CONNECT example:443 HTTP/1.1\r\n\r\n")), ignored);
    RELAY_CHECK(closedByPeer(socket));
    fixture.waitForIdle();
    RELAY_CHECK_EQ(fixture.counters.upBytes.load(), 0u);
    RELAY_CHECK_EQ(fixture.total.load(), 0u);

    // A port without host is no target either.
    fixture.line.setTarget("", 2001);
    tcp::socket second = fixture.connect();
    RELAY_CHECK(closedByPeer(second));
}

// A target where nothing listens: the client is closed at once, nothing counted.
void refusedTargetClosesClient() {
    LineFixture fixture;
    fixture.openTo(unusedPort());
    tcp::socket socket = fixture.connect();
    asio::error_code ignored;
    asio::write(socket, asio::buffer(std::string("GET / HTTP/1.1\r\n\r\n")), ignored);
    RELAY_CHECK(closedByPeer(socket));
    fixture.waitForIdle();
    RELAY_CHECK_EQ(fixture.total.load(), 0u);
}

// What a connection tells its target's health, one connection at a time: an answer, a
// gateway error, a close without an answer after the request, a refused connect, a request
// still waiting; a client that leaves before its answer, or sends nothing, blames nobody.
void proxyHealth() {
    struct Case {
        const char* name;
        std::string answer;  // what the target sends after reading the request, then it closes
    };
    const std::string request = "GET http://example.test/ HTTP/1.1\r\nHost: example.test\r\n\r\n";
    const Case cases[] = {
        {"answered", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
        {"origin error passes through", "HTTP/1.1 500 Internal Server Error\r\n\r\n"},
        {"bad gateway", "HTTP/1.1 502 Bad Gateway\r\n\r\n"},
        {"gateway timeout", "HTTP/1.0 504 Gateway Timeout\r\n\r\n"},
        {"closed unanswered", ""},
    };
    for (const Case& testCase : cases) {
        LoopbackOrigin target([&](tcp::socket& socket) {
            std::vector<char> head(request.size());
            asio::read(socket, asio::buffer(head));
            if (!testCase.answer.empty()) {
                asio::write(socket, asio::buffer(testCase.answer));
            }
            // The server keeps the socket: ending the sending is its side's close.
            socket.shutdown(tcp::socket::shutdown_send);
        });
        LineFixture fixture;
        auto health = std::make_shared<relay::ProxyHealth>();
        fixture.line.setTarget("127.0.0.1", target.port(), health);
        fixture.line.open(0);
        tcp::socket socket = fixture.connect();
        asio::write(socket, asio::buffer(request));
        readToEnd(socket);
        socket.close();
        fixture.waitForIdle();
        const std::string name = testCase.name;
        const bool gateway = name == "bad gateway" || name == "gateway timeout";
        const bool closed = name == "closed unanswered";
        RELAY_CHECK_EQ(health->answered.load(), (gateway || closed) ? 0u : 1u);
        RELAY_CHECK_EQ(health->gatewayErrors.load(), gateway ? 1u : 0u);
        RELAY_CHECK_EQ(health->closedUnanswered.load(), closed ? 1u : 0u);
        RELAY_CHECK_EQ(health->refused.load(), 0u);
        RELAY_CHECK_EQ(health->failureRun.load(), (gateway || closed) ? 1u : 0u);
        RELAY_CHECK_EQ(health->awaiting.load(), 0);
    }

    // Refused: nothing listens at the target.
    {
        LineFixture fixture;
        auto health = std::make_shared<relay::ProxyHealth>();
        fixture.line.setTarget("127.0.0.1", unusedPort(), health);
        fixture.line.open(0);
        for (int i = 0; i < 3; ++i) {
            tcp::socket socket = fixture.connect();
            RELAY_CHECK(closedByPeer(socket));
        }
        fixture.waitForIdle();
        RELAY_CHECK_EQ(health->refused.load(), 3u);
        RELAY_CHECK_EQ(health->failureRun.load(), 3u);
    }

    // A request that waits is counted as waiting, and a client that gives up blames nobody,
    // even when the target then closes without an answer; a client that sends nothing is not
    // waiting for anything.
    {
        std::atomic<bool> release{false};
        LoopbackOrigin target([&](tcp::socket& socket) {
            while (!release) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            socket.shutdown(tcp::socket::shutdown_send);
        });
        LineFixture fixture;
        auto health = std::make_shared<relay::ProxyHealth>();
        fixture.line.setTarget("127.0.0.1", target.port(), health);
        fixture.line.open(0);
        tcp::socket silent = fixture.connect();
        tcp::socket waiting = fixture.connect();
        asio::write(waiting, asio::buffer(request));
        RELAY_CHECK(eventually([&] { return health->awaiting.load() == 1; }));
        waiting.close();
        silent.close();
        release = true;
        fixture.waitForIdle();
        RELAY_CHECK_EQ(health->awaiting.load(), 0);
        RELAY_CHECK_EQ(health->closedUnanswered.load() + health->answered.load(), 0u);
    }

    // A long answer is one answered connection however many blocks it takes, also through
    // the zero-copy pipe; an answer after a run of failures ends the run.
    {
        const std::vector<char> body = randomBytes(8 * kMiB, 9);
        LoopbackOrigin target([&](tcp::socket& socket) {
            std::vector<char> head(request.size());
            asio::read(socket, asio::buffer(head));
            asio::write(socket, asio::buffer(std::string("HTTP/1.1 200 OK\r\n\r\n")));
            asio::write(socket, asio::buffer(body));
            socket.shutdown(tcp::socket::shutdown_send);
        });
        LineFixture fixture;
        auto health = std::make_shared<relay::ProxyHealth>();
        health->failureRun = 2;
        fixture.line.setTarget("127.0.0.1", target.port(), health);
        fixture.line.open(0);
        tcp::socket socket = fixture.connect();
        asio::write(socket, asio::buffer(request));
        RELAY_CHECK_EQ(readToEnd(socket, 60000).size(), body.size() + 19);
        socket.close();
        fixture.waitForIdle();
        RELAY_CHECK_EQ(health->answered.load(), 1u);
        RELAY_CHECK_EQ(health->failureRun.load(), 0u);
    }

    // The status lines that count as a gateway failure, and some that do not.
    const std::pair<std::string, bool> statusLines[] = {
        {"HTTP/1.1 502 Bad Gateway\r\n", true},
        {"HTTP/1.0 503 Service Unavailable\r\n", true},
        {"HTTP/1.1 504\r\n", true},
        {"HTTP/1.1 500 Internal Server Error\r\n", false},
        {"HTTP/1.1 5020 Odd\r\n", false},
        {"HTTP/1.1 200 OK\r\n", false},
        {"HTTP/1.1 50", false},
        {"SSH-2.0-OpenSSH_9.2\r\n", false},
        {"http/1.1 502 x\r\n", false},
    };
    for (const auto& [line, expected] : statusLines) {
        RELAY_CHECK_EQ(relay::isGatewayErrorStatus(line.data(), line.size()), expected);
    }
}

// A target given by name is resolved, and the connection relays and counts as with an address.
void hostNameTarget() {
    LoopbackOrigin target(LoopbackOrigin::echo);
    LineFixture fixture;
    fixture.line.setTarget("localhost", target.port());
    fixture.line.open(0);
    tcp::socket socket = fixture.connect();
    const std::vector<char> data = randomBytes(5000, 4);
    RELAY_CHECK(roundTrip(socket, data) == data);
    socket.close();
    fixture.waitForIdle();
    RELAY_CHECK_EQ(fixture.total.load(), 10000u);
}

// close() ends every open connection, frees the port, and a later open serves again with
// the target the line had.
void closeEndsConnections() {
    LoopbackOrigin target(LoopbackOrigin::echo);
    LineFixture fixture;
    fixture.openTo(target.port());
    const std::uint16_t port = fixture.line.localPort();

    std::vector<tcp::socket> clients;
    const std::vector<char> hello = randomBytes(100, 3);
    for (int i = 0; i < 5; ++i) {
        clients.push_back(fixture.connect());
        RELAY_CHECK(roundTrip(clients.back(), hello) == hello);
    }
    RELAY_CHECK_EQ(fixture.line.connectionCount(), 5u);

    fixture.line.close();
    RELAY_CHECK(!fixture.line.isOpen());
    RELAY_CHECK_EQ(fixture.line.connectionCount(), 0u);
    for (tcp::socket& client : clients) {
        RELAY_CHECK(closedByPeer(client));
    }
    {
        asio::io_context context;
        tcp::acceptor sameSpot(context);
        sameSpot.open(tcp::v4());
        sameSpot.set_option(asio::socket_base::reuse_address(true));
        sameSpot.bind({asio::ip::address_v4::loopback(), port});
    }

    fixture.line.open(port);
    tcp::socket again = fixture.connect();
    RELAY_CHECK(roundTrip(again, hello) == hello);
    RELAY_CHECK_EQ(target.accepted(), 6);
}

// A server that first names itself with one byte, then echoes.
LoopbackOrigin::Serve namedEcho(char name) {
    return [name](tcp::socket& socket) {
        asio::write(socket, asio::buffer(&name, 1));
        LoopbackOrigin::echo(socket);
    };
}

char readName(tcp::socket& socket) {
    char name = 0;
    asio::read(socket, asio::buffer(&name, 1));
    return name;
}

// A connection opened before a new target keeps its old target and keeps counting into the
// same line, whose counters were zeroed in between (as a release does).
void retargetKeepsOpenConnections() {
    LoopbackOrigin first(namedEcho('A'));
    LoopbackOrigin second(namedEcho('B'));
    LineFixture fixture;
    fixture.openTo(first.port());
    tcp::socket early = fixture.connect();
    RELAY_CHECK_EQ(readName(early), 'A');

    fixture.line.setTarget("127.0.0.1", second.port());
    fixture.counters.upBytes.store(0);
    fixture.counters.downBytes.store(0);
    tcp::socket late = fixture.connect();
    RELAY_CHECK_EQ(readName(late), 'B');

    const std::vector<char> data = randomBytes(1000, 4);
    RELAY_CHECK(roundTrip(early, data) == data);
    early.close();
    late.close();
    fixture.waitForIdle();
    RELAY_CHECK_EQ(fixture.counters.upBytes.load(), 1000u);
    RELAY_CHECK_EQ(fixture.counters.downBytes.load(), 1001u);
    RELAY_CHECK_EQ(fixture.total.load(), 2u + 2000u);
    RELAY_CHECK_EQ(first.accepted(), 1);
    RELAY_CHECK_EQ(second.accepted(), 1);
}

// 200 connections carrying data at the same time are all relayed and counted in full.
void concurrentConnections() {
    constexpr int kConnections = 200;
    constexpr std::size_t kSize = 64 * 1024;
    LoopbackOrigin target(LoopbackOrigin::echo);
    LineFixture fixture;
    fixture.openTo(target.port());

    struct Client {
        tcp::socket socket;
        std::vector<char> sent;
        std::vector<char> received;
    };
    std::vector<std::unique_ptr<Client>> clients;
    int finished = 0;
    for (int i = 0; i < kConnections; ++i) {
        std::vector<char> data = randomBytes(kSize, static_cast<std::uint32_t>(100 + i));
        // A first byte of 4 or 5 opens a SOCKS handshake; these clients send plain bytes.
        data.front() = 'x';
        auto client = std::make_unique<Client>(
            Client{fixture.connect(), std::move(data), std::vector<char>(kSize)});
        asio::async_write(client->socket, asio::buffer(client->sent),
                          [](const asio::error_code& ec, std::size_t) { RELAY_CHECK(!ec); });
        asio::async_read(client->socket, asio::buffer(client->received),
                         [&finished](const asio::error_code& ec, std::size_t) {
                             RELAY_CHECK(!ec);
                             ++finished;
                         });
        clients.push_back(std::move(client));
    }
    fixture.client.run_for(std::chrono::seconds(60));
    RELAY_CHECK_EQ(finished, kConnections);
    RELAY_CHECK_EQ(fixture.line.connectionCount(), static_cast<std::size_t>(kConnections));
    for (const auto& client : clients) {
        RELAY_CHECK(client->received == client->sent);
        client->socket.close();
    }
    fixture.waitForIdle();
    RELAY_CHECK_EQ(fixture.counters.upBytes.load(), kConnections * kSize);
    RELAY_CHECK_EQ(fixture.counters.downBytes.load(), kConnections * kSize);
    RELAY_CHECK_EQ(fixture.total.load(), 2 * kConnections * kSize);
}

// Another program holds the port: open fails with the text the user sees, whether the
// holder is a plain listener, one that lets others of the same user share its port, or
// another line (a second copy of the program).
void portInUse() {
    enum class Holder { Plain, SharingListener, OtherLine };
    for (const Holder kind : {Holder::Plain, Holder::SharingListener, Holder::OtherLine}) {
        asio::io_context context;
        tcp::acceptor holder(context);
        LineFixture other;
        std::uint16_t port = 0;
        if (kind == Holder::OtherLine) {
            other.line.setTarget("127.0.0.1", 9);
            other.line.open(0);
            port = other.line.localPort();
        } else {
            holder.open(tcp::v4());
#if defined(SO_REUSEPORT)
            if (kind == Holder::SharingListener) {
                const int on = 1;
                RELAY_CHECK(::setsockopt(holder.native_handle(), SOL_SOCKET, SO_REUSEPORT, &on,
                                         sizeof on) == 0);
            }
#endif
            holder.bind({asio::ip::address_v4::loopback(), 0});
            holder.listen();
            port = holder.local_endpoint().port();
        }
        LineFixture fixture;
        try {
            fixture.line.open(port);
            RELAY_CHECK(!"open succeeded on a port in use");
        } catch (const relay::LineError& error) {
            RELAY_CHECK_EQ(
                std::string(error.what()),
                std::string("Could not bind socket. Address and port are already in use."));
        }
        RELAY_CHECK(!fixture.line.isOpen());
        RELAY_CHECK_EQ(fixture.line.localPort(), 0);
    }
}

#if defined(__linux__)
// The names of the process's threads that serve the relay.
std::vector<std::string> relayThreads() {
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("orvane-relay-", 0) == 0) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The pool's threads run, each named, while some line is open, and end with the last line
// closed; opening again brings them back.
void threadsOnlyWhileOpen() {
    LoopbackOrigin target(LoopbackOrigin::echo);
    const std::vector<char> data = randomBytes(10, 8);
    LineFixture fixture;
    relay::LineCounters counters;
    std::atomic<std::uint64_t> total{0};
    relay::Line second(fixture.pool, counters, total, options());
    second.setTarget("127.0.0.1", target.port());
    const std::vector<std::string> none;
    const std::vector<std::string> both{"orvane-relay-1", "orvane-relay-2"};
    // A joined thread may linger in /proc for a moment after its last instruction.
    for (int round = 0; round < 2; ++round) {
        RELAY_CHECK(eventually([&] { return relayThreads() == none; }));
        fixture.openTo(target.port());
        second.open(0);
        RELAY_CHECK(eventually([&] { return relayThreads() == both; }));
        tcp::socket client = fixture.connect();
        RELAY_CHECK(roundTrip(client, data) == data);
        fixture.line.close();
        RELAY_CHECK(relayThreads() == both);
        second.close();
        RELAY_CHECK(eventually([&] { return relayThreads() == none; }));
    }
}
#endif

// A client that ends its sending after the request still receives the whole answer, which
// the target sends only once it has seen the end of the request.
void halfCloseDeliversResponse() {
    for (const bool zeroCopy : {true, false}) {
        const std::string request = "GET /large HTTP/1.0\r\n\r\n";
        const std::vector<char> response = randomBytes(4 * kMiB, 5);
        std::string requestSeen;
        std::atomic<bool> targetDone{false};
        LoopbackOrigin target([&](tcp::socket& socket) {
            asio::error_code ec;
            char chunk[256];
            while (!ec) {
                const std::size_t size = socket.read_some(asio::buffer(chunk), ec);
                requestSeen.append(chunk, size);
            }
            RELAY_CHECK(ec == asio::error::eof);
            asio::write(socket, asio::buffer(response));
            socket.close();
            targetDone = true;
        });
        LineFixture fixture(options(zeroCopy));
        fixture.openTo(target.port());
        tcp::socket socket = fixture.connect();
        asio::write(socket, asio::buffer(request));
        socket.shutdown(tcp::socket::shutdown_send);
        RELAY_CHECK(readToEnd(socket) == response);
        fixture.waitForIdle();
        RELAY_CHECK(eventually([&] { return targetDone.load(); }));
        RELAY_CHECK_EQ(requestSeen, request);
        RELAY_CHECK_EQ(fixture.counters.downBytes.load(), response.size());
    }
}

#if defined(__unix__)
// With no descriptor left the line cannot accept; open connections go on being served, and
// once descriptors are free again the waiting client is served too.
void descriptorExhaustionRecovers() {
    LoopbackOrigin target(LoopbackOrigin::echo);
    LineFixture fixture;
    fixture.openTo(target.port());
    const std::vector<char> data = randomBytes(200 * 1024, 6);
    tcp::socket before = fixture.connect();
    RELAY_CHECK(roundTrip(before, data) == data);

    rlimit saved{};
    RELAY_CHECK(::getrlimit(RLIMIT_NOFILE, &saved) == 0);
    rlimit lowered = saved;
    lowered.rlim_cur = 512;
    RELAY_CHECK(::setrlimit(RLIMIT_NOFILE, &lowered) == 0);
    std::vector<int> spent;
    for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) {
        spent.push_back(fd);
    }
    RELAY_CHECK(errno == EMFILE);
    // One descriptor for the waiting client; none is left for the line.
    ::close(spent.back());
    spent.pop_back();
    tcp::socket waiting = fixture.connect();
    asio::write(waiting, asio::buffer(data));

    RELAY_CHECK(roundTrip(before, data) == data);
    bool echoedEarly = false;
    char probe = 0;
    waiting.async_read_some(asio::buffer(&probe, 1),
                            [&](const asio::error_code&, std::size_t) { echoedEarly = true; });
    fixture.client.restart();
    fixture.client.run_for(std::chrono::milliseconds(50));
    RELAY_CHECK(!echoedEarly);
    waiting.cancel();
    fixture.client.restart();
    fixture.client.run();

    for (int fd : spent) {
        ::close(fd);
    }
    RELAY_CHECK(::setrlimit(RLIMIT_NOFILE, &saved) == 0);
    std::vector<char> echoed(data.size());
    bool done = false;
    asio::async_read(waiting, asio::buffer(echoed), [&](const asio::error_code& ec, std::size_t) {
        RELAY_CHECK(!ec);
        done = true;
    });
    fixture.client.restart();
    fixture.client.run_for(std::chrono::seconds(20));
    RELAY_CHECK(done);
    RELAY_CHECK(echoed == data);

    tcp::socket after = fixture.connect();
    RELAY_CHECK(roundTrip(after, data) == data);
}
#endif

#if defined(__unix__)
// While the line has no descriptor for a new client, its owner hears of it at once, then at
// most once a minute however often the accept fails (every pause of 100 ms); once descriptors
// are free again, the waiting client is relayed.
void acceptFailuresToldOncePerMinute() {
    LoopbackOrigin target(LoopbackOrigin::echo);
    std::mutex toldMutex;
    std::vector<relay::AcceptFailure> told;
    std::atomic<std::int64_t> nowMs{0};
    relay::LineOptions lineOptions = options();
    lineOptions.acceptRetryDelay = std::chrono::milliseconds(20);
    lineOptions.clock = [&] {
        return relay::AcceptFailures::Clock::time_point(std::chrono::milliseconds(nowMs.load()));
    };
    lineOptions.onAcceptFailure = [&](const relay::AcceptFailure& failure) {
        const std::lock_guard lock(toldMutex);
        told.push_back(failure);
    };
    LineFixture fixture(lineOptions);
    fixture.openTo(target.port());
    const std::vector<char> data = randomBytes(1000, 8);
    // The client side's own event loop is made before the descriptors run out.
    tcp::socket before = fixture.connect();
    RELAY_CHECK(roundTrip(before, data) == data);
    const auto toldCount = [&] {
        const std::lock_guard lock(toldMutex);
        return told.size();
    };

    rlimit saved{};
    RELAY_CHECK(::getrlimit(RLIMIT_NOFILE, &saved) == 0);
    rlimit lowered = saved;
    lowered.rlim_cur = 512;
    RELAY_CHECK(::setrlimit(RLIMIT_NOFILE, &lowered) == 0);
    std::vector<int> spent;
    for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) {
        spent.push_back(fd);
    }
    ::close(spent.back());
    spent.pop_back();
    tcp::socket waiting = fixture.connect();

    RELAY_CHECK(eventually([&] { return toldCount() == 1; }));
    // Many more failed accepts within the minute: none of them is told.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    RELAY_CHECK_EQ(toldCount(), std::size_t(1));
    nowMs = 59'999;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RELAY_CHECK_EQ(toldCount(), std::size_t(1));
    nowMs = 60'000;
    RELAY_CHECK(eventually([&] { return toldCount() == 2; }));
    {
        const std::lock_guard lock(toldMutex);
        for (const relay::AcceptFailure& failure : told) {
            RELAY_CHECK(failure.outOfDescriptors);
            RELAY_CHECK(!failure.reason.empty());
        }
    }

    for (int fd : spent) {
        ::close(fd);
    }
    RELAY_CHECK(::setrlimit(RLIMIT_NOFILE, &saved) == 0);
    RELAY_CHECK(roundTrip(waiting, data) == data);
    RELAY_CHECK_EQ(toldCount(), std::size_t(2));
}
#endif

// Loopback by default: another local address is not served. Every IPv4 interface on request.
void listenScope() {
    LoopbackOrigin target(LoopbackOrigin::echo);
    const std::vector<char> data = randomBytes(10, 7);
    const auto otherLocalAddress = asio::ip::make_address("127.0.0.2");
    for (const auto scope : {relay::ListenScope::Loopback, relay::ListenScope::AnyIPv4}) {
        LineFixture fixture;
        fixture.line.setTarget("127.0.0.1", target.port());
        fixture.line.open(0, scope);
        tcp::socket viaLoopback = fixture.connect();
        RELAY_CHECK(roundTrip(viaLoopback, data) == data);

        tcp::socket viaOther(fixture.client);
        asio::error_code ec;
        viaOther.connect({otherLocalAddress, fixture.line.localPort()}, ec);
        if (scope == relay::ListenScope::Loopback) {
            RELAY_CHECK(ec == asio::error::connection_refused);
        } else {
            RELAY_CHECK(!ec);
            RELAY_CHECK(roundTrip(viaOther, data) == data);
        }
    }
}

#if defined(_WIN32)
// On Windows another program could bind a line's port beside it and take its clients, unless
// the line holds the port exclusively: every listening socket of the line asks for that.
void exclusivePort() {
    for (const auto scope : {relay::ListenScope::Loopback, relay::ListenScope::AnyIPv4}) {
        LineFixture fixture;
        fixture.line.setTarget("127.0.0.1", 9);
        fixture.line.open(0, scope);
        BOOL exclusive = FALSE;
        int size = sizeof exclusive;
        RELAY_CHECK(::getsockopt(static_cast<SOCKET>(fixture.line.listeningSocket()), SOL_SOCKET,
                                 SO_EXCLUSIVEADDRUSE, reinterpret_cast<char*>(&exclusive),
                                 &size) == 0);
        RELAY_CHECK(exclusive);
    }
}
#endif

}  // namespace

int main(int argc, char** argv) {
    const support::TestCases cases {
        {"bulk_both_ways", bulkBothWays}, {"bytes_of_every_value", bytesOfEveryValue},
            {"exchanges_of_every_size", exchangesOfEverySize},
            {"no_target_closes_client", noTargetClosesClient},
            {"refused_target_closes_client", refusedTargetClosesClient},
            {"proxy_health", proxyHealth}, {"host_name_target", hostNameTarget},
            {"close_ends_connections", closeEndsConnections},
            {"retarget_keeps_open_connections", retargetKeepsOpenConnections},
            {"concurrent_connections", concurrentConnections}, {"port_in_use", portInUse},
            {"half_close_delivers_response", halfCloseDeliversResponse},
#if defined(__unix__)
            {"descriptor_exhaustion_recovers", descriptorExhaustionRecovers},
            {"accept_failures_told_once_a_minute", acceptFailuresToldOncePerMinute},
#endif
            {"listen_scope", listenScope},
#if defined(__linux__)
            {"threads_only_while_open", threadsOnlyWhileOpen},
#endif
#if defined(_WIN32)
            {"exclusive_port", exclusivePort},
#endif
    };
    return support::runCase("relay_line_test", cases, argc, argv);
}
