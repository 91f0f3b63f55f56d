#pragma once

#include "core/RestartsToday.h"

namespace core {

// (Re)starts one client instance: ends every running copy of its executable, then
// launches it afresh in its folder and pauses the window thread.
class InstanceStarter {
  public:
    virtual ~InstanceStarter() = default;
    // A restart nobody clicked (a watcher's): it waits while the instance's restarts are
    // spaced, because its client keeps stopping right after its start. `cause` says which
    // watcher asked and why; the restart is counted once the client is started.
    virtual void startInstance(int instance, RestartCause cause) = 0;  // 1..4
    // The user's own restart (a KickStart button): at once, whatever the spacing says.
    virtual void restartAtOnce(int instance) = 0;
};

}  // namespace core
