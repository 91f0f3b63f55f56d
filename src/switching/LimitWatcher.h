#pragma once

#include <QString>
#include <QTimer>
#include <optional>

#include "core/FieldNumber.h"
#include "core/Outcome.h"

namespace core {
class InstanceStarter;
class RuntimeState;
class Sequencer;
class Traffic;
struct UserSettings;
}  // namespace core

namespace switching {

// The auto reset limit: restarts the instance behind a line once the line's upload plus
// download has passed the number of MiB the user typed, and starts that line's count again.
// On a balancing line each instance it serves is tested by its own traffic through the lines
// (both lines together): the instance that passed the limit is restarted and its own count
// starts again, while the line's count and its other instances stay.
class LimitWatcher {
  public:
    LimitWatcher(const core::RuntimeState& state, core::Traffic& traffic,
                 const core::UserSettings& settings, core::InstanceStarter& starter,
                 core::Sequencer& sequencer);

    // Tick of `limitWatcher` (500 ms): line 1, then line 2, each a step, so that a restart's
    // settling time comes before the next line is tested. An empty limit does nothing. A limit
    // that is not a number in the user's format fails the tick naming the text, once per such
    // text: while the text stays the same the following ticks end quietly (the next Start
    // reports it again), and neither line is tested on any substitute value.
    core::Outcome limitWatcherTimer();

    // Switches `limitWatcher` on or off; one that runs is not restarted.
    void setWatching(bool enabled);
    bool isWatching() const { return m_timer.isActive(); }

    // The limit text as a number in the user's locale (its decimal separator, no group
    // separators); nothing when it is not one.
    static std::optional<double> parseLimit(const QString& text);

  private:
    void resetIfOver(int line, double limitMB);
    void resetInstanceIfOver(int instance, double limitMB);

    const core::RuntimeState& m_state;
    core::Traffic& m_traffic;
    const core::UserSettings& m_settings;
    core::InstanceStarter& m_starter;
    core::Sequencer& m_sequencer;
    core::FieldNumber<double> m_limit;
    QTimer m_timer;
};

}  // namespace switching
