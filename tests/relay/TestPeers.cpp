#include "relay/TestPeers.h"

#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <random>

namespace relaytest {

namespace {

asio::io_context& contextOf(tcp::socket& socket) {
    return static_cast<asio::io_context&>(socket.get_executor().context());
}

// Runs the socket's context until `done` or the time is up; cancels what is left then.
bool runUntil(tcp::socket& socket, const bool& done, int timeoutMs) {
    asio::io_context& context = contextOf(socket);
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

TestServer::TestServer(Serve serve)
    : m_acceptor(m_context, {asio::ip::address_v4::loopback(), 0}),
      m_port(m_acceptor.local_endpoint().port()),
      m_serve(std::move(serve)) {
    acceptNext();
    m_acceptThread = std::thread([this] { m_context.run(); });
}

void TestServer::acceptNext() {
    m_acceptor.async_accept([this](const asio::error_code& ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted) {
            return;
        }
        if (!ec) {
            ++m_accepted;
            std::lock_guard lock(m_mutex);
            tcp::socket& held = m_sockets.emplace_back(std::move(socket));
            m_threads.emplace_back([this, &held] {
                try {
                    m_serve(held);
                } catch (const std::exception&) {
                    // The relay or the test ended the connection; nothing left to serve.
                }
            });
        }
        acceptNext();
    });
}

TestServer::~TestServer() {
    asio::post(m_context, [this] { m_acceptor.close(); });
    m_acceptThread.join();
    std::lock_guard lock(m_mutex);
    asio::error_code ignored;
    for (tcp::socket& socket : m_sockets) {
        // Unblocks a serving thread that still waits for its peer.
        socket.shutdown(tcp::socket::shutdown_both, ignored);
    }
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void TestServer::echo(tcp::socket& socket) {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        asio::error_code ec;
        const std::size_t received = socket.read_some(asio::buffer(buffer), ec);
        if (ec) {
            // The client has ended its sending: end ours too, as a server that is done would.
            socket.shutdown(tcp::socket::shutdown_send, ec);
            return;
        }
        asio::write(socket, asio::buffer(buffer.data(), received), ec);
        if (ec) {
            return;
        }
    }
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
                received.insert(received.end(), chunk.begin(), chunk.begin() + size);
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
    tcp::acceptor probe(context, {asio::ip::address_v4::loopback(), 0});
    return probe.local_endpoint().port();
}

}  // namespace relaytest
