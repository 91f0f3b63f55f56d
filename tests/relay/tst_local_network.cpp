// Who a line shared on the local network admits, and how its refusals are kept for the log.
// Run as `relay_local_network_test CASE`; each case is one CTest test.
#include <asio/ip/address.hpp>
#include <chrono>
#include <string>
#include <vector>

#include "relay/LocalNetwork.h"
#include "relay/Refusals.h"
#include "relay/TestPeers.h"
#include "support/CaseRunner.h"

namespace {

relay::Subnet subnet(const char* address, int prefix) {
    return {asio::ip::make_address_v4(address), prefix};
}

void admissionRule() {
    struct Case {
        const char* peer;
        std::vector<relay::Subnet> own;
        bool admitted;
    };
    const std::vector<relay::Subnet> none;
    const std::vector<relay::Subnet> publicLan{subnet("198.51.100.1", 24)};
    const Case cases[] = {
        {"127.0.0.1", none, true},
        {"127.255.255.254", none, true},
        {"10.0.0.1", none, true},
        {"10.255.255.255", none, true},
        {"11.0.0.1", none, false},
        {"9.255.255.255", none, false},
        {"172.16.0.1", none, true},
        {"172.31.255.255", none, true},
        {"172.15.255.255", none, false},
        {"172.32.0.0", none, false},
        {"192.168.1.20", none, true},
        {"192.169.0.1", none, false},
        {"192.167.255.255", none, false},
        {"169.254.3.4", none, true},
        {"169.253.255.255", none, false},
        {"100.64.0.1", none, true},
        {"100.127.255.255", none, true},
        {"100.63.255.255", none, false},
        {"100.128.0.0", none, false},
        {"203.0.113.7", none, false},
        {"8.8.8.8", none, false},
        {"0.0.0.0", none, false},
        {"255.255.255.255", none, false},
        // A network that hands out public addresses: its own subnet is admitted, no more.
        {"198.51.100.20", publicLan, true},
        {"198.51.100.255", publicLan, true},
        {"198.51.101.1", publicLan, false},
        {"203.0.113.7", publicLan, false},
        // An interface with a host prefix admits itself alone.
        {"203.0.113.9", {subnet("203.0.113.9", 32)}, true},
        {"203.0.113.10", {subnet("203.0.113.9", 32)}, false},
        // The subnet is taken from any of its addresses, and a prefix of 0 is everything.
        {"198.51.100.7", {subnet("198.51.100.100", 25)}, true},
        {"198.51.100.129", {subnet("198.51.100.7", 25)}, false},
        {"8.8.8.8", {subnet("192.0.2.1", 0)}, true},
        // IPv6: loopback and IPv4 mapped addresses by their IPv4 rule, nothing else.
        {"::1", none, true},
        {"::ffff:192.168.0.5", none, true},
        {"::ffff:203.0.113.7", none, false},
        {"fe80::1", none, false},
        {"2001:db8::1", none, false},
    };
    for (const Case& c : cases) {
        const relay::LocalNetwork network(c.own);
        const bool admitted = network.admits(asio::ip::make_address(c.peer));
        if (admitted != c.admitted) {
            throw relaytest::CheckFailure(__FILE__, __LINE__, c.peer,
                                          c.admitted ? "refused" : "admitted");
        }
    }
}

// Each address is kept at most once a minute; the taker is told once until it takes.
void refusalsOncePerMinute() {
    using namespace std::chrono_literals;
    relay::Refusals::Clock::time_point now{};
    relay::Refusals refusals([&now] { return now; });
    const auto a = asio::ip::make_address("203.0.113.7");
    const auto b = asio::ip::make_address("198.51.100.9");

    RELAY_CHECK(refusals.note(a));
    RELAY_CHECK(!refusals.note(a));  // the same address again at once
    RELAY_CHECK(!refusals.note(b));  // kept, but the taker was told already
    RELAY_CHECK(refusals.take() == (std::vector<std::string>{"203.0.113.7", "198.51.100.9"}));
    RELAY_CHECK(refusals.take().empty());

    now += 59s;
    RELAY_CHECK(!refusals.note(a));
    RELAY_CHECK(refusals.take().empty());
    now += 1s;
    RELAY_CHECK(refusals.note(a));
    RELAY_CHECK(refusals.take() == std::vector<std::string>{"203.0.113.7"});

    // A flood of distinct addresses waits no further than the bound.
    for (unsigned i = 0; i < 1000; ++i) {
        refusals.note(asio::ip::address_v4(0xCB000000u + i));  // 203.0.0.0 on
    }
    RELAY_CHECK_EQ(refusals.take().size(), relay::Refusals::kMaxWaiting);
}

}  // namespace

int main(int argc, char** argv) {
    const support::TestCases cases{
        {"admission_rule", admissionRule},
        {"refusals_once_per_minute", refusalsOncePerMinute},
    };
    return support::runCase("relay_local_network_test", cases, argc, argv);
}
