// The one server the tests put behind a line or a client's proxy: a TCP server on a free
// loopback port that hands each connection it accepts to a serving behaviour, on a thread of
// its own. Qt-free (standalone Asio), so that the relay's tests use it under ThreadSanitizer
// as well.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace testsupport {

class LoopbackOrigin {
  public:
    using Socket = asio::ip::tcp::socket;
    using Serve = std::function<void(Socket&)>;
    // On Windows, the longest a served connection's receive or send waits: there a shutdown
    // does not wake it, and the server must still end.
    static constexpr std::chrono::milliseconds kWaitLimit{10000};

    explicit LoopbackOrigin(Serve serve);
    // Ends the server: closes the listener, shuts down every connection still served and
    // waits for their threads.
    ~LoopbackOrigin();

    LoopbackOrigin(const LoopbackOrigin&) = delete;
    LoopbackOrigin& operator=(const LoopbackOrigin&) = delete;

    std::uint16_t port() const { return m_port; }
    // "http://127.0.0.1:PORT/"
    std::string url() const;
    int accepted() const { return m_accepted.load(); }

    // Serving behaviours.
    // Sends back every block as it comes; ends its sending when the client ends its own.
    static void echo(Socket& socket);
    // Reads until the client ends its sending, then sends everything back and closes: an
    // answer arriving proves that the way back stayed open after the client's end.
    static void echoAfterEnd(Socket& socket);
    // Reads one request head, hands it to `onHead` (when given), answers "HTTP/1.0 200 OK"
    // with `body` and closes.
    static Serve answerHttp(std::string body,
                            std::function<void(const std::string& head)> onHead = {});
    // Reads one request head, waits `delay`, answers "HTTP/1.0 200 OK" with `size` bytes,
    // written in blocks so that a large answer never sits in memory, and closes.
    static Serve answerBulk(std::int64_t size, std::chrono::milliseconds delay = {});

  private:
    // One accepted connection and the thread that serves it.
    struct Served {
        explicit Served(Socket accepted) : socket(std::move(accepted)) {}
        Socket socket;
        std::thread thread;
        std::atomic<bool> finished{false};
    };

    // Accepts connections, each served on a thread of its own, until the origin ends. The
    // accepts block: under Wine a pending asynchronous accept was seen never to complete
    // once its acceptor was closed, which kept the origin from ever ending.
    void acceptUntilStopped();
    // Joins the threads whose serving has ended and forgets the connections they closed, so
    // that an origin that serves many connections holds only those still open.
    void reapFinished();

    asio::io_context m_context;
    asio::ip::tcp::acceptor m_acceptor;
    std::uint16_t m_port;
    Serve m_serve;
    std::atomic<int> m_accepted{0};
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptThread;
    std::mutex m_mutex;
    std::list<Served> m_served;
};

}  // namespace testsupport
