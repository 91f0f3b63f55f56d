// What a client's first bytes say of its website, and the site of a host by the Public Suffix
// List. Run as `relay_first_request_test CASE`; each case is one CTest test.
#include <string>

#include "relay/FirstRequest.h"
#include "relay/SiteOfHost.h"
#include "relay/TestPeers.h"
#include "support/CaseRunner.h"

namespace {

using relay::FirstRequest;
using Status = FirstRequest::Status;

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new status; the final return serves values outside the enumeration.
const char* statusName(Status status) {
    switch (status) {
        case Status::Incomplete:
            return "incomplete";
        case Status::Found:
            return "found";
        case Status::NoHost:
            return "no host";
    }
    return "?";
}

// Reads each row's bytes in one call and compares both status and host; the first row that differs
// ends the test. Rows other than Found expect an empty host, so a partial host handed out beside
// Incomplete or NoHost fails too.
void readsTheHost() {
    struct Case {
        const char* name;
        // A std::string and not a C string, because rows may hold zero bytes: the TLS row gives
        // its length, 6, since a plain literal would end at the zero after four bytes. The row
        // beyond ASCII splits its literal because a hex escape takes in every hex digit that
        // follows, and the "c" of "cher" is one.
        std::string bytes;
        Status status;
        // The expected form is lower case, without user, port, brackets or final dot:
        // "[2001:DB8::1]:443" becomes "2001:db8::1".
        std::string host;
    };
    // Incomplete means that later bytes could still name a host, NoHost that none can. "GET /"
    // with only an Accept header is Incomplete, and the blank line that ends the headers turns it
    // into NoHost. "CONN" may still become a method, while 40 letters without a space are already
    // too many. A host in the request line wins over the Host header, so the POST row gives a.test
    // and not b.test, and needs no header to be complete.
    const Case cases[] = {
        // The host named, whatever follows.
        {"CONNECT, its line alone", "CONNECT www.Example.com:443 HTTP/1.1\r\n", Status::Found,
         "www.example.com"},
        {"CONNECT to an IPv6 literal", "CONNECT [2001:DB8::1]:443 HTTP/1.1\r\nHost: x\r\n\r\n",
         Status::Found, "2001:db8::1"},
        {"CONNECT to an IPv4 literal", "CONNECT 192.0.2.7:8443 HTTP/1.1\r\n\r\n", Status::Found,
         "192.0.2.7"},
        {"CONNECT with a final dot", "CONNECT example.com.:443 HTTP/1.1\r\n", Status::Found,
         "example.com"},
        {"absolute URI with user and port",
         "GET http://user:pw@news.BBC.co.uk:8080/a?b=c HTTP/1.1\r\n", Status::Found,
         "news.bbc.co.uk"},
        {"absolute URI before its Host header",
         "POST https://a.test/x HTTP/1.1\r\nHost: b.test\r\n\r\nbody", Status::Found, "a.test"},
        {"absolute URI without path", "GET http://a.test HTTP/1.0\r\n", Status::Found, "a.test"},
        {"Host header of an origin-form request",
         "GET / HTTP/1.1\r\nUser-Agent: x\r\nhOsT:  Example.ORG:80 \r\n\r\n", Status::Found,
         "example.org"},
        {"lines ended by LF alone", "GET / HTTP/1.0\nAccept: */*\nHost: a.test\n\n", Status::Found,
         "a.test"},
        {"punycode kept as it is", "CONNECT xn--bcher-kva.de:443 HTTP/1.1\r\n", Status::Found,
         "xn--bcher-kva.de"},
        // Cut short: more is needed.
        {"nothing yet", "", Status::Incomplete, ""},
        {"a method cut", "CONN", Status::Incomplete, ""},
        {"CONNECT cut in its host", "CONNECT www.exa", Status::Incomplete, ""},
        {"cut in its version", "CONNECT a.test:443 HTTP/1", Status::Incomplete, ""},
        {"cut before LF", "CONNECT a.test:443 HTTP/1.1\r", Status::Incomplete, ""},
        {"headers before Host", "GET / HTTP/1.1\r\nAccept: */*\r\n", Status::Incomplete, ""},
        {"Host header cut", "GET / HTTP/1.1\r\nHost: a.te", Status::Incomplete, ""},
        {"long headers before Host", "GET / HTTP/1.1\r\nCookie: " + std::string(9000, 'c') + "\r\n",
         Status::Incomplete, ""},
        // Not an HTTP proxy request, or one that names no usable host.
        {"TLS handshake", std::string("\x16\x03\x01\x02\x00\x01", 6), Status::NoHost, ""},
        {"SSH banner", "SSH-2.0-OpenSSH_9.2\r\n", Status::NoHost, ""},
        {"zero bytes", std::string(4, '\0'), Status::NoHost, ""},
        {"request without version", "GET /\r\n", Status::NoHost, ""},
        {"a space first", " GET / HTTP/1.1\r\n", Status::NoHost, ""},
        {"method too long", std::string(40, 'A'), Status::NoHost, ""},
        {"other protocol's version", "GET / RTSP/1.0\r\n", Status::NoHost, ""},
        {"no Host header", "GET / HTTP/1.1\r\nAccept: */*\r\n\r\n", Status::NoHost, ""},
        {"header without colon", "GET / HTTP/1.1\r\nbroken\r\nHost: a.test\r\n\r\n", Status::NoHost,
         ""},
        {"empty Host", "GET / HTTP/1.1\r\nHost: \r\n\r\n", Status::NoHost, ""},
        {"port not a number", "CONNECT a.test:44x3 HTTP/1.1\r\n", Status::NoHost, ""},
        {"IPv6 unclosed", "CONNECT [::1:443 HTTP/1.1\r\n", Status::NoHost, ""},
        {"no IPv6 address in brackets", "GET http://[a04.]/ HTTP/1.1\r\n", Status::NoHost, ""},
        {"host beyond ASCII",
         "CONNECT b\xc3\xbc"
         "cher.de:443 HTTP/1.1\r\n",
         Status::NoHost, ""},
        {"control character in the line", "GET /\x01 HTTP/1.1\r\n", Status::NoHost, ""},
    };
    for (const Case& c : cases) {
        const FirstRequest::Reading reading = FirstRequest::read(c.bytes);
        if (reading.status != c.status || reading.host != c.host) {
            // Thrown directly, not through RELAY_CHECK, so that the message names the row; the
            // source line is the same for every row.
            throw relaytest::CheckFailure(
                __FILE__, __LINE__, c.name,
                std::string("read ") + statusName(reading.status) + " \"" + reading.host + "\"");
        }
    }
}

// Every prefix of a request that names its host reads as incomplete until the host is there,
// and as that host from then on: reading more never changes what was found.
void prefixesNeverMisread() {
    // One request for each place a host can come from: the CONNECT target, the Host header and an
    // absolute URI.
    const std::string requests[] = {
        "CONNECT www.a.test:443 HTTP/1.1\r\nHost: www.a.test:443\r\n\r\n",
        "GET / HTTP/1.1\r\nAccept: */*\r\nHost: b.test\r\n\r\n",
        "GET http://c.test/ HTTP/1.1\r\n\r\n",
    };
    for (const std::string& request : requests) {
        const FirstRequest::Reading whole = FirstRequest::read(request);
        RELAY_CHECK(whole.status == Status::Found);
        bool found = false;
        // Runs from the empty prefix to the whole request, both included. Going by the rows of
        // readsTheHost, the CONNECT request should turn to Found at size 33, with the LF of its
        // first line; size 32 still ends in CR.
        for (std::size_t size = 0; size <= request.size(); ++size) {
            const FirstRequest::Reading part = FirstRequest::read(request.substr(0, size));
            if (found) {
                RELAY_CHECK(part.status == Status::Found);
            } else {
                // NoHost would be a final answer, and wrong here, since the bytes still to come do
                // name a host.
                RELAY_CHECK(part.status != Status::NoHost);
                found = part.status == Status::Found;
            }
            // Looked at after `found` is updated, so the very prefix that first gives a host is
            // compared too, not just the longer ones.
            if (found) {
                RELAY_CHECK_EQ(part.host, whole.host);
            }
        }
    }
}

// Expects the public suffix plus one label: under co.uk, news.bbc.co.uk gives bbc.co.uk. A host
// with no label before its suffix is its own site, and a final dot is dropped.
void siteOfHost() {
    struct Case {
        const char* host;
        const char* site;
    };
    const Case cases[] = {
        {"www.example.com", "example.com"},
        {"a.b.c.example.com", "example.com"},
        {"example.com", "example.com"},
        {"news.bbc.co.uk", "bbc.co.uk"},
        {"bbc.co.uk", "bbc.co.uk"},
        {"co.uk", "co.uk"},  // a public suffix is its own site
        {"com", "com"},
        {"localhost", "localhost"},
        {"example.com.", "example.com"},
        {"foo.blogspot.com", "foo.blogspot.com"},  // the list's private section counts
        {"127.0.0.1", "127.0.0.1"},
        {"192.0.2.7", "192.0.2.7"},
        {"10.1", "10.1"},
        {"::1", "::1"},
        {"2001:db8::1", "2001:db8::1"},
        {"::ffff:192.0.2.7", "::ffff:192.0.2.7"},
        {"www.xn--bcher-kva.de", "xn--bcher-kva.de"},  // bücher.de
        {"a.b.xn--55qx5d.cn", "b.xn--55qx5d.cn"},      // under 公司.cn, a suffix of its own
        {"xn--55qx5d.cn", "xn--55qx5d.cn"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The qualifier is needed: inside this function the bare name finds the test itself, which
        // takes no argument.
        const std::string site = relay::siteOfHost(c.host);
        if (site != c.site) {
            // Puts the host where the condition would stand; RELAY_CHECK_EQ would print both sites
            // but not the host they belong to.
            throw relaytest::CheckFailure(__FILE__, __LINE__, c.host, "site " + site);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A test function runs only through its row here. The string is the CASE given on the command
    // line, so renaming one means changing the CTest entry that passes it.
    return support::runCase(argv[0],
                            {{"first_request_reads_the_host", readsTheHost},
                             {"first_request_prefixes", prefixesNeverMisread},
                             {"site_of_host", siteOfHost}},
                            argc, argv);
}
