// Lines that serve SOCKS clients beside HTTP ones, from the outside: real sockets on
// loopback, and test proxies behind the line that answer a CONNECT as they are told. Run as
// `relay_socks_line_test CASE`; each case is one CTest test.
#include <asio/read.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "relay/IoPool.h"
#include "relay/Line.h"
#include "relay/TestPeers.h"
#include "support/CaseRunner.h"

namespace {

using namespace relaytest;

std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values) {
        text.push_back(static_cast<char>(value));
    }
    return text;
}

std::string socks5To(const std::string& name, int port) {
    return bytes({5, 1, 0}) + bytes({5, 1, 0, 3, static_cast<int>(name.size())}) + name +
           bytes({port >> 8, port & 0xff});
}

// The heads of the requests a test proxy was sent.
struct Heads {
    std::mutex mutex;
    std::vector<std::string> heads;

    void add(std::string head) {
        std::lock_guard lock(mutex);
        heads.push_back(std::move(head));
    }
    std::vector<std::string> taken() {
        std::lock_guard lock(mutex);
        return heads;
    }
};

// An HTTP proxy that reads a request's head, notes it and sends `answer`; with a 2xx answer
// it then echoes, otherwise (or with no answer) it closes.
LoopbackOrigin::Serve proxyAnswering(std::string answer, std::shared_ptr<Heads> heads) {
    return [answer = std::move(answer), heads](tcp::socket& socket) {
        std::string all;
        asio::error_code ec;
        const std::size_t size =
            asio::read_until(socket, asio::dynamic_buffer(all), "\r\n\r\n", ec);
        if (ec) {
            return;
        }
        heads->add(all.substr(0, size));
        if (!answer.empty()) {
            asio::write(socket, asio::buffer(answer));
        }
        if (answer.rfind("HTTP/1.1 2", 0) != 0) {
            // Ends its side; the origin closes the socket itself once this returns, never
            // while its own end may shut it down from another thread.
            socket.shutdown(tcp::socket::shutdown_send, ec);
            return;
        }
        if (all.size() > size) {
            asio::write(socket, asio::buffer(all.substr(size)));
        }
        LoopbackOrigin::echo(socket);
    };
}

std::string readExactly(tcp::socket& socket, std::size_t size) {
    std::string text(size, '\0');
    asio::read(socket, asio::buffer(text));
    return text;
}

struct SocksFixture {
    explicit SocksFixture(std::string answer)
        : proxy(proxyAnswering(std::move(answer), heads)), line(pool, counters, total) {
        line.setTarget("127.0.0.1", proxy.port(), health);
        line.open(0);
    }
    tcp::socket connect() { return connectTo(client, line.localPort()); }
    void waitForIdle() {
        RELAY_CHECK(eventually([&] { return line.connectionCount() == 0; }));
    }

    std::shared_ptr<Heads> heads = std::make_shared<Heads>();
    LoopbackOrigin proxy;
    std::shared_ptr<relay::ProxyHealth> health = std::make_shared<relay::ProxyHealth>();
    relay::IoPool pool{2};
    relay::LineCounters counters;
    std::atomic<std::uint64_t> total{0};
    relay::Line line;
    asio::io_context client;
};

// A SOCKS5 client that sends its greeting, request and first data in one go gets its
// answers in order, its name reaches the proxy as a name, and its data then passes both ways;
// every byte on the client's side is counted, and the proxy's answer tells the target's
// health it answered.
void tunnelsThroughTheProxy() {
    SocksFixture fixture("HTTP/1.1 200 Connection established\r\n\r\n");
    tcp::socket socket = fixture.connect();
    const std::string handshake = socks5To("WWW.A.test", 443);
    asio::write(socket, asio::buffer(handshake + "early"));
    RELAY_CHECK(readExactly(socket, 2) == bytes({5, 0}));
    RELAY_CHECK(readExactly(socket, 10) == bytes({5, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    RELAY_CHECK_EQ(readExactly(socket, 5), std::string("early"));
    const std::vector<char> data = randomBytes(200000, 9);
    RELAY_CHECK(roundTrip(socket, data) == data);
    RELAY_CHECK(fixture.heads->taken() ==
                std::vector<std::string>{
                    "CONNECT www.a.test:443 HTTP/1.1\r\nHost: www.a.test:443\r\n\r\n"});
    socket.close();
    fixture.waitForIdle();
    RELAY_CHECK_EQ(fixture.counters.upBytes.load(), handshake.size() + 5 + data.size());
    RELAY_CHECK_EQ(fixture.counters.downBytes.load(), 2 + 10 + 5 + data.size());
    RELAY_CHECK_EQ(fixture.health->answered.load(), 1u);
    RELAY_CHECK_EQ(fixture.health->failureRun.load(), 0u);
}

// The proxy's failures reach the client as SOCKS's own, and the target's health as for HTTP;
// what an instance cannot carry is refused before the proxy is asked.
void failuresMapped() {
    struct Case {
        const char* name;
        std::string answer;
        std::string request;
        std::string reply;
        bool proxyAsked;
    };
    const std::string socks4 = bytes({4, 1, 0, 80, 192, 0, 2, 7, 0});
    const Case cases[] = {
        {"502 is connection refused", "HTTP/1.1 502 Bad Gateway\r\n\r\n", socks5To("a.test", 80),
         bytes({5, 5, 0, 1, 0, 0, 0, 0, 0, 0}), true},
        {"504 is host unreachable", "HTTP/1.1 504 Gateway Timeout\r\n\r\n", socks5To("a.test", 80),
         bytes({5, 4, 0, 1, 0, 0, 0, 0, 0, 0}), true},
        {"closed without an answer is a general failure", "", socks5To("a.test", 80),
         bytes({5, 1, 0, 1, 0, 0, 0, 0, 0, 0}), true},
        {"SOCKS4 refused", "HTTP/1.1 502 Bad Gateway\r\n\r\n", socks4,
         bytes({0, 91, 0, 0, 0, 0, 0, 0}), true},
        {"UDP ASSOCIATE", "HTTP/1.1 200 OK\r\n\r\n", bytes({5, 1, 0, 5, 3, 0, 1, 0, 0, 0, 0, 0, 0}),
         bytes({5, 7, 0, 1, 0, 0, 0, 0, 0, 0}), false},
        {"SOCKS4 BIND", "HTTP/1.1 200 OK\r\n\r\n", bytes({4, 2, 0, 21, 10, 0, 0, 1, 0}),
         bytes({0, 91, 0, 0, 0, 0, 0, 0}), false},
        {"unknown address type", "HTTP/1.1 200 OK\r\n\r\n",
         bytes({5, 1, 0, 5, 1, 0, 7, 1, 2, 3, 4, 0, 80}), bytes({5, 8, 0, 1, 0, 0, 0, 0, 0, 0}),
         false},
    };
    for (const Case& c : cases) {
        SocksFixture fixture(c.answer);
        tcp::socket socket = fixture.connect();
        asio::write(socket, asio::buffer(c.request));
        const std::vector<char> all = readToEnd(socket);
        const std::string got(all.begin(), all.end());
        const std::string expected = (c.request[0] == 5 ? bytes({5, 0}) : "") + c.reply;
        if (got != expected) {
            throw CheckFailure(__FILE__, __LINE__, c.name,
                               "another answer: " + std::to_string(got.size()) + " bytes");
        }
        if (!fixture.heads->taken().empty() != c.proxyAsked) {
            throw CheckFailure(__FILE__, __LINE__, c.name, "the proxy asked or not as expected");
        }
        fixture.waitForIdle();
        if (c.proxyAsked && fixture.health->failureRun.load() != 1) {
            throw CheckFailure(__FILE__, __LINE__, c.name, "a failure of the target's");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return support::runCase(argv[0],
                            {{"socks_tunnels_through_the_proxy", tunnelsThroughTheProxy},
                             {"socks_failures_mapped", failuresMapped}},
                            argc, argv);
}
