#pragma once

#include <QString>
#include <QTimer>

#include "core/FieldNumber.h"
#include "core/Outcome.h"

namespace core {
class InstanceStarter;
class RuntimeState;
class Sequencer;
struct UserSettings;
}  // namespace core

namespace supervision {

// Restarts instances that stay in the connecting phase too long. An instance is watched
// while its KickStart button is shown; each tick of the one-second kickStartWatcher counts
// for every watched instance, and one whose count has passed the limit ("Auto Kickstart
// Psiphon Every" N "Sec") is restarted and counts from 0 again. The watcher's restarts are
// automatic ones, which the launcher spaces for a client that keeps stopping right after its
// start; the buttons restart at once.
class Kickstart {
  public:
    Kickstart(core::RuntimeState& state, core::InstanceStarter& starter,
              const core::UserSettings& settings, core::Sequencer& sequencer);

    // Tick of kickStartWatcher: the instances are looked at one after the other, each a step,
    // so that a restart's settling time comes before the next is looked at. An empty limit
    // counts nothing. A limit that is not an integer counts and restarts nothing; it fails the
    // tick once per such text while an instance is watched (the following ticks end quietly,
    // a changed text and the next Start report it again); with none watched the limit is
    // never read.
    void kickStartWatcherTimer();

    // "Auto Kickstart Psiphon Every" ticked or unticked: switches the watcher, in any state.
    void chkKckStClick(bool ticked) { setWatching(ticked); }
    void setWatching(bool enabled);
    bool isWatching() const { return m_kickStartWatcher.isActive(); }

    // The KickStart buttons: restart their instance at once, whatever the spacing of automatic
    // restarts says; the tick counter stays.
    void btnKs1Click() { btnKsClick(1); }
    void btnKs2Click() { btnKsClick(2); }
    void btnKs3Click() { btnKsClick(3); }
    void btnKs4Click() { btnKsClick(4); }
    void btnKsClick(int instance);

  private:
    core::Outcome watchInstance(int instance);

    core::RuntimeState& m_state;
    core::InstanceStarter& m_starter;
    const core::UserSettings& m_settings;
    core::Sequencer& m_sequencer;
    core::FieldNumber<int> m_limit;
    QTimer m_kickStartWatcher;
};

}  // namespace supervision
