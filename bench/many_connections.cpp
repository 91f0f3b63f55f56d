// many-connections: a line holds as many connections as the hard descriptor limit allows, even
// when it is started with a desktop session's usual soft limit.
//
//   many-connections LINE_RELAY_PATH [CONNECTIONS] [SOFT_LIMIT]
//
// Starts LINE_RELAY_PATH (bench/line-relay) with its soft descriptor limit at SOFT_LIMIT
// (default 1,024) in front of an echo server of its own, opens CONNECTIONS (default 5,000)
// connections through the line one after the other, each proven relayed by a byte that comes
// back, and keeps them all open. While they are open, and again after they have all been
// closed, a new connection must be answered at once. Prints how long the opening took and
// how many descriptors the relay held; exits 0 when every connection went through, 1 when
// one did not, and 77 (skipped) where this process's hard limit is too low for both ends of
// every connection (each takes two descriptors here and two in the relay).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/DescriptorLimit.h"

namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr int kSkipped = 77;
constexpr int kAnswerTimeoutMs = 10000;

// Echoes every byte on every connection, all of them on one thread; counts those open.
class EchoServer {
  public:
    EchoServer() : m_acceptor(m_context, {asio::ip::address_v4::loopback(), 0}) {
        m_acceptor.listen(asio::socket_base::max_listen_connections);
        accept();
        m_thread = std::thread([this] { m_context.run(); });
    }
    ~EchoServer() {
        m_context.stop();
        m_thread.join();
    }
    std::uint16_t port() const { return m_acceptor.local_endpoint().port(); }
    int open() const { return m_open.load(); }

  private:
    struct Session {
        explicit Session(tcp::socket s) : socket(std::move(s)) {}
        tcp::socket socket;
        char byte = 0;
    };

    void accept() {
        m_acceptor.async_accept([this](const asio::error_code& ec, tcp::socket socket) {
            if (!ec) {
                ++m_open;
                echo(std::make_shared<Session>(std::move(socket)));
            }
            accept();
        });
    }
    void echo(const std::shared_ptr<Session>& session) {
        session->socket.async_read_some(
            asio::buffer(&session->byte, 1),
            [this, session](const asio::error_code& ec, std::size_t) {
                if (ec) {
                    --m_open;
                    return;
                }
                asio::async_write(session->socket, asio::buffer(&session->byte, 1),
                                  [this, session](const asio::error_code& writeError, std::size_t) {
                                      if (writeError) {
                                          --m_open;
                                      } else {
                                          echo(session);
                                      }
                                  });
            });
    }

    asio::io_context m_context;
    tcp::acceptor m_acceptor;
    std::atomic<int> m_open{0};
    std::thread m_thread;
};

// The relay, run as a child with the given soft limit; its port read from what it prints.
class RelayChild {
  public:
    RelayChild(const std::string& program, std::uint16_t targetPort, rlim_t softLimit) {
        int output[2];
        if (::pipe(output) != 0) {
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = softLimit;
            ::setrlimit(RLIMIT_NOFILE, &limit);
            ::dup2(output[1], STDERR_FILENO);
            ::close(output[0]);
            ::close(output[1]);
            const std::string port = std::to_string(targetPort);
            ::execl(program.c_str(), program.c_str(), "0", "127.0.0.1", port.c_str(),
                    static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        ::close(output[1]);
        m_output = ::fdopen(output[0], "r");
        char text[512];
        while (m_output != nullptr && std::fgets(text, sizeof text, m_output) != nullptr) {
            unsigned port = 0;
            if (std::sscanf(text, "line-relay: listening on port %u", &port) == 1) {
                m_port = static_cast<std::uint16_t>(port);
                break;
            }
            std::fputs(text, stderr);
        }
    }
    ~RelayChild() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_output != nullptr) {
            std::fclose(m_output);
        }
    }
    std::uint16_t port() const { return m_port; }
    pid_t pid() const { return m_pid; }

  private:
    pid_t m_pid = -1;
    FILE* m_output = nullptr;
    std::uint16_t m_port = 0;
};

std::size_t descriptorsOf(pid_t pid) {
    std::error_code ec;
    std::size_t count = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        ++count;
    }
    return count;
}

// Sends one byte and waits for it to come back through the line; false after the timeout.
bool answered(tcp::socket& socket, char byte) {
    asio::error_code ec;
    asio::write(socket, asio::buffer(&byte, 1), ec);
    if (ec) {
        return false;
    }
    pollfd wait{socket.native_handle(), POLLIN, 0};
    if (::poll(&wait, 1, kAnswerTimeoutMs) != 1) {
        return false;
    }
    char back = 0;
    asio::read(socket, asio::buffer(&back, 1), ec);
    return !ec && back == byte;
}

bool newConnectionAnswered(asio::io_context& context, std::uint16_t port) {
    tcp::socket socket(context);
    asio::error_code ec;
    socket.connect({asio::ip::address_v4::loopback(), port}, ec);
    return !ec && answered(socket, 'n');
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: many-connections LINE_RELAY_PATH [CONNECTIONS] [SOFT_LIMIT]\n");
        return 2;
    }
    const std::string program = argv[1];
    const long connections = argc > 2 ? std::atol(argv[2]) : 5000;
    const rlim_t softLimit = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1024;
    // This process holds both ends of every connection: the clients and the echo server's.
    const platform::DescriptorLimit own = platform::raiseDescriptorLimit();
    const auto needed = static_cast<std::uint64_t>(2 * connections + 2000);
    if (own.hard < needed) {
        std::printf("skipped: the hard descriptor limit is %llu, %llu are needed\n",
                    static_cast<unsigned long long>(own.hard),
                    static_cast<unsigned long long>(needed));
        return kSkipped;
    }

    EchoServer echo;
    RelayChild relay(program, echo.port(), softLimit);
    if (relay.port() == 0) {
        std::fprintf(stderr, "the relay did not start\n");
        return 1;
    }
    asio::io_context context;
    std::vector<tcp::socket> held;
    held.reserve(static_cast<std::size_t>(connections));
    const auto start = Clock::now();
    for (long i = 0; i < connections; ++i) {
        tcp::socket socket(context);
        asio::error_code ec;
        socket.connect({asio::ip::address_v4::loopback(), relay.port()}, ec);
        if (ec || !answered(socket, static_cast<char>('a' + i % 26))) {
            std::printf(
                "connection %ld of %ld was not relayed (%s); the relay holds %zu "
                "descriptors\n",
                i + 1, connections, ec ? ec.message().c_str() : "no answer",
                descriptorsOf(relay.pid()));
            return 1;
        }
        held.push_back(std::move(socket));
    }
    const double openSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const std::size_t relayDescriptors = descriptorsOf(relay.pid());
    const int atOrigin = echo.open();
    const auto duringStart = Clock::now();
    const bool during = newConnectionAnswered(context, relay.port());
    const double duringMs =
        std::chrono::duration<double, std::milli>(Clock::now() - duringStart).count();
    // Every connection held is still relayed.
    bool allStillAnswer = true;
    for (tcp::socket& socket : held) {
        allStillAnswer = allStillAnswer && answered(socket, 'z');
    }
    held.clear();
    const bool after = newConnectionAnswered(context, relay.port());

    std::printf(
        "%ld connections through the line (soft limit %llu at its start) in %.2f s; the "
        "relay held %zu descriptors, the origin %d connections; a new request answered "
        "while they were open: %s (%.1f ms), every held one still answered: %s, a new "
        "one after they closed: %s\n",
        connections, static_cast<unsigned long long>(softLimit), openSeconds, relayDescriptors,
        atOrigin, during ? "yes" : "no", duringMs, allStillAnswer ? "yes" : "no",
        after ? "yes" : "no");
    return during && allStillAnswer && after && atOrigin >= connections ? 0 : 1;
}
