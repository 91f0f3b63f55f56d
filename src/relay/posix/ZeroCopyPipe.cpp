#include "relay/ZeroCopyPipe.h"

#include <fcntl.h>
#include <unistd.h>
#include <asio/error.hpp>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

namespace relay {

namespace {

#if defined(__linux__)

// Pipes kept per thread for the next burst of traffic, so that a busy connection does not
// create and close a pipe for each burst.
constexpr std::size_t kStockLimit = 64;
// Larger than the default pipe, so that a bulk transfer takes fewer calls per byte.
constexpr int kPipeSize = 256 * 1024;

struct PipeStock {
    std::vector<std::pair<int, int>> pipes;

    ~PipeStock() {
        for (auto [readEnd, writeEnd] : pipes) {
            ::close(readEnd);
            ::close(writeEnd);
        }
    }
};

thread_local PipeStock stock;

asio::error_code lastError() {
    const int error = errno;
    if (error == EAGAIN || error == EWOULDBLOCK) {
        return asio::error::would_block;
    }
    return {error, asio::error::get_system_category()};
}

bool acquire(int& readEnd, int& writeEnd, asio::error_code& ec) {
    if (!stock.pipes.empty()) {
        std::tie(readEnd, writeEnd) = stock.pipes.back();
        stock.pipes.pop_back();
        return true;
    }
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) {
        ec = lastError();
        return false;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
    // Where the system refuses the larger size the default one serves as well.
    ::fcntl(writeEnd, F_SETPIPE_SZ, kPipeSize);
    return true;
}

#endif

}  // namespace

ZeroCopyPipe::~ZeroCopyPipe() {
#if defined(__linux__)
    if (m_read >= 0) {
        // A pipe that still holds bytes of an aborted connection is not reused.
        ::close(m_read);
        ::close(m_write);
    }
#endif
}

bool ZeroCopyPipe::available() {
#if defined(__linux__)
    // Splicing into a socket whose peer has gone raises SIGPIPE, which would end the whole
    // program; the error comes back as EPIPE instead and closes that connection only.
    static std::once_flag ignorePipeSignal;
    std::call_once(ignorePipeSignal, [] { std::signal(SIGPIPE, SIG_IGN); });
    return true;
#else
    return false;
#endif
}

std::size_t ZeroCopyPipe::fill(NativeSocket from, asio::error_code& ec) {
#if defined(__linux__)
    if (m_read < 0 && !acquire(m_read, m_write, ec)) {
        return 0;
    }
    const ssize_t moved =
        ::splice(from, nullptr, m_write, nullptr, kPipeSize, SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
    if (moved < 0) {
        ec = lastError();
        return 0;
    }
    ec.clear();
    m_held += static_cast<std::size_t>(moved);
    return static_cast<std::size_t>(moved);
#else
    (void)from;
    ec = asio::error::operation_not_supported;
    return 0;
#endif
}

std::size_t ZeroCopyPipe::drain(NativeSocket to, asio::error_code& ec) {
#if defined(__linux__)
    std::size_t total = 0;
    while (m_held > 0) {
        const ssize_t moved =
            ::splice(m_read, nullptr, to, nullptr, m_held, SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
        if (moved < 0) {
            ec = lastError();
            return total;
        }
        m_held -= static_cast<std::size_t>(moved);
        total += static_cast<std::size_t>(moved);
    }
    ec.clear();
    return total;
#else
    (void)to;
    ec = asio::error::operation_not_supported;
    return 0;
#endif
}

void ZeroCopyPipe::release() {
#if defined(__linux__)
    if (m_read < 0 || m_held != 0) {
        return;
    }
    if (stock.pipes.size() < kStockLimit) {
        stock.pipes.emplace_back(m_read, m_write);
    } else {
        ::close(m_read);
        ::close(m_write);
    }
    m_read = -1;
    m_write = -1;
#endif
}

}  // namespace relay
