#pragma once

#include <asio/error_code.hpp>
#include <asio/ip/tcp.hpp>
#include <cstddef>

namespace relay {

// A kernel pipe through which one direction of a connection moves bytes from one socket to
// another without copying them into the process (Linux splice). Elsewhere `available()` is
// false and the relay copies through a buffer instead.
//
// The pipe is taken from a per-thread stock when bytes first enter it and given back once it
// is empty again, so an idle connection holds no pipe and no descriptors beyond its sockets.
class ZeroCopyPipe {
  public:
    using NativeSocket = asio::ip::tcp::socket::native_handle_type;

    ZeroCopyPipe() = default;
    ~ZeroCopyPipe();
    ZeroCopyPipe(const ZeroCopyPipe&) = delete;
    ZeroCopyPipe& operator=(const ZeroCopyPipe&) = delete;

    static bool available();

    // Moves what `from` has received into the pipe, as much as the pipe takes. Returns the
    // number moved; 0 with no error means `from` has ended its sending. Sets `ec`
    // (would_block when nothing is waiting) on failure.
    std::size_t fill(NativeSocket from, asio::error_code& ec);

    // Moves as much as `to` accepts now out of the pipe; returns the number moved.
    std::size_t drain(NativeSocket to, asio::error_code& ec);

    // Bytes taken in and not yet handed on.
    std::size_t held() const { return m_held; }

    // Gives the pipe back to the stock (or closes it); only when nothing is held.
    void release();

  private:
    int m_read = -1;
    int m_write = -1;
    std::size_t m_held = 0;
};

}  // namespace relay
