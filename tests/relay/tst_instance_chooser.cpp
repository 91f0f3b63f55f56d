// The choice of a balancing line's instance for each new connection: by open connections over
// every line, by site with a memory that runs on an injected clock, and what a lost instance
// moves. Run as `relay_instance_chooser_test CASE`; each case is one CTest test.
#include <chrono>
#include <string>
#include <vector>

#include "relay/InstanceChooser.h"
#include "relay/TestPeers.h"
#include "support/CaseRunner.h"

namespace {

using relay::InstanceChooser;
using namespace std::chrono_literals;

// A clock the test moves by hand.
struct ManualClock {
    InstanceChooser::Clock::time_point now{};
    std::function<InstanceChooser::Clock::time_point()> function() {
        return [this] { return now; };
    }
};

// The instance with the fewest open connections among those offered, ties to the lowest
// number, counting the connections of lines that do not balance (`opened`) too.
void spreadsByOpenConnections() {
    struct Case {
        const char* name;
        std::vector<int> openBefore;  // one entry per open connection, on that instance
        std::vector<int> offered;
        int expected;
    };
    const Case cases[] = {
        {"none open: the lowest", {}, {1, 2, 3, 4}, 1},
        {"the fewest", {1, 1, 2, 3, 3, 4, 4}, {1, 2, 3, 4}, 2},
        {"a tie goes to the lower number", {1, 4}, {1, 2, 3, 4}, 2},
        {"only the offered count", {2, 2, 3}, {2, 3}, 3},
        {"one offered takes all", {3, 3, 3}, {3}, 3},
        {"a busy first is passed over", {1, 1, 1}, {1, 4}, 4},
    };
    for (const Case& c : cases) {
        InstanceChooser chooser;
        for (const int instance : c.openBefore) {
            chooser.opened(instance);
        }
        const InstanceChooser::Ticket ticket = chooser.choose(c.offered, {});
        if (ticket.instance != c.expected) {
            throw relaytest::CheckFailure(__FILE__, __LINE__, c.name,
                                          "chose " + std::to_string(ticket.instance));
        }
        RELAY_CHECK_EQ(ticket.entry, 0u);  // nothing remembered without a site
    }

    // Connection after connection over four instances fills them in turn, and an ended one
    // makes its instance the next choice.
    InstanceChooser chooser;
    std::vector<InstanceChooser::Ticket> open;
    for (int i = 0; i < 8; ++i) {
        open.push_back(chooser.choose({1, 2, 3, 4}, {}));
        RELAY_CHECK_EQ(open.back().instance, i % 4 + 1);
    }
    chooser.closed(open[2]);
    RELAY_CHECK_EQ(chooser.openConnections(3), 1u);
    RELAY_CHECK_EQ(chooser.choose({1, 2, 3, 4}, {}).instance, 3);
    RELAY_CHECK_EQ(chooser.openConnections(3), 2u);
    RELAY_CHECK_EQ(chooser.openConnections(1), 2u);
    RELAY_CHECK_EQ(chooser.rememberedSites(), 0u);
}

// A site stays on its instance while it has connections open and for the memory after its
// last one ended, however busy that instance is; after that it is given anew.
void siteMemory() {
    ManualClock clock;
    InstanceChooser chooser(clock.function());
    chooser.setSiteMemory(30min);
    const std::vector<int> all{1, 2};

    InstanceChooser::Ticket first = chooser.choose(all, "a.test");
    RELAY_CHECK_EQ(first.instance, 1);
    RELAY_CHECK_EQ(chooser.choose(all, "b.test").instance, 2);
    // Instance 1 gets busier; a.test stays on it, a new site goes to 2.
    chooser.opened(1);
    chooser.opened(1);
    RELAY_CHECK_EQ(chooser.choose(all, "a.test").instance, 1);
    RELAY_CHECK_EQ(chooser.choose(all, "c.test").instance, 2);

    // A connection open for longer than the memory keeps its site where it is.
    clock.now += 45min;
    RELAY_CHECK_EQ(chooser.choose(all, "a.test").instance, 1);

    // The memory runs from the end of the site's last connection.
    InstanceChooser lone(clock.function());
    lone.setSiteMemory(30min);
    const InstanceChooser::Ticket once = lone.choose(all, "d.test");
    RELAY_CHECK_EQ(once.instance, 1);
    clock.now += 10min;
    lone.closed(once);
    lone.opened(1);  // 1 is now the busier one
    clock.now += 29min;
    RELAY_CHECK_EQ(lone.choose(all, "d.test").instance, 1);  // 29 min after its end: kept
    InstanceChooser::Ticket again = lone.choose(all, "e.test");
    RELAY_CHECK_EQ(again.instance, 2);
    lone.closed(again);
    clock.now += 31min;
    lone.opened(2);
    lone.opened(2);
    // e.test's memory ran out 31 minutes after its end: given anew, to the fewest (1).
    RELAY_CHECK_EQ(lone.choose(all, "e.test").instance, 1);

    // A shorter memory applies from the next choice on.
    InstanceChooser shorter(clock.function());
    shorter.setSiteMemory(1min);
    shorter.closed(shorter.choose(all, "f.test"));
    shorter.opened(1);
    clock.now += 2min;
    RELAY_CHECK_EQ(shorter.choose(all, "f.test").instance, 2);
}

// A lost instance's sites are given anew at their next connection; no other site moves, and
// its open connections stay counted on it until they end. An instance no longer offered is
// treated as lost.
void lostInstanceMovesOnlyItsSites() {
    ManualClock clock;
    InstanceChooser chooser(clock.function());
    const std::vector<int> all{1, 2, 3};
    const InstanceChooser::Ticket a = chooser.choose(all, "a.test");
    const InstanceChooser::Ticket b = chooser.choose(all, "b.test");
    const InstanceChooser::Ticket c = chooser.choose(all, "c.test");
    RELAY_CHECK_EQ(a.instance, 1);
    RELAY_CHECK_EQ(b.instance, 2);
    RELAY_CHECK_EQ(c.instance, 3);

    chooser.forget(2);
    RELAY_CHECK_EQ(chooser.openConnections(2), 1u);  // b's open connection keeps instance 2
    chooser.opened(1);
    const std::vector<int> withoutTwo{1, 3};
    const InstanceChooser::Ticket bAgain = chooser.choose(withoutTwo, "b.test");
    RELAY_CHECK_EQ(bAgain.instance, 3);  // 1 has two open, 3 one
    RELAY_CHECK_EQ(chooser.choose(withoutTwo, "a.test").instance, 1);
    RELAY_CHECK_EQ(chooser.choose(withoutTwo, "c.test").instance, 3);

    // The old connection of b.test ends: the new entry of b.test, whose connection is still
    // open, is not disturbed and outlives the memory.
    chooser.closed(b);
    RELAY_CHECK_EQ(chooser.openConnections(2), 0u);
    clock.now += 31min;
    RELAY_CHECK_EQ(chooser.choose(all, "b.test").instance, 3);

    // Offered no more (without a forget): its site is given anew too.
    RELAY_CHECK_EQ(chooser.choose({2, 3}, "a.test").instance, 2);
}

// Expired sites are swept as new ones come, so the memory holds about the sites of the last
// memory span, and it never grows past its bound.
void memoryStaysBounded() {
    ManualClock clock;
    InstanceChooser chooser(clock.function());
    chooser.setSiteMemory(30min);
    for (int i = 0; i < 100; ++i) {
        chooser.closed(chooser.choose({1, 2}, "old" + std::to_string(i) + ".test"));
    }
    RELAY_CHECK_EQ(chooser.rememberedSites(), 100u);
    clock.now += 31min;
    for (int i = 0; i < 100; ++i) {
        chooser.closed(chooser.choose({1, 2}, "new" + std::to_string(i) + ".test"));
    }
    RELAY_CHECK_EQ(chooser.rememberedSites(), 100u);

    InstanceChooser full(clock.function());
    for (std::size_t i = 0; i < InstanceChooser::kMaxSites + 10; ++i) {
        const InstanceChooser::Ticket ticket = full.choose({1, 2}, std::to_string(i) + ".test");
        RELAY_CHECK(ticket.instance == 1 || ticket.instance == 2);
    }
    RELAY_CHECK_EQ(full.rememberedSites(), InstanceChooser::kMaxSites);
    // Past the bound a site is spread by open connections and its connection still counted.
    RELAY_CHECK_EQ(full.openConnections(1) + full.openConnections(2),
                   InstanceChooser::kMaxSites + 10);
}

}  // namespace

int main(int argc, char** argv) {
    return support::runCase(argv[0],
                            {{"chooser_spreads_by_open_connections", spreadsByOpenConnections},
                             {"chooser_site_memory", siteMemory},
                             {"chooser_lost_instance", lostInstanceMovesOnlyItsSites},
                             {"chooser_memory_bounded", memoryStaysBounded}},
                            argc, argv);
}
