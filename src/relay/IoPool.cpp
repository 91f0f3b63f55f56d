#include "relay/IoPool.h"

#include <algorithm>
#include <thread>

namespace relay {

IoPool::IoPool(std::size_t threads) {
    for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) {
        m_loops.push_back(std::make_unique<asio::thread_pool>(1));
    }
}

IoPool::~IoPool() {
    // Lines are closed before their pool goes; what is left (idle waits) is simply dropped.
    for (auto& loop : m_loops) {
        loop->stop();
    }
    for (auto& loop : m_loops) {
        loop->join();
    }
}

IoPool::Executor IoPool::nextExecutor() {
    const std::size_t turn = m_next.fetch_add(1, std::memory_order_relaxed);
    return m_loops[turn % m_loops.size()]->get_executor();
}

std::size_t IoPool::defaultThreadCount() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 2);
}

}  // namespace relay
