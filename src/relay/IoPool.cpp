#include "relay/IoPool.h"

#include <algorithm>
#include <asio/post.hpp>
#include <string>
#include <thread>

#include "platform/ThreadName.h"

namespace relay {

IoPool::IoPool(std::size_t threads) : m_size(std::max<std::size_t>(threads, 1)) {}

IoPool::~IoPool() {
    // Lines are closed before their pool goes; what is left (idle waits) is simply dropped.
    for (auto& loop : m_loops) {
        loop->stop();
    }
    for (auto& loop : m_loops) {
        loop->join();
    }
}

void IoPool::acquire() {
    std::lock_guard lock(m_usersMutex);
    if (m_users++ > 0) {
        return;
    }
    for (std::size_t i = 0; i < m_size; ++i) {
        m_loops.push_back(std::make_unique<asio::thread_pool>(1));
        // The loop's one thread takes this first, before any socket work.
        asio::post(*m_loops.back(), [name = "orvane-relay-" + std::to_string(i + 1)] {
            platform::nameCurrentThread(name.c_str());
        });
    }
}

void IoPool::release() {
    std::lock_guard lock(m_usersMutex);
    if (m_users == 0 || --m_users > 0) {
        return;
    }
    // join() lets each loop run until it has no work left (handlers of closed sockets still
    // complete), then ends its thread.
    for (auto& loop : m_loops) {
        loop->join();
    }
    m_loops.clear();
}

IoPool::Executor IoPool::nextExecutor() {
    const std::size_t turn = m_next.fetch_add(1, std::memory_order_relaxed);
    return m_loops[turn % m_loops.size()]->get_executor();
}

std::size_t IoPool::defaultThreadCount() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 2);
}

}  // namespace relay
