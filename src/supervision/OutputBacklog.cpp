/*
 * Counts waiting characters under one mutex and uses two thresholds, so that the reader does not
 * stop and resume at every delivery.
 */
#include "supervision/OutputBacklog.h"

#include <algorithm>

namespace supervision {

void OutputBacklog::add(qsizetype chars) {
    const std::lock_guard lock(m_mutex);
    m_size += chars;
    // With a limit of 100, a size of 101 sets the flag; it holds at 51 and is cleared at 50.
    m_full = m_full || m_size > m_limit;
}

void OutputBacklog::waitForRoom() {
    std::unique_lock lock(m_mutex);
    m_room.wait(lock, [this] { return !m_full || m_released; });
}

void OutputBacklog::remove(qsizetype chars) {
    bool roomNow = false;
    {
        const std::lock_guard lock(m_mutex);
        // Clamped at zero, so removing more than is counted, as after a reset, cannot leave a
        // negative size.
        m_size = std::max<qsizetype>(0, m_size - chars);
        roomNow = m_full && m_size <= m_limit / 2;
        m_full = m_full && !roomNow;
    }
    if (roomNow) {
        m_room.notify_all();
    }
}

void OutputBacklog::release() {
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
    }
    m_room.notify_all();
}

void OutputBacklog::reset() {
    const std::lock_guard lock(m_mutex);
    m_size = 0;
    m_full = false;
    m_released = false;
}

qsizetype OutputBacklog::size() const {
    const std::lock_guard lock(m_mutex);
    return m_size;
}

bool OutputBacklog::isPaused() const {
    const std::lock_guard lock(m_mutex);
    return m_full && !m_released;
}

}  // namespace supervision
