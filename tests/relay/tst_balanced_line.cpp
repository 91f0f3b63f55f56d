// A line that serves several instances at once, from the outside: real sockets on loopback,
// one test server per instance, each sending its name first and then echoing. Run as
// `relay_balanced_line_test CASE`; each case is one CTest test.
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <string>
#include <vector>

#include "relay/IoPool.h"
#include "relay/Line.h"
#include "relay/TestPeers.h"
#include "support/CaseRunner.h"

namespace {

using namespace relaytest;
using namespace std::chrono_literals;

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

void send(tcp::socket& socket, const std::string& bytes) {
    asio::write(socket, asio::buffer(bytes));
}

// Instances 1, 2 and 3 ('A', 'B', 'C') behind a line on a free loopback port.
struct BalancedFixture {
    explicit BalancedFixture(relay::Spread spread, relay::LineOptions lineOptions = {})
        : line(pool, counters, total, std::move(lineOptions), chooser) {
        std::vector<relay::Target> targets;
        for (int i = 0; i < 3; ++i) {
            relay::Target target;
            target.host = "127.0.0.1";
            target.port = origins[i].port();
            target.instance = i + 1;
            target.instanceCounters = &instanceCounters[i];
            targets.push_back(target);
        }
        line.serveAll(std::move(targets), spread);
        line.open(0);
    }
    tcp::socket connect() { return connectTo(client, line.localPort()); }
    void waitForIdle() {
        RELAY_CHECK(eventually([&] { return line.connectionCount() == 0; }));
    }
    // The name of the instance a new connection reaches after sending `request`.
    char nameAfter(tcp::socket& socket, const std::string& request) {
        send(socket, request);
        return readName(socket);
    }

    LoopbackOrigin origins[3]{LoopbackOrigin(namedEcho('A')), LoopbackOrigin(namedEcho('B')),
                              LoopbackOrigin(namedEcho('C'))};
    relay::IoPool pool{2};
    std::shared_ptr<relay::InstanceChooser> chooser = std::make_shared<relay::InstanceChooser>();
    relay::LineCounters counters;
    relay::LineCounters instanceCounters[3];
    std::atomic<std::uint64_t> total{0};
    relay::Line line;
    asio::io_context client;
};

std::string asText(const std::vector<char>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Whatever the first request is (whole, in pieces, too long to read, not HTTP at all), every
// byte passes both ways unchanged, and is counted into the line, the total and the instance
// that carried it, and into no other instance.
void firstRequestPassesUnchanged() {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;  // the first request, written one after another
    };
    const std::string longCookie = "Cookie: " + std::string(9000, 'c') + "\r\n";
    const Case cases[] = {
        {"CONNECT in one write", {"CONNECT www.a.test:443 HTTP/1.1\r\nHost: a.test\r\n\r\n"}},
        {"CONNECT in pieces", {"CONN", "ECT a.te", "st:443 HTTP/1.1\r", "\n\r\n"}},
        {"Host header past 8 KiB", {"GET / HTTP/1.1\r\n" + longCookie, "Host: a.test\r\n\r\n"}},
        {"not HTTP", {std::string("\x16\x03\x01\x00\xff", 5) + asText(randomBytes(3000, 9))}},
    };
    for (const Case& c : cases) {
        BalancedFixture fixture(relay::Spread::BySite);
        tcp::socket socket = fixture.connect();
        std::string sent;
        for (const std::string& piece : c.pieces) {
            send(socket, piece);
            sent += piece;
        }
        const char name = readName(socket);
        RELAY_CHECK(name == 'A');  // the first connection: the fewest open, the lowest number
        std::vector<char> back(sent.size());
        asio::read(socket, asio::buffer(back));
        RELAY_CHECK(asText(back) == sent);
        // Bytes of every value, in blocks larger than the relay's reads.
        std::vector<char> everyValue(300000);
        for (std::size_t i = 0; i < everyValue.size(); ++i) {
            everyValue[i] = static_cast<char>(i % 256);
        }
        RELAY_CHECK(roundTrip(socket, everyValue) == everyValue);
        socket.close();
        fixture.waitForIdle();
        const std::uint64_t up = sent.size() + everyValue.size();
        RELAY_CHECK_EQ(fixture.counters.upBytes.load(), up);
        RELAY_CHECK_EQ(fixture.counters.downBytes.load(), up + 1);
        RELAY_CHECK_EQ(fixture.instanceCounters[0].upBytes.load(), up);
        RELAY_CHECK_EQ(fixture.instanceCounters[0].downBytes.load(), up + 1);
        RELAY_CHECK_EQ(fixture.instanceCounters[1].upBytes.load() +
                           fixture.instanceCounters[1].downBytes.load() +
                           fixture.instanceCounters[2].upBytes.load() +
                           fixture.instanceCounters[2].downBytes.load(),
                       0u);
        RELAY_CHECK_EQ(fixture.total.load(), 2 * up + 1);
        RELAY_CHECK_EQ(fixture.chooser->openConnections(1), 0u);
    }
}

// Each site keeps the instance it was given, whichever request names it; a new site goes to
// the instance with the fewest open connections.
void sitesStayOnTheirInstance() {
    BalancedFixture fixture(relay::Spread::BySite);
    std::vector<tcp::socket> open;
    const auto nameFor = [&](const std::string& request) {
        open.push_back(fixture.connect());
        return fixture.nameAfter(open.back(), request);
    };
    RELAY_CHECK_EQ(nameFor("CONNECT www.a.test:443 HTTP/1.1\r\n\r\n"), 'A');
    RELAY_CHECK_EQ(nameFor("GET http://b.test/ HTTP/1.1\r\nHost: b.test\r\n\r\n"), 'B');
    RELAY_CHECK_EQ(nameFor("GET / HTTP/1.1\r\nHost: img.a.test\r\n\r\n"), 'A');
    RELAY_CHECK_EQ(nameFor("CONNECT c.test:443 HTTP/1.1\r\n\r\n"), 'C');
    // A has two open, B and C one each: a.test stays on A, a new site goes to B.
    RELAY_CHECK_EQ(nameFor("CONNECT cdn.a.test:443 HTTP/1.1\r\n\r\n"), 'A');
    RELAY_CHECK_EQ(nameFor("CONNECT d.test:443 HTTP/1.1\r\n\r\n"), 'B');
    RELAY_CHECK_EQ(fixture.chooser->openConnections(1), 3u);
    RELAY_CHECK_EQ(fixture.chooser->rememberedSites(), 4u);
    // A client that speaks no HTTP is spread as a connection is: to C, the least busy.
    RELAY_CHECK_EQ(nameFor("SSH-2.0-x\r\n"), 'C');
}

// Connection by connection: each new one on the instance with the fewest open connections,
// counted over every line that shares the chooser, whatever its site; no request is read.
void connectionsSpread() {
    BalancedFixture fixture(relay::Spread::ByConnection);
    // Another line, of one instance, sends two connections to A.
    relay::LineCounters oneCounters;
    relay::Line one(fixture.pool, oneCounters, fixture.total, {}, fixture.chooser);
    relay::Target toA;
    toA.host = "127.0.0.1";
    toA.port = fixture.origins[0].port();
    toA.instance = 1;
    one.setTarget(toA);
    one.open(0);
    tcp::socket viaOne[2] = {connectTo(fixture.client, one.localPort()),
                             connectTo(fixture.client, one.localPort())};
    for (tcp::socket& socket : viaOne) {
        RELAY_CHECK_EQ(readName(socket), 'A');
    }
    RELAY_CHECK_EQ(fixture.chooser->openConnections(1), 2u);

    std::vector<tcp::socket> open;
    std::string names;
    for (int i = 0; i < 4; ++i) {
        open.push_back(fixture.connect());
        names += readName(open.back());  // answered before the client has said anything
    }
    RELAY_CHECK_EQ(names, std::string("BCBC"));
    open[0].close();
    RELAY_CHECK(eventually([&] { return fixture.chooser->openConnections(2) == 1; }));
    viaOne[0].close();
    viaOne[1].close();
    RELAY_CHECK(eventually([&] { return fixture.chooser->openConnections(1) == 0; }));
    open.push_back(fixture.connect());
    RELAY_CHECK_EQ(readName(open.back()), 'A');
    open.push_back(fixture.connect());
    RELAY_CHECK_EQ(readName(open.back()), 'A');
    open.push_back(fixture.connect());
    RELAY_CHECK_EQ(readName(open.back()), 'B');
}

// A client that says nothing within the wait (here none at all) is spread by open
// connections; what it sends afterwards, a request cut short included, passes unchanged and
// leaves no site remembered.
void waitRunsOut() {
    relay::LineOptions noWait;
    noWait.firstRequestWait = 0ms;
    BalancedFixture fixture(relay::Spread::BySite, noWait);
    tcp::socket silent = fixture.connect();
    RELAY_CHECK_EQ(readName(silent), 'A');
    tcp::socket cut = fixture.connect();
    send(cut, "CONNECT www.a.te");
    RELAY_CHECK_EQ(readName(cut), 'B');
    const std::string rest = "st:443 HTTP/1.1\r\n\r\n";
    send(cut, rest);
    std::vector<char> back(16 + rest.size());
    asio::read(cut, asio::buffer(back));
    RELAY_CHECK_EQ(asText(back), "CONNECT www.a.te" + rest);
    RELAY_CHECK_EQ(fixture.chooser->rememberedSites(), 0u);
    silent.close();
    cut.close();
    fixture.waitForIdle();
}

}  // namespace

int main(int argc, char** argv) {
    return support::runCase(argv[0],
                            {{"balanced_first_request_unchanged", firstRequestPassesUnchanged},
                             {"balanced_sites_stay", sitesStayOnTheirInstance},
                             {"balanced_connections_spread", connectionsSpread},
                             {"balanced_wait_runs_out", waitRunsOut}},
                            argc, argv);
}
