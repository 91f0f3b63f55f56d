#pragma once

#include <QString>

namespace core {
class Pause;
class RelayLines;
class RuntimeState;
class UserInputs;
class Watchers;
}  // namespace core

namespace switching {

class Companions;

// Keeps each line pointed at a connected instance. `cntdWatcher` picks for a waiting line
// the lowest-numbered connected instance that the other line does not hold; `cntgWatcher`
// shows the lines' traffic and the total, releases a line whose instance falls back to
// connecting, and switches the limit watcher with its check box. Line 2 takes part only in
// the two-line working modes.
//
// As a rule only one of the two timers runs: `cntdWatcher` while a line waits, `cntgWatcher`
// while the lines are served; in the two-line modes both run while line 2 waits.
class LineSwitcher {
  public:
    static constexpr const char* kTargetHost = "127.0.0.1";
    static constexpr int kFirstInstancePort = 2000;  // instance N listens on 2000 + N

    // `firstInstancePort` + N is the proxy port of instance N; only tests that run clients on
    // free ports change it.
    LineSwitcher(core::RuntimeState& state, core::Watchers& watchers, core::RelayLines& lines,
                 const core::UserInputs& inputs, core::Pause& pause, Companions& companions,
                 int firstInstancePort = kFirstInstancePort);

    // Tick of `cntdWatcher` (300 ms): line 1 picks first, then line 2 in the same tick.
    void cntdWatcherTimer();
    // Tick of `cntgWatcher` (300 ms).
    void cntgWatcherTimer();

  private:
    // The first instance, by number, that reads "Connected" and is not held by `otherLine`;
    // 0 when there is none.
    int freeConnectedInstance(int otherLine) const;
    void assign(int line, int instance);
    void releaseIfConnecting(int line);

    core::RuntimeState& m_state;
    core::Watchers& m_watchers;
    core::RelayLines& m_lines;
    const core::UserInputs& m_inputs;
    core::Pause& m_pause;
    Companions& m_companions;
    int m_firstInstancePort;
};

}  // namespace switching
