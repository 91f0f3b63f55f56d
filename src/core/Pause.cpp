/*
 * Sleeps at least the given time; zero or less returns at once.
 */
#include "core/Pause.h"

#include <thread>

namespace core {

void ThreadSleepPause::pause(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace core
