// line-relay LISTEN_PORT TARGET_HOST TARGET_PORT [--threads N] [--copy] [--any]
//            [--balance site|connection]
//
// One relay line on LISTEN_PORT forwarding to TARGET_HOST:TARGET_PORT until SIGINT or
// SIGTERM, then its counters. --threads sets the pool size, --copy turns zero-copy
// forwarding off, --any listens on every IPv4 interface instead of loopback. As the program
// does, the line counts into its instance's counters beside its own; --balance makes it a
// line that serves four instances (all at that target) and spreads its connections over
// them by site (reading each first request) or connection by connection.
#include <asio/io_context.hpp>
#include <asio/signal_set.hpp>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DescriptorLimit.h"
#include "relay/IoPool.h"
#include "relay/Line.h"

namespace {

// Succeeds only when the whole text is a decimal number up to max: "80x" stops before the end, and
// "", "-1" or a number too big for unsigned long set an error. The value is written before the max
// check, so 65536 against 65535 returns false but leaves 65536 in it; use it only after true.
bool parseNumber(std::string_view text, unsigned long max, unsigned long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value <= max;
}

int usage(const char* message) {
    std::fprintf(stderr,
                 "%s\nusage: line-relay LISTEN_PORT TARGET_HOST TARGET_PORT [--threads N] "
                 "[--copy] [--any] [--balance site|connection]\n",
                 message);
    return 2;
}

// A MB here is 1048576 bytes, so 1572864 bytes print as 1.500000 MB.
void printCounter(const char* name, std::uint64_t bytes) {
    std::printf("%-8s %20llu bytes  %.6f MB\n", name, static_cast<unsigned long long>(bytes),
                static_cast<double>(bytes) / 1048576.0);
}

int run(int argc, char** argv) {
    if (argc < 4) {
        return usage("missing arguments");
    }
    unsigned long listenPort = 0;
    unsigned long targetPort = 0;
    if (!parseNumber(argv[1], 65535, listenPort)) {
        return usage("LISTEN_PORT must be a number from 0 to 65535");
    }
    if (!parseNumber(argv[3], 65535, targetPort)) {
        return usage("TARGET_PORT must be a number from 0 to 65535");
    }
    // As the program does: as many connections as the hard limit allows.
    const platform::DescriptorLimit limit = platform::raiseDescriptorLimit();
    unsigned long threads = relay::IoPool::defaultThreadCount();
    relay::LineOptions options;
    options.onAcceptFailure = [](const relay::AcceptFailure& failure) {
        std::fprintf(stderr, "line-relay: cannot accept a connection: %s\n",
                     failure.reason.c_str());
    };
    relay::ListenScope scope = relay::ListenScope::Loopback;
    relay::Spread spread = relay::Spread::One;
    for (int i = 4; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--threads" && i + 1 < argc) {
            if (!parseNumber(argv[++i], 64, threads) || threads == 0) {
                return usage("--threads takes a number from 1 to 64");
            }
        } else if (arg == "--copy") {
            options.zeroCopy = false;
        } else if (arg == "--any") {
            scope = relay::ListenScope::AnyIPv4;
        } else if (arg == "--balance" && i + 1 < argc) {
            const std::string_view use = argv[++i];
            if (use == "site") {
                spread = relay::Spread::BySite;
            } else if (use == "connection") {
                spread = relay::Spread::ByConnection;
            } else {
                return usage("--balance takes site or connection");
            }
        } else {
            return usage(("unknown option " + std::string(arg)).c_str());
        }
    }

    relay::IoPool pool(threads);
    relay::LineCounters counters;
    std::atomic<std::uint64_t> total{0};
    relay::Line line(pool, counters, total, options);
    constexpr int kInstances = 4;
    relay::LineCounters instanceCounters[kInstances];
    std::vector<relay::Target> targets;
    for (int instance = 1; instance <= kInstances; ++instance) {
        // As in the program: the connections tell the target's health how it answers.
        relay::Target target;
        target.host = argv[2];
        target.port = static_cast<std::uint16_t>(targetPort);
        target.health = std::make_shared<relay::ProxyHealth>();
        target.instance = instance;
        target.instanceCounters = &instanceCounters[instance - 1];
        targets.push_back(std::move(target));
    }
    if (spread == relay::Spread::One) {
        line.setTarget(targets.front());
    } else {
        line.serveAll(std::move(targets), spread);
    }
    try {
        line.open(static_cast<std::uint16_t>(listenPort), scope);
    } catch (const relay::LineError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fprintf(
        stderr, "line-relay: listening on port %u, relaying to %s:%lu, descriptor limit %llu\n",
        line.localPort(), argv[2], targetPort, static_cast<unsigned long long>(limit.soft));

    asio::io_context signals;
    asio::signal_set stop(signals, SIGINT, SIGTERM);
    stop.async_wait([](const asio::error_code&, int) {});
    signals.run();

    line.close();
    printCounter("upload", counters.upBytes.load());
    printCounter("download", counters.downBytes.load());
    printCounter("total", total.load());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A failure of the network or of the system is said in one line, instead of an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "line-relay: %s\n", error.what());
        return 1;
    }
}
