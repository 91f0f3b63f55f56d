#pragma once

namespace core {

// (Re)starts one client instance: ends every running copy of its executable, then
// launches it afresh in its folder and pauses the window thread.
class InstanceStarter {
  public:
    virtual ~InstanceStarter() = default;
    // A restart nobody clicked (a watcher's, Start's): it waits while the instance's restarts
    // are spaced, because its client keeps stopping right after its start.
    virtual void startInstance(int instance) = 0;  // 1..4
    // The user's own restart: at once, whatever the spacing says.
    virtual void restartAtOnce(int instance) = 0;
};

}  // namespace core
