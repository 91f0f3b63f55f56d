#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/LineView.h"
#include "core/Traffic.h"

namespace core {
class RelayLines;
class RuntimeState;
class Sequencer;
struct UserSettings;
}  // namespace core

namespace switching {

class Companions;

// Keeps each line pointed at a connected instance. `cntdWatcher` picks for a waiting line
// the lowest-numbered connected instance that the other line does not hold; `cntgWatcher`
// shows the lines' traffic and the total, releases a line whose instance falls back to
// connecting or stops responding, and ends each tick with `servingTicked` (where the limit
// watcher follows its check box). Line 2 takes part only in the working modes that pick it.
//
// A line whose use balances ("Line 1 uses": every connected instance) waits while no
// instance reads "Connected" and serves the set of those that do otherwise (not one being
// restarted): its pick serves that set, and `cntgWatcher` follows it at each tick, adding
// an instance that connects and dropping one that is lost, with a line on the O-Log for each.
// A line of one instance beside it picks as above: a balancing line holds no single instance.
//
// As a rule only one of the two timers runs: `cntdWatcher` while a line waits, `cntgWatcher`
// while the lines are served; in the two-line modes both run while line 2 waits.
class LineSwitcher {
  public:
    LineSwitcher(core::RuntimeState& state, core::RelayLines& lines, core::Traffic& traffic,
                 const core::UserSettings& settings, core::Sequencer& sequencer,
                 Companions& companions, std::function<void()> servingTicked);

    // Tick of `cntdWatcher` (300 ms): line 1 picks first, then line 2 in the same tick. A pick
    // is followed by 300 ms for the instance's proxy and the companion programs to settle,
    // as a wait between steps.
    void cntdWatcherTimer();
    // Tick of `cntgWatcher` (300 ms). A release is followed by a wait of 200 ms.
    void cntgWatcherTimer();

    // Start: a line waits, so the picking watcher runs.
    void beginPicking();
    // Stop: both watchers of the lines stop.
    void endWatching();

    // The lines are served: the serving watcher runs.
    void beginServing();

    bool isPicking() const { return m_cntdWatcher.isActive(); }
    bool isServing() const { return m_cntgWatcher.isActive(); }

    // The instances a balancing line serves now: those that read "Connected" and are not
    // being restarted, in order.
    std::vector<int> servableInstances() const;

  private:
    // The first instance, by number, that reads "Connected" and is not held by `otherLine`;
    // 0 when there is none.
    int freeConnectedInstance(int otherLine) const;
    // Points `line` at a free connected instance, if there is one, and then (after the wait)
    // runs `afterPick`.
    void pick(int line, std::function<void()> afterPick);
    // Releases `line` when its instance has lost its tunnel ("Connecting", "Not responding");
    // the picking watcher comes on after the wait.
    void releaseIfLost(int line);
    // For a balancing line: serves the instances that are servable now, logging each that
    // joins or leaves; without any, the line waits as at a release.
    void followServable(int line);
    // Points a balancing `line` at `instances` (empty: the line waits) and logs the change.
    void serveSet(int line, const std::vector<int>& instances);
    // After a release: the serving watcher stops and, after the wait, the picking one runs.
    void pickAgain();
    // At once when `instance`'s client is started afresh: a balancing line that serves it
    // serves the others, so that no new connection meets its proxy while it is gone.
    void leaveRestarting(int instance);
    // What line `line`'s caption shows while it is served.
    core::LineView servedView(int line, const core::Traffic::LineReading& reading) const;

    core::RuntimeState& m_state;
    core::RelayLines& m_lines;
    core::Traffic& m_traffic;
    const core::UserSettings& m_settings;
    core::Sequencer& m_sequencer;
    Companions& m_companions;
    std::function<void()> m_servingTicked;
    QTimer m_cntdWatcher;
    QTimer m_cntgWatcher;
};

}  // namespace switching
