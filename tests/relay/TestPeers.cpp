/*
 * Client-side helpers for loopback tests: seeded data, connections, timed reads and echoes,
 * polling and port picking. The timed socket helpers start asynchronous operations whose handlers
 * write into locals and set a `done` flag, then drive the socket's own io_context through one
 * shared loop until the flag is set or the deadline passes. Handlers run on the waiting thread, so
 * the flags need no locks as long as no other thread runs that context.
 */
#include "relay/TestPeers.h"

#include <asio/read.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <random>

namespace relaytest {

namespace {

asio::io_context& contextOf(tcp::socket& socket) {
    // The executor yields only an execution_context&, so the downcast holds just for sockets whose
    // executor belongs to an io_context.
    return static_cast<asio::io_context&>(socket.get_executor().context());
}

// Runs the socket's context until `done` or the time is up; cancels what is left then.
bool runUntil(tcp::socket& socket, const bool& done, int timeoutMs) {
    asio::io_context& context = contextOf(socket);
    // A context that ran out of work in an earlier call stays stopped, and run_one_until would
    // then return without running a handler.
    context.restart();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        context.run_one_until(deadline);
    }
    if (!done) {
        asio::error_code ignored;
        socket.cancel(ignored);
        context.restart();
        context.run();
    }
    return done;
}

}  // namespace

std::vector<char> randomBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 generator(seed);
    std::vector<char> bytes(size);
    for (char& byte : bytes) {
        byte = static_cast<char>(generator() & 0xFF);
    }
    return bytes;
}

tcp::socket connectTo(asio::io_context& context, std::uint16_t port) {
    tcp::socket socket(context);
    socket.connect({asio::ip::address_v4::loopback(), port});
    return socket;
}

std::vector<char> readToEnd(tcp::socket& socket, int timeoutMs) {
    std::vector<char> received;
    std::vector<char> chunk(64 * 1024);
    bool done = false;
    std::function<void()> readMore = [&] {
        socket.async_read_some(
            asio::buffer(chunk), [&](const asio::error_code& ec, std::size_t size) {
                received.insert(received.end(), chunk.data(), chunk.data() + size);
                if (ec) {
                    done = true;
                } else {
                    readMore();
                }
            });
    };
    readMore();
    RELAY_CHECK(runUntil(socket, done, timeoutMs));
    return received;
}

bool closedByPeer(tcp::socket& socket, int timeoutMs) {
    char byte = 0;
    bool done = false;
    asio::error_code result;
    // A byte that arrives leaves `result` clear, so the answer is false and that byte is used up.
    socket.async_read_some(asio::buffer(&byte, 1), [&](const asio::error_code& ec, std::size_t) {
        result = ec;
        done = true;
    });
    if (!runUntil(socket, done, timeoutMs)) {
        return false;
    }
    return result == asio::error::eof || result == asio::error::connection_reset;
}

std::vector<char> roundTrip(tcp::socket& socket, const std::vector<char>& data) {
    std::vector<char> received(data.size());
    bool written = false;
    bool read = false;
    bool done = false;
    // Both directions must be under way together: an echoing peer stops reading once its replies
    // fill the socket buffers, so writing a large block first could stall. Whichever handler ends
    // second finds the other's flag set and sets `done`.
    asio::async_write(socket, asio::buffer(data), [&](const asio::error_code& ec, std::size_t) {
        RELAY_CHECK(!ec);
        written = true;
        done = read;
    });
    asio::async_read(socket, asio::buffer(received), [&](const asio::error_code& ec, std::size_t) {
        RELAY_CHECK(!ec);
        read = true;
        done = written;
    });
    RELAY_CHECK(runUntil(socket, done, 20000));
    return received;
}

bool eventually(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Checked before the clock, so the condition gets one look even with a timeout of 0.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::uint16_t unusedPort() {
    asio::io_context context;
    // Port 0 lets the system pick a free port; the acceptor closes on return, which leaves it
    // without a listener.
    tcp::acceptor probe(context, {asio::ip::address_v4::loopback(), 0});
    return probe.local_endpoint().port();
}

}  // namespace relaytest
