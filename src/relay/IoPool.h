#pragma once

#include <asio/thread_pool.hpp>
#include <cstddef>

namespace relay {

// The threads that serve every connection of every line: a few threads sharing one event
// loop, so the number of connections is bounded by descriptors, not by threads.
class IoPool {
  public:
    using Executor = asio::thread_pool::executor_type;

    explicit IoPool(std::size_t threads = defaultThreadCount());
    ~IoPool();

    IoPool(const IoPool&) = delete;
    IoPool& operator=(const IoPool&) = delete;

    Executor executor() { return m_pool.get_executor(); }

    // Two threads at most: the relay moves bytes between sockets and leaves the other cores
    // to the programs at both ends.
    static std::size_t defaultThreadCount();

  private:
    asio::thread_pool m_pool;
};

}  // namespace relay
