// socks-load origin PORT [--threads N]
//     An HTTP proxy that is its own website, on 127.0.0.1:PORT until SIGINT or SIGTERM: it
//     answers `CONNECT host:port` with 200 and then serves every GET on the connection with
//     1 KiB, as it serves a GET sent without CONNECT. A line pointed at it relays SOCKS
//     (CONNECT asked of the proxy) and HTTP (forwarded as it is) to the same server.
// socks-load keep-alive HOST PORT [--socks5] [--connections C] [--threads T] [--seconds S]
//     C connections (50), each opened once (with --socks5: greeting, CONNECT by name, as a
//     client that resolves nothing itself) and then asking GET /1k one request at a time
//     for S seconds (5) on T threads (2).
// socks-load connections HOST PORT [--socks5] [...]
//     The same, but each connection asks one request (`Connection: close`) and ends; the
//     next one opens in its place.
//
// Prints `requests N rate R/s p50 X ms p99 Y ms errors E`: wrk's figures for HTTP, which wrk
// cannot give for SOCKS. Its HTTP figures beside wrk's show whether this client is what
// limits the rate.
#include <sys/socket.h>

#include <algorithm>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using asio::ip::tcp;

constexpr std::size_t kBodySize = 1024;
constexpr std::size_t kBufferSize = 16 * 1024;

bool parseNumber(std::string_view text, unsigned long max, unsigned long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value <= max;
}

int usage(const char* message) {
    std::fprintf(stderr,
                 "%s\nusage: socks-load origin PORT [--threads N]\n"
                 "       socks-load keep-alive|connections HOST PORT [--socks5] "
                 "[--connections C] [--threads T] [--seconds S]\n",
                 message);
    return 2;
}

// Runs `threads` loops until each has nothing left to do.
void runLoops(std::vector<std::unique_ptr<asio::io_context>>& loops) {
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < loops.size(); ++i) {
        threads.emplace_back([&loop = *loops[i]] { loop.run(); });
    }
    loops.front()->run();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

// ---- The origin -------------------------------------------------------------------------

const std::string& okResponse() {
    static const std::string response =
        "HTTP/1.1 200 OK\r\nServer: socks-load\r\nContent-Type: application/octet-stream\r\n"
        "Content-Length: " +
        std::to_string(kBodySize) + "\r\n\r\n" + std::string(kBodySize, 'x');
    return response;
}

const std::string& closingResponse() {
    static const std::string response =
        "HTTP/1.1 200 OK\r\nServer: socks-load\r\nContent-Type: application/octet-stream\r\n"
        "Content-Length: " +
        std::to_string(kBodySize) + "\r\nConnection: close\r\n\r\n" + std::string(kBodySize, 'x');
    return response;
}

constexpr std::string_view kTunnelOpen = "HTTP/1.1 200 Connection established\r\n\r\n";

bool containsCaseless(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

// One client of the origin: reads request heads and answers each whole one in turn.
class OriginSession : public std::enable_shared_from_this<OriginSession> {
  public:
    explicit OriginSession(tcp::socket socket) : m_socket(std::move(socket)) {}

    void read() {
        m_socket.async_read_some(
            asio::buffer(m_buffer + m_size, kBufferSize - m_size),
            [self = shared_from_this()](const asio::error_code& ec, std::size_t received) {
                if (ec) {
                    return;  // the client ended or failed: the socket closes with the session
                }
                self->m_size += received;
                self->answer();
            });
    }

  private:
    void answer() {
        std::string_view pending(m_buffer, m_size);
        m_reply.clear();
        bool closing = false;
        std::size_t used = 0;
        while (!closing) {
            const std::size_t end = pending.find("\r\n\r\n", used);
            if (end == std::string_view::npos) {
                break;
            }
            const std::string_view head = pending.substr(used, end + 4 - used);
            if (head.substr(0, 8) == "CONNECT ") {
                m_reply += kTunnelOpen;
            } else if (containsCaseless(head, "connection: close")) {
                m_reply += closingResponse();
                closing = true;
            } else {
                m_reply += okResponse();
            }
            used = end + 4;
        }
        if (used == 0 && m_size == kBufferSize) {
            return;  // a head larger than the buffer: not this bench's client
        }
        std::memmove(m_buffer, m_buffer + used, m_size - used);
        m_size -= used;
        if (m_reply.empty()) {
            read();
            return;
        }
        asio::async_write(
            m_socket, asio::buffer(m_reply),
            [self = shared_from_this(), closing](const asio::error_code& ec, std::size_t) {
                if (ec) {
                    return;
                }
                if (closing) {
                    asio::error_code ignored;
                    self->m_socket.shutdown(tcp::socket::shutdown_send, ignored);
                    return;
                }
                self->read();
            });
    }

    tcp::socket m_socket;
    char m_buffer[kBufferSize];
    std::size_t m_size = 0;
    std::string m_reply;
};

void acceptForever(tcp::acceptor& acceptor) {
    acceptor.async_accept([&acceptor](const asio::error_code& ec, tcp::socket socket) {
        if (!ec) {
            socket.set_option(tcp::no_delay(true));
            std::make_shared<OriginSession>(std::move(socket))->read();
        }
        if (ec != asio::error::operation_aborted) {
            acceptForever(acceptor);
        }
    });
}

int runOrigin(unsigned short port, unsigned long threads) {
    // One acceptor per loop on the same port, as the line's own loops listen.
    using ReusePort = asio::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>;
    std::vector<std::unique_ptr<asio::io_context>> loops;
    std::vector<std::unique_ptr<tcp::acceptor>> acceptors;
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    for (unsigned long i = 0; i < threads; ++i) {
        loops.push_back(std::make_unique<asio::io_context>(1));
        auto acceptor = std::make_unique<tcp::acceptor>(*loops.back());
        acceptor->open(endpoint.protocol());
        acceptor->set_option(tcp::acceptor::reuse_address(true));
        acceptor->set_option(ReusePort(true));
        acceptor->bind(endpoint);
        acceptor->listen(4096);
        acceptForever(*acceptor);
        acceptors.push_back(std::move(acceptor));
    }
    asio::io_context signals;
    asio::signal_set stop(signals, SIGINT, SIGTERM);
    stop.async_wait([&](const asio::error_code&, int) {
        for (auto& loop : loops) {
            loop->stop();
        }
    });
    std::thread signalThread([&] { signals.run(); });
    runLoops(loops);
    signalThread.join();
    return 0;
}

// ---- The load client --------------------------------------------------------------------

struct LoadOptions {
    tcp::endpoint line;
    bool socks5 = false;
    bool keepAlive = true;
    Clock::time_point until;
};

// What one loop's connections measured.
struct Tally {
    std::vector<std::uint32_t> latenciesUs;
    std::uint64_t errors = 0;
};

const std::string& request(bool keepAlive) {
    static const std::string kept = "GET /1k HTTP/1.1\r\nHost: origin.test\r\n\r\n";
    static const std::string closing =
        "GET /1k HTTP/1.1\r\nHost: origin.test\r\nConnection: close\r\n\r\n";
    return keepAlive ? kept : closing;
}

// The SOCKS5 greeting (no authentication) and the CONNECT request for origin.test:80 by name.
const std::string& socksGreeting() {
    static const std::string greeting{5, 1, 0};
    return greeting;
}

const std::string& socksRequest() {
    static const std::string connect = [] {
        constexpr std::string_view host = "origin.test";
        std::string bytes{5, 1, 0, 3, static_cast<char>(host.size())};
        bytes += host;
        bytes += std::string{0, 80};
        return bytes;
    }();
    return connect;
}

// One client connection, opened again after each request when not kept alive. A request's
// latency runs from its write (for a new connection: from the connect) to the last byte of
// its answer, as wrk measures.
class LoadSession : public std::enable_shared_from_this<LoadSession> {
  public:
    LoadSession(asio::io_context& loop, const LoadOptions& options, Tally& tally)
        : m_socket(loop), m_options(options), m_tally(tally) {}

    void open() {
        if (Clock::now() >= m_options.until) {
            return;
        }
        m_started = Clock::now();
        m_step = "connecting";
        m_socket = tcp::socket(m_socket.get_executor());
        m_socket.async_connect(m_options.line,
                               [self = shared_from_this()](const asio::error_code& ec) {
                                   if (!self->check(ec)) {
                                       return;
                                   }
                                   self->m_socket.set_option(tcp::no_delay(true));
                                   if (self->m_options.socks5) {
                                       self->greet();
                                   } else {
                                       self->ask();
                                   }
                               });
    }

  private:
    // False (and the connection opened anew, or ended at the end of the run) on an error.
    bool check(const asio::error_code& ec) {
        if (!ec) {
            return true;
        }
        if (Clock::now() < m_options.until) {
            if (m_tally.errors++ == 0) {
                std::fprintf(stderr, "socks-load: first error, %s: %s\n", m_step,
                             ec.message().c_str());
            }
        }
        asio::error_code ignored;
        m_socket.close(ignored);
        open();
        return false;
    }

    // Writes `bytes`, then reads exactly `answer` bytes before `next`.
    void exchange(const std::string& bytes, std::size_t answer, void (LoadSession::*next)()) {
        asio::async_write(
            m_socket, asio::buffer(bytes),
            [self = shared_from_this(), answer, next](const asio::error_code& ec, std::size_t) {
                if (!self->check(ec)) {
                    return;
                }
                asio::async_read(self->m_socket, asio::buffer(self->m_buffer, answer),
                                 [self, next](const asio::error_code& error, std::size_t) {
                                     if (self->check(error)) {
                                         ((*self).*next)();
                                     }
                                 });
            });
    }

    void greet() {
        m_step = "greeting";
        exchange(socksGreeting(), 2, &LoadSession::requestTunnel);
    }

    void requestTunnel() {
        if (m_buffer[0] != 5 || m_buffer[1] != 0) {
            check(asio::error::connection_refused);
            return;
        }
        // The line's reply carries an IPv4 address: 10 bytes.
        m_step = "asking CONNECT";
        exchange(socksRequest(), 10, &LoadSession::tunnelOpen);
    }

    void tunnelOpen() {
        if (m_buffer[0] != 5 || m_buffer[1] != 0) {
            check(asio::error::connection_refused);
            return;
        }
        ask();
    }

    void ask() {
        if (m_options.keepAlive) {
            m_started = Clock::now();
        }
        m_received = 0;
        m_step = "requesting";
        asio::async_write(m_socket, asio::buffer(request(m_options.keepAlive)),
                          [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                              if (self->check(ec)) {
                                  self->readAnswer();
                              }
                          });
    }

    void readAnswer() {
        m_socket.async_read_some(
            asio::buffer(m_buffer + m_received, kBufferSize - m_received),
            [self = shared_from_this()](const asio::error_code& ec, std::size_t received) {
                if (!self->check(ec)) {
                    return;
                }
                self->m_received += received;
                self->m_step = "reading the answer";
                self->answerRead();
            });
    }

    void answerRead() {
        const std::string_view answer(m_buffer, m_received);
        const std::size_t headEnd = answer.find("\r\n\r\n");
        if (headEnd == std::string_view::npos || answer.size() < headEnd + 4 + kBodySize) {
            if (m_received == kBufferSize) {
                check(asio::error::message_size);
                return;
            }
            readAnswer();
            return;
        }
        const Clock::time_point now = Clock::now();
        if (now >= m_options.until) {
            return;  // the run is over: the connection closes with the session
        }
        if (answer.substr(0, 12) != "HTTP/1.1 200") {
            ++m_tally.errors;
        } else {
            m_tally.latenciesUs.push_back(static_cast<std::uint32_t>(
                std::chrono::duration_cast<std::chrono::microseconds>(now - m_started).count()));
        }
        if (m_options.keepAlive) {
            ask();
            return;
        }
        asio::error_code ignored;
        m_socket.close(ignored);
        open();
    }

    tcp::socket m_socket;
    const LoadOptions& m_options;
    Tally& m_tally;
    Clock::time_point m_started;
    // What the connection was doing, told with its first error.
    const char* m_step = "";
    char m_buffer[kBufferSize];
    std::size_t m_received = 0;
};

double percentileMs(const std::vector<std::uint32_t>& sorted, double fraction) {
    if (sorted.empty()) {
        return 0.0;
    }
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return sorted[index] / 1000.0;
}

int runLoad(const LoadOptions& base, unsigned long connections, unsigned long threads,
            unsigned long seconds) {
    LoadOptions options = base;
    std::vector<std::unique_ptr<asio::io_context>> loops;
    std::vector<Tally> tallies(threads);
    for (unsigned long i = 0; i < threads; ++i) {
        loops.push_back(std::make_unique<asio::io_context>(1));
    }
    const Clock::time_point start = Clock::now();
    options.until = start + std::chrono::seconds(seconds);
    for (unsigned long i = 0; i < connections; ++i) {
        const unsigned long loop = i % threads;
        std::make_shared<LoadSession>(*loops[loop], options, tallies[loop])->open();
    }
    // Every session ends on its first event past the end; a session still waiting then is
    // ended by stopping its loop a moment later.
    std::vector<std::unique_ptr<asio::steady_timer>> ends;
    for (auto& loop : loops) {
        auto end = std::make_unique<asio::steady_timer>(
            *loop, options.until + std::chrono::milliseconds(200));
        end->async_wait([&loop = *loop](const asio::error_code&) { loop.stop(); });
        ends.push_back(std::move(end));
    }
    runLoops(loops);

    std::vector<std::uint32_t> latencies;
    std::uint64_t errors = 0;
    for (const Tally& tally : tallies) {
        latencies.insert(latencies.end(), tally.latenciesUs.begin(), tally.latenciesUs.end());
        errors += tally.errors;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("requests %zu rate %.1f/s p50 %.3f ms p99 %.3f ms errors %llu\n", latencies.size(),
                static_cast<double>(latencies.size()) / seconds, percentileMs(latencies, 0.50),
                percentileMs(latencies, 0.99), static_cast<unsigned long long>(errors));
    return latencies.empty() ? 1 : 0;
}

int run(int argc, char** argv) {
    if (argc < 3) {
        return usage("missing arguments");
    }
    const std::string_view mode = argv[1];
    unsigned long threads = 2;
    if (mode == "origin") {
        unsigned long port = 0;
        if (!parseNumber(argv[2], 65535, port)) {
            return usage("PORT must be a number from 0 to 65535");
        }
        for (int i = 3; i < argc; ++i) {
            if (std::string_view(argv[i]) == "--threads" && i + 1 < argc &&
                parseNumber(argv[++i], 64, threads) && threads > 0) {
                continue;
            }
            return usage("--threads takes a number from 1 to 64");
        }
        return runOrigin(static_cast<unsigned short>(port), threads);
    }
    if (mode != "keep-alive" && mode != "connections") {
        return usage("the mode is origin, keep-alive or connections");
    }
    if (argc < 4) {
        return usage("missing arguments");
    }
    unsigned long port = 0;
    if (!parseNumber(argv[3], 65535, port)) {
        return usage("PORT must be a number from 0 to 65535");
    }
    LoadOptions options;
    options.line =
        tcp::endpoint(asio::ip::make_address(argv[2]), static_cast<unsigned short>(port));
    options.keepAlive = mode == "keep-alive";
    unsigned long connections = 50;
    unsigned long seconds = 5;
    for (int i = 4; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--socks5") {
            options.socks5 = true;
        } else if (arg == "--connections" && i + 1 < argc) {
            if (!parseNumber(argv[++i], 100000, connections) || connections == 0) {
                return usage("--connections takes a number from 1 to 100000");
            }
        } else if (arg == "--threads" && i + 1 < argc) {
            if (!parseNumber(argv[++i], 64, threads) || threads == 0) {
                return usage("--threads takes a number from 1 to 64");
            }
        } else if (arg == "--seconds" && i + 1 < argc) {
            if (!parseNumber(argv[++i], 3600, seconds) || seconds == 0) {
                return usage("--seconds takes a number from 1 to 3600");
            }
        } else {
            return usage(("unknown option " + std::string(arg)).c_str());
        }
    }
    return runLoad(options, connections, std::min(threads, connections), seconds);
}

}  // namespace

int main(int argc, char** argv) {
    // A failure of the network or of the system is said in one line, instead of an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "socks-load: %s\n", error.what());
        return 1;
    }
}
