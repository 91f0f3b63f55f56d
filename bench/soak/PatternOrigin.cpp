/*
 * Serves generated bodies over HTTP on the loopback address, so that a client can work out the
 * bytes it must get instead of storing them. One thread polls the listener and gives each accepted
 * socket to a detached thread, which reads the request head, writes the answer and closes.
 * Detached threads cannot be joined, so a counter of them tells the destructor when the object may
 * go. The stop flag ends the accept loop and cuts unfinished bodies short.
 */
#include "PatternOrigin.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "BodyPattern.h"
#include "SoakClock.h"

namespace soak {

namespace {

constexpr std::size_t kBlock = 64 * 1024;
constexpr int kPollMs = 100;
constexpr int kHeadWaitMs = 30000;

// A send may take only part of the data, so the loop goes on from where it stopped. MSG_NOSIGNAL
// turns a closed peer into an error return; without it SIGPIPE could end the whole process.
bool writeAll(int socket, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        data += sent;
        size -= std::size_t(sent);
    }
    return true;
}

// The request head, up to its blank line; empty when the client went away first.
std::string readHead(int socket) {
    std::string head;
    char block[1024];
    const auto deadline = Clock::now() + std::chrono::milliseconds(kHeadWaitMs);
    while (head.find("\r\n\r\n") == std::string::npos && Clock::now() < deadline) {
        // The short poll keeps the deadline checked about every 100 ms even when the client sends
        // nothing.
        pollfd ready{socket, POLLIN, 0};
        if (::poll(&ready, 1, kPollMs) <= 0) {
            continue;
        }
        const ssize_t got = ::recv(socket, block, sizeof block, 0);
        if (got <= 0) {
            return {};
        }
        head.append(block, std::size_t(got));
    }
    return head;
}

}  // namespace

PatternOrigin::PatternOrigin() {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The zeroed port asks the kernel for a free one; getsockname() reads back which it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 256) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the origin cannot listen on 127.0.0.1");
    }
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { acceptLoop(); });
}

PatternOrigin::~PatternOrigin() {
    m_stopping = true;
    // The acceptor goes first, so that m_serving can only fall from here on. The serving threads
    // use this object and must be gone before it is.
    m_acceptor.join();
    ::close(m_listener);
    while (m_serving > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void PatternOrigin::acceptLoop() {
    while (!m_stopping) {
        pollfd ready{m_listener, POLLIN, 0};
        if (::poll(&ready, 1, kPollMs) <= 0) {
            continue;
        }
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            continue;
        }
        // Counted before the thread exists, so the destructor cannot see zero while one is about
        // to start.
        ++m_serving;
        std::thread([this, socket] {
            serve(socket);
            ::close(socket);
            --m_serving;
        }).detach();
    }
}

void PatternOrigin::serve(int socket) {
    const std::string head = readHead(socket);
    unsigned long long seed = 0;
    unsigned long long size = 0;
    unsigned long long rate = 0;
    // An empty head matches nothing either, so a client that went away early ends here too.
    if (std::sscanf(head.c_str(), "GET /%llu/%llu/%llu ", &seed, &size, &rate) != 3) {
        const char* bad = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n";
        writeAll(socket, bad, std::strlen(bad));
        return;
    }
    const std::string answerHead = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(size) +
                                   "\r\nConnection: close\r\n\r\n";
    if (!writeAll(socket, answerHead.data(), answerHead.size())) {
        return;
    }
    const BodyPattern body(seed);
    char block[kBlock];
    const Moment began = Clock::now();
    for (unsigned long long sent = 0; sent < size && !m_stopping;) {
        const std::size_t part = std::size_t(std::min<unsigned long long>(kBlock, size - sent));
        body.fill(sent, block, part);
        if (!writeAll(socket, block, part)) {
            return;
        }
        sent += part;
        // The due time is reckoned from the start of the body, so delays do not add up: at
        // 20971520 bytes a second the first 65536 bytes are due after 3125 us.
        if (rate > 0) {
            // Paced: the next block waits until the rate allows it.
            std::this_thread::sleep_until(began + std::chrono::microseconds(sent * 1000000 / rate));
        }
    }
    ::shutdown(socket, SHUT_WR);
    // The proxy closes once it has passed the answer on; a short wait lets it close first.
    char drain[256];
    pollfd ready{socket, POLLIN, 0};
    while (::poll(&ready, 1, 2000) > 0 && ::recv(socket, drain, sizeof drain, 0) > 0) {
    }
}

}  // namespace soak
