#include "support/LoopbackOrigin.h"

#include "support/SocketWaits.h"

#include <algorithm>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <vector>

namespace testsupport {

namespace {

// The request head: everything up to and with the empty line; what came short of one if the
// client ended before.
std::string readHead(LoopbackOrigin::Socket& socket) {
    std::string received;
    char chunk[4096];
    while (received.find("\r\n\r\n") == std::string::npos) {
        asio::error_code ec;
        const std::size_t count = socket.read_some(asio::buffer(chunk), ec);
        if (ec) {
            return received;
        }
        received.append(chunk, count);
    }
    return received.substr(0, received.find("\r\n\r\n") + 4);
}

// On Windows a shutdown from another thread does not wake a blocking receive (under Wine a
// read waits on for good), so there no receive or send of a served connection waits longer
// than `kWaitLimit`: the server always ends. Elsewhere the shutdown wakes it.
void limitWaits(LoopbackOrigin::Socket& socket) {
#if defined(_WIN32)
    limitBlockingWaits(socket.native_handle(), LoopbackOrigin::kWaitLimit);
#else
    (void)socket;
#endif
}

void endConnection(LoopbackOrigin::Socket& socket) {
    asio::error_code ignored;
    socket.shutdown(LoopbackOrigin::Socket::shutdown_send, ignored);
    socket.close(ignored);
}

}  // namespace

LoopbackOrigin::LoopbackOrigin(Serve serve)
    : m_acceptor(m_context, {asio::ip::address_v4::loopback(), 0}),
      m_port(m_acceptor.local_endpoint().port()),
      m_serve(std::move(serve)) {
    m_acceptThread = std::thread([this] { acceptUntilStopped(); });
}

std::string LoopbackOrigin::url() const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

void LoopbackOrigin::acceptUntilStopped() {
    for (;;) {
        asio::error_code ec;
        Socket socket(m_context);
        m_acceptor.accept(socket, ec);
        if (m_stopping) {
            return;
        }
        if (ec) {
            if (!m_acceptor.is_open()) {
                return;
            }
            continue;  // a connection the peer gave up before it was taken
        }
        ++m_accepted;
        limitWaits(socket);
        std::lock_guard lock(m_mutex);
        reapFinished();
        Served& served = m_served.emplace_back(std::move(socket));
        served.thread = std::thread([this, &served] {
            try {
                m_serve(served.socket);
            } catch (const std::exception&) {
                // The relay or the test ended the connection; nothing left to serve.
            }
            served.finished = true;
        });
    }
}

LoopbackOrigin::~LoopbackOrigin() {
    // A connection of its own wakes the blocking accept, on every system.
    m_stopping = true;
    {
        asio::error_code ignored;
        Socket waker(m_context);
        waker.connect({asio::ip::address_v4::loopback(), m_port}, ignored);
        m_acceptThread.join();
    }
    asio::error_code ignored;
    m_acceptor.close(ignored);
    std::lock_guard lock(m_mutex);
    for (Served& served : m_served) {
        // Unblocks a serving thread that still waits for its peer.
        served.socket.shutdown(Socket::shutdown_both, ignored);
    }
    for (Served& served : m_served) {
        if (served.thread.joinable()) {
            served.thread.join();
        }
    }
}

void LoopbackOrigin::reapFinished() {
    for (auto it = m_served.begin(); it != m_served.end();) {
        if (it->finished && it->thread.joinable()) {
            it->thread.join();
        }
        // A behaviour that keeps its socket open (ending only its sending) keeps it until
        // the origin ends.
        if (it->finished && !it->socket.is_open()) {
            it = m_served.erase(it);
        } else {
            ++it;
        }
    }
}

void LoopbackOrigin::echo(Socket& socket) {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        asio::error_code ec;
        const std::size_t received = socket.read_some(asio::buffer(buffer), ec);
        if (ec) {
            // The client has ended its sending: end ours too, as a server that is done would.
            socket.shutdown(Socket::shutdown_send, ec);
            return;
        }
        asio::write(socket, asio::buffer(buffer.data(), received), ec);
        if (ec) {
            return;
        }
    }
}

void LoopbackOrigin::echoAfterEnd(Socket& socket) {
    std::vector<char> received;
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        asio::error_code ec;
        const std::size_t count = socket.read_some(asio::buffer(chunk), ec);
        received.insert(received.end(), chunk.data(), chunk.data() + count);
        if (ec) {
            break;
        }
    }
    asio::error_code ec;
    asio::write(socket, asio::buffer(received), ec);
    endConnection(socket);
}

LoopbackOrigin::Serve LoopbackOrigin::answerHttp(std::string body,
                                                 std::function<void(const std::string&)> onHead) {
    return [body = std::move(body), onHead = std::move(onHead)](Socket& socket) {
        const std::string head = readHead(socket);
        if (onHead) {
            onHead(head);
        }
        const std::string answer = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body;
        asio::error_code ec;
        asio::write(socket, asio::buffer(answer), ec);
        endConnection(socket);
    };
}

LoopbackOrigin::Serve LoopbackOrigin::answerBulk(std::int64_t size,
                                                 std::chrono::milliseconds delay) {
    return [size, delay](Socket& socket) {
        readHead(socket);
        std::this_thread::sleep_for(delay);
        const std::string head =
            "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n";
        asio::error_code ec;
        asio::write(socket, asio::buffer(head), ec);
        const std::vector<char> block(
            static_cast<std::size_t>(std::min<std::int64_t>(size, 1 << 20)), 'x');
        for (std::int64_t sent = 0; !ec && sent < size;) {
            const auto part = static_cast<std::size_t>(
                std::min<std::int64_t>(static_cast<std::int64_t>(block.size()), size - sent));
            asio::write(socket, asio::buffer(block.data(), part), ec);
            sent += static_cast<std::int64_t>(part);
        }
        endConnection(socket);
    };
}

}  // namespace testsupport
