#include "LineTraffic.h"

#include <arpa/inet.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

#include "BodyPattern.h"

namespace soak {

namespace {

// A request that gets no byte for this long is given up as stalled: no fault of the machine's
// load comes near it, while a line that holds a connection without relaying does.
constexpr int kStallMs = 30000;
constexpr std::size_t kMaxHead = 4096;
constexpr int kPauseAfterFailureMs = 50;

}  // namespace

// One request as its client saw it.
struct Fetch {
    Moment sent;
    Moment ended;
    bool answered = false;   // status 200, the whole body, then the end of the connection
    bool corrupted = false;  // a byte of the body differs, or more came than announced
    std::string what;        // why it failed
    std::uint64_t bytesReceived = 0;
    bool anyAnswer = false;  // at least one byte came back: the relay read the request
};

namespace {

// Closes the socket when the fetch ends, whichever way.
struct SocketGuard {
    int fd;
    ~SocketGuard() { ::close(fd); }
};

// Every request is kRequestBytes long: the head is padded with a header of its own.
std::string requestText(std::uint16_t originPort, std::uint64_t seed, std::uint64_t size,
                        std::uint64_t rate) {
    const std::string host = "127.0.0.1:" + std::to_string(originPort);
    std::string head = "GET http://" + host + "/" + std::to_string(seed) + "/" +
                       std::to_string(size) + "/" + std::to_string(rate) +
                       " HTTP/1.1\r\nHost: " + host + "\r\nX-Pad: ";
    const std::string end = "\r\n\r\n";
    head.append(kRequestBytes - head.size() - end.size(), 'p');
    return head + end;
}

// The answer so far, checked as it arrives.
class AnswerCheck {
  public:
    AnswerCheck(std::uint64_t seed, std::uint64_t size) : m_body(seed), m_size(size) {}

    // Takes the next bytes; false once the answer is known to be wrong (`what` says how).
    bool take(const char* data, std::size_t size, Fetch& fetch) {
        if (!m_headDone) {
            const std::size_t before = m_head.size();
            m_head.append(data, std::min(size, kMaxHead - before));
            const std::size_t end = m_head.find("\r\n\r\n");
            if (end == std::string::npos) {
                if (m_head.size() >= kMaxHead) {
                    fetch.what = "an answer head without an end";
                    return false;
                }
                return true;
            }
            m_headDone = true;
            if (m_head.compare(0, 12, "HTTP/1.1 200") != 0 &&
                m_head.compare(0, 12, "HTTP/1.0 200") != 0) {
                fetch.what = "answered " + m_head.substr(9, 3);
                return false;
            }
            const std::string length = "Content-Length: " + std::to_string(m_size) + "\r\n";
            if (m_head.find(length) == std::string::npos) {
                fetch.corrupted = true;
                fetch.what = "a 200 answer of another length";
                return false;
            }
            const std::size_t bodyStart = end + 4 - before;
            return takeBody(data + bodyStart, size - bodyStart, fetch);
        }
        return takeBody(data, size, fetch);
    }

    bool complete() const { return m_headDone && m_received == m_size; }
    bool started() const { return m_received > 0; }

  private:
    bool takeBody(const char* data, std::size_t size, Fetch& fetch) {
        if (m_received + size > m_size) {
            fetch.corrupted = true;
            fetch.what = "more bytes than the body has";
            return false;
        }
        if (!m_body.matches(m_received, data, size)) {
            fetch.corrupted = true;
            fetch.what = "bytes that differ from the body's at " + std::to_string(m_received);
            return false;
        }
        m_received += size;
        return true;
    }

    BodyPattern m_body;
    std::uint64_t m_size;
    std::string m_head;
    bool m_headDone = false;
    std::uint64_t m_received = 0;
};

std::uint64_t kernelBytesReceived(int socket) {
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) {
        return 0;
    }
    return info.tcpi_bytes_received;
}

Fetch fetch(std::uint16_t linePort, const std::string& request, std::uint64_t seed,
            std::uint64_t size) {
    Fetch result;
    result.sent = Clock::now();
    const SocketGuard socket{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(linePort);
    if (::connect(socket.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        result.what = std::string("connect: ") + std::strerror(errno);
        result.ended = Clock::now();
        return result;
    }
    const ssize_t sent = ::send(socket.fd, request.data(), request.size(), MSG_NOSIGNAL);
    if (sent != ssize_t(request.size())) {
        result.what = "the request could not be sent";
    }
    AnswerCheck answer(seed, size);
    bool ok = sent == ssize_t(request.size());
    bool ended = false;
    char block[64 * 1024];
    // A wrong answer is read to its end all the same, so that every byte the line relayed
    // reaches this side and is counted here as it is there.
    while (!ended) {
        pollfd ready{socket.fd, POLLIN, 0};
        if (::poll(&ready, 1, kStallMs) <= 0) {
            if (result.what.empty()) {
                result.what = "stalled: no byte for " + std::to_string(kStallMs / 1000) + " s";
            }
            break;
        }
        const ssize_t got = ::recv(socket.fd, block, sizeof block, 0);
        if (got < 0) {
            if (result.what.empty()) {
                result.what = std::string("receive: ") + std::strerror(errno);
            }
            break;
        }
        if (got == 0) {
            ended = true;
            break;
        }
        result.anyAnswer = true;
        ok = ok && answer.take(block, std::size_t(got), result);
    }
    // The kernel counts the end of the stream (FIN) as one byte received; the relay does not.
    result.bytesReceived = kernelBytesReceived(socket.fd) - (ended ? 1 : 0);
    result.anyAnswer = result.anyAnswer || result.bytesReceived > 0;
    result.answered = ok && ended && answer.complete();
    if (!result.answered && result.what.empty()) {
        result.what = !result.anyAnswer  ? "closed without an answer"
                      : answer.started() ? "closed in the middle of the body"
                                         : "closed in the middle of the answer head";
    }
    result.ended = Clock::now();
    return result;
}

}  // namespace

LineTraffic::LineTraffic(const TrafficPlan& plan) : m_plan(plan) {
    std::uint64_t seed = std::random_device{}();
    for (int line = 1; line <= 2; ++line) {
        for (int n = 0; n < plan.shortWorkers; ++n) {
            m_threads.emplace_back([this, line, seed = ++seed] { run(line, false, seed); });
        }
        for (int n = 0; n < plan.longWorkers; ++n) {
            m_threads.emplace_back([this, line, seed = ++seed] { run(line, true, seed); });
        }
    }
}

LineTraffic::~LineTraffic() {
    m_stopping = true;
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void LineTraffic::run(int line, bool longDownloads, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    while (!m_stopping) {
        if (m_paused) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        ++m_busy;
        if (m_paused) {
            // Paused between the test and the count: this request is not made.
            --m_busy;
            continue;
        }
        const std::uint64_t bodySeed = random();
        const std::uint64_t size =
            longDownloads ? m_plan.longBytes : random() % (m_plan.shortMaxBytes + 1);
        const std::uint64_t rate = longDownloads ? m_plan.longRate : 0;
        const Fetch done =
            fetch(m_plan.linePorts[std::size_t(line - 1)],
                  requestText(m_plan.originPort, bodySeed, size, rate), bodySeed, size);
        record(line, longDownloads, done);
        --m_busy;
        // A failed request waits too, so that a line without a working instance is not
        // hammered by a worker that fails at once, again and again.
        const int pauseMs =
            done.answered ? (longDownloads ? 0 : m_plan.shortPauseMs) : kPauseAfterFailureMs;
        if (pauseMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        }
    }
}

void LineTraffic::record(int line, bool longDownload, const Fetch& done) {
    const std::lock_guard lock(m_mutex);
    ++m_tally.requests;
    m_tally.bytesReceived += done.bytesReceived;
    if (done.anyAnswer) {
        m_tally.bytesSent += kRequestBytes;
    } else {
        ++m_tally.unanswered;
    }
    if (done.answered) {
        ++m_tally.answered;
        m_tally.longAnswered += longDownload;
        Moment& last = m_lastAnswered[std::size_t(line - 1)];
        last = std::max(last, done.ended);
        return;
    }
    if (done.corrupted) {
        ++m_tally.corrupted;
    } else {
        ++m_tally.failed;
    }
    m_failures.push_back(
        {line, done.sent, done.ended,
         done.corrupted ? FailedRequest::Kind::Corrupted : FailedRequest::Kind::Failed, done.what});
}

TrafficTally LineTraffic::tally() const {
    const std::lock_guard lock(m_mutex);
    return m_tally;
}

Moment LineTraffic::lastAnswered(int line) const {
    const std::lock_guard lock(m_mutex);
    return m_lastAnswered[std::size_t(line - 1)];
}

std::vector<FailedRequest> LineTraffic::takeFailures() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_failures, {});
}

}  // namespace soak
