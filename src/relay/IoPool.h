#pragma once

#include <asio/thread_pool.hpp>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace relay {

// The threads that serve every connection of every line: a few event loops of one thread
// each. A connection lives on one loop for its whole life, so its handlers never run at the
// same time and never hop between threads; the number of connections is bounded by
// descriptors, not by threads.
//
// The loops run only while some line is open: the first `acquire` starts their threads and
// the last `release` lets them finish what is left and end, so a program whose lines are
// closed holds no relay thread.
class IoPool {
  public:
    using Executor = asio::thread_pool::executor_type;

    explicit IoPool(std::size_t threads = defaultThreadCount());
    ~IoPool();

    IoPool(const IoPool&) = delete;
    IoPool& operator=(const IoPool&) = delete;

    // Starts the loops if no one held them. Each acquire is matched by one release.
    void acquire();
    // Once nobody holds the loops, waits until their work is done and their threads have
    // ended. Not to be called from one of the pool's threads.
    void release();

    // The number of loops.
    std::size_t size() const { return m_size; }
    // Loop `index` (below size()); only while the pool is held.
    Executor executor(std::size_t index = 0) { return m_loops[index]->get_executor(); }
    // The loop for the next new connection, in turn; only while the pool is held.
    Executor nextExecutor();

    // Two loops at most: the relay moves bytes between sockets and leaves the other cores to
    // the programs at both ends.
    static std::size_t defaultThreadCount();

  private:
    const std::size_t m_size;
    std::mutex m_usersMutex;
    std::size_t m_users = 0;
    std::vector<std::unique_ptr<asio::thread_pool>> m_loops;
    std::atomic<std::size_t> m_next{0};
};

}  // namespace relay
