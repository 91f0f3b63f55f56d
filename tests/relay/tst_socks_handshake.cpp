// What a SOCKS client's bytes say, step by step, and what the line answers it. Run as
// `relay_socks_handshake_test CASE`; each case is one CTest test.
#include <string>
#include <string_view>

#include "relay/SocksHandshake.h"
#include "relay/SocksReply.h"
#include "relay/TestPeers.h"
#include "support/CaseRunner.h"

namespace {

using relay::SocksHandshake;
using relay::SocksReply;
using Status = SocksHandshake::Status;
using Method = SocksHandshake::Method;
using Type = SocksHandshake::AddressType;

// Appending one char at a time keeps zero bytes, which a text literal turned into a std::string
// would stop at. The cast lets a value above 127 be written plainly: 0xff becomes the char with
// all eight bits set, whether char is signed or not.
std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values) {
        text.push_back(static_cast<char>(value));
    }
    return text;
}

// Serves the failure message of readsGreetingsAndRequests alone. The switch has no default, so a
// compiler can warn when a new status is not named here; the return after it covers a value
// outside the enumerators.
const char* statusName(Status status) {
    switch (status) {
        case Status::Incomplete:
            return "incomplete";
        case Status::Request:
            return "request";
        case Status::Malformed:
            return "malformed";
    }
    return "?";
}

// A SOCKS5 greeting offering no authentication, and one offering user and password too.
const std::string kGreetNone = bytes({5, 1, 0});
const std::string kGreetBoth = bytes({5, 2, 0, 2});
// With user and password as the sole offer, the reader has to choose it even where the line asks
// for no password.
const std::string kGreetPassword = bytes({5, 1, 2});
// CONNECT to 192.0.2.7:443 and to the name "Example.com":80.
const std::string kConnectV4 = bytes({5, 1, 0, 1, 192, 0, 2, 7, 1, 187});
// The 11 is the length of the name and has to change with it. The capital E is deliberate: the
// reading is expected to give "example.com".
const std::string kConnectName = bytes({5, 1, 0, 3, 11}) + "Example.com" + bytes({0, 80});
// Sixteen address bytes follow the type 4, then the port with its high byte first: 0, 22 is 22.
const std::string kConnectV6 =
    bytes({5, 1, 0, 4, 0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 22});
// This exchange has a version byte of its own, 1 and not 5. Each text follows its length, which
// makes 1 + 1 + 4 + 1 + 6 = 13 bytes.
const std::string kCredentials = bytes({1, 4}) + "user" + bytes({6}) + "secret";

// Each row hands the reader all its bytes in one call and lists what the reading must hold. What
// was not reached is expected at its empty value: command 0, no host, port 0.
void readsGreetingsAndRequests() {
    struct Case {
        const char* name;
        std::string bytes;
        bool credentialsWanted;
        Status status;
        // Checked just for version 5 once the greeting has been read whole. In the SOCKS4 rows and
        // those with a cut greeting it is a filler.
        Method method;
        int command;
        // Checked just in rows that expect a request; elsewhere IPv4 is a filler.
        Type type;
        std::string host;
        int port;
        std::string user;
        std::string password;
    };
    const Case cases[] = {
        // SOCKS5 requests, one address type each; a name stays a name.
        {"socks5 to an IPv4 address", kGreetNone + kConnectV4, false, Status::Request,
         Method::NoAuthentication, 1, Type::IPv4, "192.0.2.7", 443, "", ""},
        {"socks5 to a name, in lowercase", kGreetNone + kConnectName, false, Status::Request,
         Method::NoAuthentication, 1, Type::Name, "example.com", 80, "", ""},
        {"socks5 to an IPv6 address", kGreetNone + kConnectV6, false, Status::Request,
         Method::NoAuthentication, 1, Type::IPv6, "2001:db8::1", 22, "", ""},
        {"socks5 UDP ASSOCIATE is read, for the line to refuse",
         kGreetNone + bytes({5, 3, 0, 1, 0, 0, 0, 0, 0, 0}), false, Status::Request,
         Method::NoAuthentication, 3, Type::IPv4, "0.0.0.0", 0, "", ""},
        {"socks5 BIND", kGreetNone + bytes({5, 2, 0, 1, 10, 0, 0, 1, 0, 21}), false,
         Status::Request, Method::NoAuthentication, 2, Type::IPv4, "10.0.0.1", 21, "", ""},
        // Methods: no authentication preferred unless a password is asked for.
        {"both offered, no password asked", kGreetBoth + kConnectV4, false, Status::Request,
         Method::NoAuthentication, 1, Type::IPv4, "192.0.2.7", 443, "", ""},
        {"both offered, password asked", kGreetBoth + kCredentials + kConnectV4, true,
         Status::Request, Method::UserPassword, 1, Type::IPv4, "192.0.2.7", 443, "user", "secret"},
        {"only a password offered, none asked", kGreetPassword + kCredentials + kConnectV4, false,
         Status::Request, Method::UserPassword, 1, Type::IPv4, "192.0.2.7", 443, "user", "secret"},
        {"no password offered, one asked", kGreetNone + kConnectV4, true, Status::Incomplete,
         Method::NoneAcceptable, 0, Type::IPv4, "", 0, "", ""},
        {"no methods at all", bytes({5, 0}), false, Status::Incomplete, Method::NoneAcceptable, 0,
         Type::IPv4, "", 0, "", ""},
        {"empty user and password", kGreetPassword + bytes({1, 0, 0}) + kConnectV4, true,
         Status::Request, Method::UserPassword, 1, Type::IPv4, "192.0.2.7", 443, "", ""},
        // SOCKS4 and 4a: an address passed as an address, a name as a name.
        {"socks4 to an address", bytes({4, 1, 0, 80, 192, 0, 2, 7}) + "someone" + bytes({0}), false,
         Status::Request, Method::NoneAcceptable, 1, Type::IPv4, "192.0.2.7", 80, "", ""},
        {"socks4a to a name", bytes({4, 1, 1, 187, 0, 0, 0, 1, 0}) + "www.a.test" + bytes({0}),
         false, Status::Request, Method::NoneAcceptable, 1, Type::Name, "www.a.test", 443, "", ""},
        {"socks4 BIND", bytes({4, 2, 0, 21, 10, 0, 0, 1, 0}), false, Status::Request,
         Method::NoneAcceptable, 2, Type::IPv4, "10.0.0.1", 21, "", ""},
        // Cut short: more is needed.
        {"nothing yet", "", false, Status::Incomplete, Method::NoneAcceptable, 0, Type::IPv4, "", 0,
         "", ""},
        {"socks5 greeting cut", bytes({5, 2, 0}), false, Status::Incomplete, Method::NoneAcceptable,
         0, Type::IPv4, "", 0, "", ""},
        {"socks5 request cut in its name", kGreetNone + kConnectName.substr(0, 9), false,
         Status::Incomplete, Method::NoAuthentication, 0, Type::IPv4, "", 0, "", ""},
        {"socks5 request cut in its port", kGreetNone + kConnectV4.substr(0, 9), false,
         Status::Incomplete, Method::NoAuthentication, 0, Type::IPv4, "", 0, "", ""},
        {"credentials cut in the password", kGreetPassword + kCredentials.substr(0, 9), true,
         Status::Incomplete, Method::UserPassword, 0, Type::IPv4, "", 0, "", ""},
        {"socks4 without the end of its user", bytes({4, 1, 0, 80, 192, 0, 2, 7}) + "some", false,
         Status::Incomplete, Method::NoneAcceptable, 0, Type::IPv4, "", 0, "", ""},
        {"socks4a without the end of its name", bytes({4, 1, 0, 80, 0, 0, 0, 9, 0}) + "a.te", false,
         Status::Incomplete, Method::NoneAcceptable, 0, Type::IPv4, "", 0, "", ""},
        // Broken: the version, the address type, a name that is no name, an endless field.
        {"socks5 request of another version", kGreetNone + bytes({4, 1, 0, 1, 1, 2, 3, 4, 0, 80}),
         false, Status::Malformed, Method::NoAuthentication, 0, Type::IPv4, "", 0, "", ""},
        {"unknown address type", kGreetNone + bytes({5, 1, 0, 9, 1, 2, 3, 4, 0, 80}), false,
         Status::Malformed, Method::NoAuthentication, 0, Type::IPv4, "", 0, "", ""},
        {"empty name", kGreetNone + bytes({5, 1, 0, 3, 0, 0, 80}), false, Status::Malformed,
         Method::NoAuthentication, 0, Type::IPv4, "", 0, "", ""},
        {"a name that would break the proxy request",
         kGreetNone + bytes({5, 1, 0, 3, 9}) + "a.test\r\nX" + bytes({0, 80}), false,
         Status::Malformed, Method::NoAuthentication, 0, Type::IPv4, "", 0, "", ""},
        {"credentials of another version", kGreetPassword + bytes({5, 1, 'u', 1, 'p'}), true,
         Status::Malformed, Method::UserPassword, 0, Type::IPv4, "", 0, "", ""},
        {"socks4 user without end", bytes({4, 1, 0, 80, 1, 2, 3, 4}) + std::string(300, 'u'), false,
         Status::Malformed, Method::NoneAcceptable, 0, Type::IPv4, "", 0, "", ""},
        {"socks4a name with a space", bytes({4, 1, 0, 80, 0, 0, 0, 1, 0}) + "a b" + bytes({0}),
         false, Status::Malformed, Method::NoneAcceptable, 0, Type::IPv4, "", 0, "", ""},
        {"unknown version", bytes({6, 1, 0}), false, Status::Malformed, Method::NoneAcceptable, 0,
         Type::IPv4, "", 0, "", ""},
    };
    for (const Case& c : cases) {
        const SocksHandshake::Reading r = SocksHandshake::read(c.bytes, c.credentialsWanted);
        // Host, port, user and password are compared whatever the status, so a half-read step must
        // not show: credentials cut in the password expect an empty user too, although "user" had
        // arrived whole. For a request, requestEnd must be the full input: kGreetNone + kConnectV4
        // is 3 + 10 bytes, so 13.
        const bool asExpected = r.status == c.status &&
                                (r.version != 5 || r.greetingEnd == 0 || r.method == c.method) &&
                                r.command == c.command && r.host == c.host && r.port == c.port &&
                                r.user == c.user && r.password == c.password &&
                                (r.status != Status::Request || r.addressType == c.type) &&
                                (r.status != Status::Request || r.requestEnd == c.bytes.size());
        // The first row that differs ends the case. The text leaves out method, address type,
        // credentials and requestEnd, so when it looks right, one of those differs.
        if (!asExpected) {
            throw relaytest::CheckFailure(__FILE__, __LINE__, c.name,
                                          std::string("read ") + statusName(r.status) + " \"" +
                                              r.host + "\":" + std::to_string(r.port) + " cmd " +
                                              std::to_string(r.command));
        }
    }
}

// Every prefix of a handshake reads each step the whole has read, no sooner than its bytes
// are there and never otherwise: an answer sent after a part stays right for the whole.
void prefixesNeverMisread() {
    struct Case {
        std::string bytes;
        bool credentialsWanted;
    };
    // The first input goes on after its request, as a client may that sends without waiting: the
    // handshake ends at 3 + 18 = 21, and 16 more bytes follow. Lengths 0 to 20 must read as
    // Incomplete and 21 to 37 as the same request. The second ends its greeting at 4, its
    // credentials at 17 and its request at 39.
    const Case cases[] = {
        {kGreetNone + kConnectName + "GET / HTTP/1.1\r\n", false},
        {kGreetBoth + kCredentials + kConnectV6, true},
        {bytes({4, 1, 1, 187, 0, 0, 0, 1}) + "id" + bytes({0}) + "a.test" + bytes({0}), false},
    };
    for (const Case& c : cases) {
        const SocksHandshake::Reading whole = SocksHandshake::read(c.bytes, c.credentialsWanted);
        // The whole is the measure for its prefixes, so it has to be a full request first.
        RELAY_CHECK(whole.status == Status::Request);
        // Both ends count: size 0 is a client that has sent nothing yet, and the last size is the
        // whole input again.
        for (std::size_t size = 0; size <= c.bytes.size(); ++size) {
            const SocksHandshake::Reading part = SocksHandshake::read(
                std::string_view(c.bytes).substr(0, size), c.credentialsWanted);
            // Bytes may arrive in pieces of any size, so a valid handshake that is merely cut must
            // never look broken, or a slow client would be turned away.
            RELAY_CHECK(part.status != Status::Malformed);
            // An end of 0 means the step is not complete yet. Once set, it must already be the
            // final offset, since the caller may answer the greeting before the rest arrives.
            RELAY_CHECK(part.greetingEnd == 0 || part.greetingEnd == whole.greetingEnd);
            RELAY_CHECK(part.greetingEnd == 0 || part.method == whole.method);
            RELAY_CHECK(part.credentialsEnd == 0 || part.credentialsEnd == whole.credentialsEnd);
            // Comparing the two truths checks both directions: no request before its last byte,
            // and none held back once that byte is there.
            RELAY_CHECK_EQ(part.status == Status::Request, size >= whole.requestEnd);
            if (part.status == Status::Request) {
                RELAY_CHECK_EQ(part.host, whole.host);
                RELAY_CHECK_EQ(part.requestEnd, whole.requestEnd);
            }
        }
    }
}

// Covers the way back to the client and the way on to the proxy: the reply bytes per SOCKS
// version, the CONNECT head made from a reading, and the proxy's answer turned into a reply code.
void repliesAndTheProxyRequest() {
    using Code = SocksReply::Code;
    RELAY_CHECK(SocksReply::toRequest(5, Code::Succeeded) == bytes({5, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    RELAY_CHECK(SocksReply::toRequest(5, Code::CommandNotSupported) ==
                bytes({5, 7, 0, 1, 0, 0, 0, 0, 0, 0}));
    RELAY_CHECK(SocksReply::toRequest(4, Code::Succeeded) == bytes({0, 90, 0, 0, 0, 0, 0, 0}));
    // Version 5 passes the code on in its second byte, while version 4 answers a refusal with 91,
    // here for an unreachable host.
    RELAY_CHECK(SocksReply::toRequest(4, Code::HostUnreachable) ==
                bytes({0, 91, 0, 0, 0, 0, 0, 0}));
    RELAY_CHECK(SocksReply::toGreeting(Method::NoneAcceptable) == bytes({5, 0xff}));
    // The reply starts with the credentials exchange's version 1, and a status other than 0 means
    // refused.
    RELAY_CHECK(SocksReply::toCredentials(false) == bytes({1, 1}));

    // Goes through the real reader, so the handshake given must be complete and the head shows
    // what reading did to it, such as the lowercase name.
    const auto request = [](const std::string& handshake) {
        return SocksReply::connectRequest(SocksHandshake::read(handshake, false));
    };
    RELAY_CHECK_EQ(request(kGreetNone + kConnectName),
                   std::string("CONNECT example.com:80 HTTP/1.1\r\nHost: example.com:80\r\n\r\n"));
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    RELAY_CHECK_EQ(
        request(kGreetNone + kConnectV6),
        std::string("CONNECT [2001:db8::1]:22 HTTP/1.1\r\nHost: [2001:db8::1]:22\r\n\r\n"));

    struct Case {
        const char* head;
        Code code;
    };
    // 403, 502 and 504 have codes of their own; 503 and 407 fall to GeneralFailure. So does an
    // answer that is not HTTP, and "2x0", which shows that a leading 2 alone is no success.
    const Case answers[] = {
        {"HTTP/1.1 200 Connection established\r\n\r\n", Code::Succeeded},
        {"HTTP/1.0 200 OK\r\n\r\n", Code::Succeeded},
        {"HTTP/1.1 403 Forbidden\r\n\r\n", Code::NotAllowed},
        {"HTTP/1.1 502 Bad Gateway\r\n\r\n", Code::ConnectionRefused},
        {"HTTP/1.1 504 Gateway Timeout\r\n\r\n", Code::HostUnreachable},
        {"HTTP/1.1 503 Service Unavailable\r\n\r\n", Code::GeneralFailure},
        {"HTTP/1.1 407 Proxy Authentication Required\r\n\r\n", Code::GeneralFailure},
        {"SSH-2.0-x\r\n\r\n", Code::GeneralFailure},
        {"HTTP/1.1 2x0 OK\r\n\r\n", Code::GeneralFailure},
    };
    for (const Case& c : answers) {
        if (SocksReply::forAnswer(c.head) != c.code) {
            throw relaytest::CheckFailure(__FILE__, __LINE__, c.head, "wrong code");
        }
    }
    // The offset is just past the blank line: 15 characters of status line plus 4 for two CRLFs is
    // 19, or plus 2 for bare newlines 17. What follows is no part of the head.
    RELAY_CHECK_EQ(SocksReply::answerHeadEnd("HTTP/1.1 200 OK\r\n\r\nbody"), std::size_t{19});
    RELAY_CHECK_EQ(SocksReply::answerHeadEnd("HTTP/1.1 200 OK\n\nbody"), std::size_t{17});
    // With a single line end the head is still open, and 0 says so; no finished head can end at 0.
    RELAY_CHECK_EQ(SocksReply::answerHeadEnd("HTTP/1.1 200 OK\r\n"), std::size_t{0});
}

}  // namespace

// These names are the values CASE takes, so renaming one means changing the CTest entry that runs
// it.
int main(int argc, char** argv) {
    return support::runCase(argv[0],
                            {{"socks_reads_the_handshake", readsGreetingsAndRequests},
                             {"socks_prefixes", prefixesNeverMisread},
                             {"socks_replies", repliesAndTheProxyRequest}},
                            argc, argv);
}
