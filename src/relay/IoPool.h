#pragma once

#include <asio/thread_pool.hpp>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace relay {

// The threads that serve every connection of every line: a few event loops of one thread
// each. A connection lives on one loop for its whole life, so its handlers never run at the
// same time and never hop between threads; the number of connections is bounded by
// descriptors, not by threads.
class IoPool {
  public:
    using Executor = asio::thread_pool::executor_type;

    explicit IoPool(std::size_t threads = defaultThreadCount());
    ~IoPool();

    IoPool(const IoPool&) = delete;
    IoPool& operator=(const IoPool&) = delete;

    // The loop that listeners run on.
    Executor executor() { return m_loops.front()->get_executor(); }
    // The loop for the next new connection, in turn.
    Executor nextExecutor();

    // Two loops at most: the relay moves bytes between sockets and leaves the other cores to
    // the programs at both ends.
    static std::size_t defaultThreadCount();

  private:
    std::vector<std::unique_ptr<asio::thread_pool>> m_loops;
    std::atomic<std::size_t> m_next{0};
};

}  // namespace relay
