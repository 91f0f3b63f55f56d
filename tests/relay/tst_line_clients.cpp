// Who uses the lines: the registry of client addresses on its own, then two lines that share
// one, with real sockets on loopback (127.0.0.2 stands for a second device) and an echoing
// target. Run as `relay_line_clients_test CASE`; each case is one CTest test.
#include <asio/write.hpp>
#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "relay/ClientRegistry.h"
#include "relay/ClientTally.h"
#include "relay/IoPool.h"
#include "relay/Line.h"
#include "relay/TestPeers.h"
#include "support/CaseRunner.h"
#include "support/LoopbackOrigin.h"

namespace {

using namespace relaytest;
using testsupport::LoopbackOrigin;
using Clock = relay::ClientRegistry::Clock;

asio::ip::address address(const char* text) {
    return asio::ip::make_address(text);
}

// A clock the test sets.
struct TestClock {
    std::function<Clock::time_point()> function() {
        return [this] { return Clock::time_point(std::chrono::seconds(now.load())); };
    }
    std::atomic<long long> now{1000};
};

// The new-device notices a registry gave.
struct Told {
    void operator()(const std::string& address, int line) {
        std::lock_guard lock(mutex);
        notices.push_back(address + "@" + std::to_string(line));
    }
    std::vector<std::string> taken() {
        std::lock_guard lock(mutex);
        return notices;
    }
    std::mutex mutex;
    std::vector<std::string> notices;
};

// Each address is told once, on its first connection, with the line it came to; this
// computer (loopback, its own interface addresses) never; a blocked address is refused and
// told nothing; a clear forgets addresses and blocks alike.
void registryTellsNewAddressesOnce() {
    TestClock clock;
    Told told;
    relay::ClientRegistry registry(clock.function());
    registry.setOwnAddresses({asio::ip::make_address_v4("192.168.1.5")});
    registry.setOnNewClient([&](const std::string& a, int line) { told(a, line); });

    auto first = registry.admit(address("192.168.1.23"), 2);
    auto again = registry.admit(address("192.168.1.23"), 1);
    RELAY_CHECK(first != nullptr && first == again);
    RELAY_CHECK_EQ(first->openConnections(), 2u);
    RELAY_CHECK(registry.admit(address("127.0.0.1"), 1) != nullptr);
    RELAY_CHECK(registry.admit(address("127.0.0.7"), 1) != nullptr);
    RELAY_CHECK(registry.admit(address("192.168.1.5"), 1) != nullptr);
    RELAY_CHECK(told.taken() == std::vector<std::string>{"192.168.1.23@2"});

    RELAY_CHECK(registry.block("10.0.0.9") == nullptr);  // never seen: refused when it comes
    RELAY_CHECK(registry.admit(address("10.0.0.9"), 1) == nullptr);
    RELAY_CHECK(registry.block("192.168.1.23") == first);
    RELAY_CHECK(first->blocked());
    RELAY_CHECK(registry.admit(address("192.168.1.23"), 1) == nullptr);
    RELAY_CHECK_EQ(first->openConnections(), 2u);  // a refusal opens nothing
    RELAY_CHECK(told.taken().size() == 1u);

    const std::vector<relay::ClientRegistry::Figures> figures = registry.figures();
    RELAY_CHECK_EQ(figures.size(), 4u);  // in the order they came; 10.0.0.9 never came in
    RELAY_CHECK_EQ(figures[0].address, std::string("192.168.1.23"));
    RELAY_CHECK(figures[0].blocked);
    RELAY_CHECK(!figures[1].blocked);

    registry.unblock("192.168.1.23");
    RELAY_CHECK(!first->blocked());
    RELAY_CHECK(registry.admit(address("192.168.1.23"), 1) == first);

    registry.clear();
    RELAY_CHECK(registry.figures().empty());
    RELAY_CHECK(registry.admit(address("10.0.0.9"), 1) != nullptr);
    RELAY_CHECK(registry.admit(address("192.168.1.23"), 1) != first);
    RELAY_CHECK(told.taken() ==
                (std::vector<std::string>{"192.168.1.23@2", "10.0.0.9@1", "192.168.1.23@1"}));
}

// A connection's bytes reach its address's record in a few adds, all of them by its end;
// today's bytes start from 0 again at a reset, and the last-seen time follows the clock.
void recordCountsBytes() {
    TestClock clock;
    relay::ClientRegistry registry(clock.function());
    auto record = registry.admit(address("192.168.1.23"), 1);
    {
        relay::ClientTally tally;
        tally.attach(record);
        for (unsigned block = 0; block < relay::ClientTally::kBlocksPerFlush - 1; ++block) {
            tally.add(100);
        }
        RELAY_CHECK_EQ(record->bytesToday(), 0u);  // not yet handed on
        clock.now = 2000;
        tally.add(100);
        RELAY_CHECK_EQ(record->bytesToday(), 100u * relay::ClientTally::kBlocksPerFlush);
        RELAY_CHECK(record->lastSeen() == Clock::time_point(std::chrono::seconds(2000)));
        tally.add(7);
        clock.now = 3000;
    }
    RELAY_CHECK_EQ(record->bytesToday(), 100u * relay::ClientTally::kBlocksPerFlush + 7);
    RELAY_CHECK_EQ(record->openConnections(), 0u);
    RELAY_CHECK(record->lastSeen() == Clock::time_point(std::chrono::seconds(3000)));
    registry.resetToday();
    const std::vector<relay::ClientRegistry::Figures> afterReset = registry.figures();
    RELAY_CHECK_EQ(afterReset.front().bytesToday, 0u);
}

tcp::socket connectFrom(asio::io_context& context, const char* from, std::uint16_t port) {
    tcp::socket socket(context);
    socket.open(tcp::v4());
    socket.bind(tcp::endpoint(asio::ip::make_address(from), 0));
    socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
    return socket;
}

// Two lines sharing one registry, to an echoing target.
struct TwoLines {
    TwoLines()
        : clients(std::make_shared<relay::ClientRegistry>()),
          one(pool, counters[0], total, {}, nullptr, clients, 1),
          two(pool, counters[1], total, {}, nullptr, clients, 2) {
        for (relay::Line* line : {&one, &two}) {
            line->setTarget("127.0.0.1", target.port());
            line->open(0);
        }
    }
    const relay::ClientRegistry::Figures* figuresOf(const std::string& address) {
        figures = clients->figures();
        for (const auto& each : figures) {
            if (each.address == address) {
                return &each;
            }
        }
        return nullptr;
    }

    LoopbackOrigin target{&LoopbackOrigin::echo};
    relay::IoPool pool{2};
    relay::LineCounters counters[2];
    std::atomic<std::uint64_t> total{0};
    std::shared_ptr<relay::ClientRegistry> clients;
    relay::Line one;
    relay::Line two;
    asio::io_context context;
    std::vector<relay::ClientRegistry::Figures> figures;
};

// Each address is counted over both lines: its open connections while they are open, and
// every byte both ways once they end.
void linesCountPerAddress() {
    TwoLines lines;
    tcp::socket a1 = connectFrom(lines.context, "127.0.0.2", lines.one.localPort());
    tcp::socket a2 = connectFrom(lines.context, "127.0.0.2", lines.two.localPort());
    tcp::socket b = connectFrom(lines.context, "127.0.0.1", lines.two.localPort());
    const std::vector<char> data = randomBytes(300 * 1024, 3);
    RELAY_CHECK(roundTrip(a1, data) == data);
    RELAY_CHECK(roundTrip(a2, std::vector<char>(1000, 'x')).size() == 1000u);
    RELAY_CHECK(roundTrip(b, std::vector<char>(10, 'y')).size() == 10u);
    RELAY_CHECK(eventually([&] {
        const auto* second = lines.figuresOf("127.0.0.2");
        return second != nullptr && second->openConnections == 2;
    }));
    for (tcp::socket* socket : {&a1, &a2, &b}) {
        socket->close();
    }
    RELAY_CHECK(eventually(
        [&] { return lines.one.connectionCount() == 0 && lines.two.connectionCount() == 0; }));
    const auto* second = lines.figuresOf("127.0.0.2");
    RELAY_CHECK(second != nullptr);
    RELAY_CHECK_EQ(second->openConnections, 0u);
    RELAY_CHECK_EQ(second->bytesToday, 2 * (data.size() + 1000));
    const auto* own = lines.figuresOf("127.0.0.1");
    RELAY_CHECK(own != nullptr);
    RELAY_CHECK_EQ(own->bytesToday, 20u);
}

// A block closes the address's open connections on both lines and refuses its new ones at
// accept, while other addresses go on; unblocked, it is served again.
void blockClosesAndRefuses() {
    TwoLines lines;
    tcp::socket a1 = connectFrom(lines.context, "127.0.0.2", lines.one.localPort());
    tcp::socket a2 = connectFrom(lines.context, "127.0.0.2", lines.two.localPort());
    tcp::socket b = connectFrom(lines.context, "127.0.0.1", lines.one.localPort());
    RELAY_CHECK(roundTrip(a1, {'a'}).size() == 1u);
    RELAY_CHECK(roundTrip(a2, {'a'}).size() == 1u);
    lines.one.block("127.0.0.2");
    lines.two.block("127.0.0.2");
    RELAY_CHECK(closedByPeer(a1));
    RELAY_CHECK(closedByPeer(a2));
    tcp::socket refused = connectFrom(lines.context, "127.0.0.2", lines.two.localPort());
    RELAY_CHECK(closedByPeer(refused));
    RELAY_CHECK(roundTrip(b, {'b', 'c'}).size() == 2u);
    const auto* blocked = lines.figuresOf("127.0.0.2");
    RELAY_CHECK(blocked != nullptr && blocked->blocked);

    lines.one.unblock("127.0.0.2");
    tcp::socket again = connectFrom(lines.context, "127.0.0.2", lines.one.localPort());
    RELAY_CHECK(roundTrip(again, {'d'}).size() == 1u);
}

}  // namespace

int main(int argc, char** argv) {
    const support::TestCases cases{
        {"registry_tells_new_addresses_once", registryTellsNewAddressesOnce},
        {"record_counts_bytes", recordCountsBytes},
        {"lines_count_per_address", linesCountPerAddress},
        {"block_closes_and_refuses", blockClosesAndRefuses},
    };
    return support::runCase("relay_line_clients_test", cases, argc, argv);
}
