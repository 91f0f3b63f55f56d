/*
 * Turns the error of a failed accept into what the line's owner is told, and measures each failure
 * against the last told one to decide whether to stay quiet.
 */
#include "relay/AcceptFailures.h"

#include <asio/error.hpp>
#include <utility>

namespace relay {

AcceptFailure AcceptFailure::from(const std::error_code& error) {
    // EMFILE for the program's own limit (WSAEMFILE on Windows), ENFILE for the system's.
    const bool outOfDescriptors = error == asio::error::no_descriptors ||
                                  error == std::errc::too_many_files_open ||
                                  error == std::errc::too_many_files_open_in_system;
    return {outOfDescriptors, error.message()};
}

AcceptFailures::AcceptFailures(std::function<Clock::time_point()> now) : m_now(std::move(now)) {}

bool AcceptFailures::note() {
    const Clock::time_point now = m_now();
    const std::lock_guard lock(m_mutex);
    // Quiet failures leave m_lastTold alone: after one told at 0 s, one at 59 s is dropped and one
    // at 60 s is told.
    if (m_lastTold && now - *m_lastTold < kQuietTime) {
        return false;
    }
    m_lastTold = now;
    return true;
}

}  // namespace relay
