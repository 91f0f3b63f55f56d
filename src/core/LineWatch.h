#pragma once

namespace core {

// The switching watchers as Start and Stop see them.
class LineWatch {
  public:
    virtual ~LineWatch() = default;
    // Start: a line waits, so the picking watcher runs.
    virtual void beginPicking() = 0;
    // Stop: every switching watcher, the limit watcher with them, stops.
    virtual void endWatching() = 0;
};

}  // namespace core
