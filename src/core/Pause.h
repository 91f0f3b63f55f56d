#pragma once

#include <chrono>

namespace core {

// A wait of the window thread. The window does not react meanwhile; events that arrive
// are queued and handled afterwards.
class Pause {
  public:
    virtual ~Pause() = default;
    virtual void pause(std::chrono::milliseconds duration) = 0;
};

// The real wait: the calling thread sleeps.
class ThreadSleepPause final : public Pause {
  public:
    void pause(std::chrono::milliseconds duration) override;
};

}  // namespace core
