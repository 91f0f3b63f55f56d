// The password of a line shared on the local network, from the outside: a line listening on
// every interface with credentials set, clients from 127.0.0.1 (this computer) and from
// 127.0.0.2 (which the line takes for another device, since it is none of this machine's
// interface addresses given to it), and a test proxy behind the line that notes the heads it
// is sent. Run as `relay_line_auth_test CASE`; each case is one CTest test.
#include <asio/read.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "relay/IoPool.h"
#include "relay/Line.h"
#include "relay/LineCredentials.h"
#include "relay/ProxyAuthorization.h"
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

// "user:secret" in base64.
constexpr const char* kGoodBasic = "dXNlcjpzZWNyZXQ=";
// "user:wrong".
constexpr const char* kWrongBasic = "dXNlcjp3cm9uZw==";

std::string socks5Credentials(const std::string& user, const std::string& password) {
    return bytes({1, static_cast<int>(user.size())}) + user +
           bytes({static_cast<int>(password.size())}) + password;
}

const std::string kSocks5Request = bytes({5, 1, 0, 3, 6}) + "a.test" + bytes({0, 80});
const std::string kSocks5Granted = bytes({5, 0, 0, 1, 0, 0, 0, 0, 0, 0});
const std::string kSocks4aRequest =
    bytes({4, 1, 0, 80, 0, 0, 0, 1}) + std::string("u") + '\0' + "a.test" + '\0';

// The heads of the requests the proxy was sent.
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

// An HTTP proxy that notes the head of the first request, answers 200 and then echoes every
// byte after that head, so that the client sees what reached the proxy.
LoopbackOrigin::Serve recordingProxy(std::shared_ptr<Heads> heads) {
    return [heads](tcp::socket& socket) {
        std::string all;
        asio::error_code ec;
        const std::size_t size =
            asio::read_until(socket, asio::dynamic_buffer(all), "\r\n\r\n", ec);
        if (ec) {
            return;
        }
        heads->add(all.substr(0, size));
        asio::write(socket, asio::buffer(std::string("HTTP/1.1 200 OK\r\n\r\n")));
        if (all.size() > size) {
            asio::write(socket, asio::buffer(all.substr(size)));
        }
        LoopbackOrigin::echo(socket);
    };
}

struct AuthFixture {
    explicit AuthFixture(relay::Spread spread = relay::Spread::One)
        : proxy(recordingProxy(heads)), line(pool, counters, total, options()) {
        credentials->set("user", "secret");
        relay::Target target;
        target.host = "127.0.0.1";
        target.port = proxy.port();
        target.instance = 1;
        if (spread == relay::Spread::One) {
            line.setTarget(target);
        } else {
            line.serveAll({target}, spread);
        }
        // No interface addresses of its own: only 127.0.0.1 is this computer.
        line.open(0, relay::ListenScope::AnyIPv4, {});
    }
    relay::LineOptions options() {
        relay::LineOptions result;
        result.credentials = credentials;
        result.clock = [this] { return now; };
        return result;
    }
    // A client from `from` (127.0.0.1: this computer; 127.0.0.2: another device).
    tcp::socket connectFrom(const char* from) {
        tcp::socket socket(client);
        socket.open(tcp::v4());
        socket.bind({asio::ip::make_address_v4(from), 0});
        socket.connect({asio::ip::address_v4::loopback(), line.localPort()});
        return socket;
    }
    void waitForIdle() {
        RELAY_CHECK(eventually([&] { return line.connectionCount() == 0; }));
    }

    std::shared_ptr<relay::LineCredentials> credentials =
        std::make_shared<relay::LineCredentials>();
    relay::AcceptFailures::Clock::time_point now{};
    std::shared_ptr<Heads> heads = std::make_shared<Heads>();
    LoopbackOrigin proxy;
    relay::IoPool pool{2};
    relay::LineCounters counters;
    std::atomic<std::uint64_t> total{0};
    relay::Line line;
    asio::io_context client;
};

std::string readAll(tcp::socket& socket) {
    const std::vector<char> all = readToEnd(socket);
    return {all.begin(), all.end()};
}

// What a client of each protocol gets with and without the line's credentials, from another
// device and from this computer: the full answer it reads until the line closes (after
// ending its own sending), and whether the proxy was asked.
void clientsAuthenticate() {
    struct Case {
        const char* name;
        const char* from;
        std::string sent;
        std::string answer;
        bool proxyAsked;
    };
    const std::string get = "GET http://a.test/ HTTP/1.1\r\nHost: a.test\r\n";
    const std::string refusal = relay::ProxyAuthorization::refusal();
    const Case cases[] = {
        {"HTTP without credentials", "127.0.0.2", get + "\r\n", refusal, false},
        {"HTTP with a wrong password", "127.0.0.2",
         get + "Proxy-Authorization: Basic " + kWrongBasic + "\r\n\r\n", refusal, false},
        {"HTTP with another scheme", "127.0.0.2",
         get + "Proxy-Authorization: Bearer " + kGoodBasic + "\r\n\r\n", refusal, false},
        {"HTTP that never ends its head", "127.0.0.2", get, refusal, false},
        {"HTTP from this computer needs none", "127.0.0.1", get + "\r\n", "HTTP/1.1 200 OK\r\n\r\n",
         true},
        {"SOCKS5 with the credentials", "127.0.0.2",
         bytes({5, 2, 0, 2}) + socks5Credentials("user", "secret") + kSocks5Request,
         bytes({5, 2, 1, 0}) + kSocks5Granted, true},
        {"SOCKS5 with a wrong password", "127.0.0.2",
         bytes({5, 1, 2}) + socks5Credentials("user", "secreT") + kSocks5Request,
         bytes({5, 2, 1, 1}), false},
        {"SOCKS5 with a wrong user name", "127.0.0.2",
         bytes({5, 1, 2}) + socks5Credentials("usr", "secret") + kSocks5Request,
         bytes({5, 2, 1, 1}), false},
        {"SOCKS5 offering no credentials", "127.0.0.2", bytes({5, 1, 0}) + kSocks5Request,
         bytes({5, 0xff}), false},
        {"SOCKS4a is refused", "127.0.0.2", kSocks4aRequest, bytes({0, 91, 0, 0, 0, 0, 0, 0}),
         false},
        {"SOCKS5 from this computer needs none", "127.0.0.1", bytes({5, 1, 0}) + kSocks5Request,
         bytes({5, 0}) + kSocks5Granted, true},
        {"SOCKS4a from this computer passes", "127.0.0.1", kSocks4aRequest,
         bytes({0, 90, 0, 0, 0, 0, 0, 0}), true},
    };
    for (const Case& c : cases) {
        AuthFixture fixture;
        tcp::socket socket = fixture.connectFrom(c.from);
        asio::write(socket, asio::buffer(c.sent));
        socket.shutdown(tcp::socket::shutdown_send);
        const std::string got = readAll(socket);
        if (got != c.answer) {
            throw CheckFailure(__FILE__, __LINE__, c.name, "another answer: " + got);
        }
        if (fixture.heads->taken().empty() == c.proxyAsked) {
            throw CheckFailure(__FILE__, __LINE__, c.name, "the proxy asked or not as expected");
        }
        fixture.waitForIdle();
    }
}

// With the right credentials, the first request reaches the proxy with its
// Proxy-Authorization line taken out and every other byte as it was (the body after its head
// too); a later request of the same connection passes unread, its header and all. The same
// holds on a line that reads the first request for its site.
void credentialsRemoved() {
    for (const relay::Spread spread : {relay::Spread::One, relay::Spread::BySite}) {
        AuthFixture fixture(spread);
        tcp::socket socket = fixture.connectFrom("127.0.0.2");
        const std::string head = "POST http://a.test/form HTTP/1.1\r\nHost: a.test\r\n";
        const std::string rest = "X-Kept: 1\r\nContent-Length: 4\r\n\r\n";
        const std::string later =
            "GET http://a.test/2 HTTP/1.1\r\nHost: a.test\r\n"
            "Proxy-Authorization: Basic abc\r\n\r\n";
        asio::write(socket, asio::buffer(head + "proxy-authorization:  basic " + kGoodBasic +
                                         "\r\n" + rest + "body" + later));
        const std::string answer = "HTTP/1.1 200 OK\r\n\r\n";
        std::string got(answer.size() + 4 + later.size(), '\0');
        asio::read(socket, asio::buffer(got));
        RELAY_CHECK_EQ(got, answer + "body" + later);
        RELAY_CHECK(fixture.heads->taken() == std::vector<std::string>{head + rest});
        socket.close();
        fixture.waitForIdle();
    }
}

// Wrong input is noted once a minute per address, whatever its fault, and the line tells
// whoever waits for the notes only when the first one arrives.
void faultsNotedOncePerMinute() {
    AuthFixture fixture;
    const auto refusedFrom = [&](const char* from, const std::string& sent) {
        tcp::socket socket = fixture.connectFrom(from);
        asio::write(socket, asio::buffer(sent));
        (void)readAll(socket);
        fixture.waitForIdle();
    };
    const std::string noCredentials = "GET http://a.test/ HTTP/1.1\r\nHost: a.test\r\n\r\n";
    refusedFrom("127.0.0.2", noCredentials);
    refusedFrom("127.0.0.2", kSocks4aRequest);
    refusedFrom("127.0.0.1", bytes({5, 1, 0, 9, 1, 0, 1, 1, 2, 3, 4, 0, 80}));
    std::vector<relay::InputFaults::Note> notes = fixture.line.takeInputFaults();
    RELAY_CHECK_EQ(notes.size(), 2u);
    RELAY_CHECK_EQ(notes[0].address, std::string("127.0.0.2"));
    RELAY_CHECK(notes[0].fault == relay::InputFault::WrongPassword);
    RELAY_CHECK_EQ(notes[1].address, std::string("127.0.0.1"));
    RELAY_CHECK(notes[1].fault == relay::InputFault::MalformedSocks);
    fixture.now += std::chrono::seconds(61);
    refusedFrom("127.0.0.2", kSocks4aRequest);
    notes = fixture.line.takeInputFaults();
    RELAY_CHECK_EQ(notes.size(), 1u);
    RELAY_CHECK(notes[0].fault == relay::InputFault::PasswordUnsupported);
}

// The header's reader: where the head ends, which credentials it gives, and the request
// without them.
void readsProxyAuthorization() {
    using relay::ProxyAuthorization;
    struct Case {
        const char* name;
        std::string head;
        bool complete;
        bool credentials;
        std::string user;
        std::string password;
        std::string without;
    };
    const Case cases[] = {
        {"basic", "GET / HTTP/1.1\r\nProxy-Authorization: Basic dXNlcjpzZWNyZXQ=\r\nA: b\r\n\r\n",
         true, true, "user", "secret", "GET / HTTP/1.1\r\nA: b\r\n\r\n"},
        {"password with a colon, bare newlines",
         "GET / HTTP/1.1\nproxy-AUTHORIZATION: BASIC "
         "dTpwOnE=\n\n",
         true, true, "u", "p:q", "GET / HTTP/1.1\n\n"},
        {"two headers: the first counts, both go",
         "GET / HTTP/1.1\r\nProxy-Authorization: Basic dTpw\r\nProxy-Authorization: Basic "
         "dXNlcjpzZWNyZXQ=\r\n\r\n",
         true, true, "u", "p", "GET / HTTP/1.1\r\n\r\n"},
        {"no colon in the decoded text",
         "GET / HTTP/1.1\r\nProxy-Authorization: Basic dXNlcg==\r\n"
         "\r\n",
         true, false, "", "", "GET / HTTP/1.1\r\n\r\n"},
        {"not base64", "GET / HTTP/1.1\r\nProxy-Authorization: Basic dX*l\r\n\r\n", true, false, "",
         "", "GET / HTTP/1.1\r\n\r\n"},
        {"no header", "GET / HTTP/1.1\r\nHost: a\r\n\r\n", true, false, "", "",
         "GET / HTTP/1.1\r\nHost: a\r\n\r\n"},
        {"a header named alike stays", "GET / HTTP/1.1\r\nProxy-Authorization-X: 1\r\n\r\n", true,
         false, "", "", "GET / HTTP/1.1\r\nProxy-Authorization-X: 1\r\n\r\n"},
        {"head not ended", "GET / HTTP/1.1\r\nProxy-Authorization: Basic dTpw\r\n", false, true,
         "u", "p", ""},
    };
    for (const Case& c : cases) {
        const ProxyAuthorization::Reading reading = ProxyAuthorization::read(c.head);
        const bool complete = reading.status == ProxyAuthorization::Status::Read;
        if (complete != c.complete || reading.credentials.has_value() != c.credentials ||
            (c.credentials && (reading.credentials->user != c.user ||
                               reading.credentials->password != c.password))) {
            throw CheckFailure(__FILE__, __LINE__, c.name, "another reading");
        }
        if (complete && (reading.headEnd != c.head.size() ||
                         ProxyAuthorization::withoutCredentials(c.head, reading) != c.without)) {
            throw CheckFailure(__FILE__, __LINE__, c.name, "another request without them");
        }
    }
}

// Which credentials a line accepts: an empty user name takes any; no password asks nothing.
void credentialsCompared() {
    relay::LineCredentials credentials;
    RELAY_CHECK(credentials.expected() == nullptr);
    credentials.set("user", "secret");
    const auto expected = credentials.expected();
    RELAY_CHECK(expected->accepts("user", "secret"));
    RELAY_CHECK(!expected->accepts("user", "secre"));
    RELAY_CHECK(!expected->accepts("user", "secret2"));
    RELAY_CHECK(!expected->accepts("User", "secret"));
    RELAY_CHECK(!expected->accepts("", "secret"));
    credentials.set("", "secret");
    RELAY_CHECK(credentials.expected()->accepts("anyone", "secret"));
    RELAY_CHECK(!credentials.expected()->accepts("anyone", ""));
    credentials.set("user", "");
    RELAY_CHECK(credentials.expected() == nullptr);
    // A connection keeps what it read when it started.
    RELAY_CHECK(expected->accepts("user", "secret"));
}

}  // namespace

int main(int argc, char** argv) {
    return support::runCase(argv[0],
                            {{"auth_clients_authenticate", clientsAuthenticate},
                             {"auth_credentials_removed", credentialsRemoved},
                             {"auth_faults_once_per_minute", faultsNotedOncePerMinute},
                             {"auth_reads_proxy_authorization", readsProxyAuthorization},
                             {"auth_credentials_compared", credentialsCompared}},
                            argc, argv);
}
