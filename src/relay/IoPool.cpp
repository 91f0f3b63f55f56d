#include "relay/IoPool.h"

#include <algorithm>
#include <thread>

namespace relay {

IoPool::IoPool(std::size_t threads) : m_pool(std::max<std::size_t>(threads, 1)) {}

IoPool::~IoPool() {
    // Lines are closed before their pool goes; what is left (idle waits) is simply dropped.
    m_pool.stop();
    m_pool.join();
}

std::size_t IoPool::defaultThreadCount() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 2);
}

}  // namespace relay
