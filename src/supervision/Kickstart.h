#pragma once

namespace core {
class InstanceStarter;
class RuntimeState;
class UserInputs;
class Watchers;
}  // namespace core

namespace supervision {

// Restarts instances that stay in the connecting phase too long. An instance is watched
// while its KickStart button is shown; each tick of the one-second kickStartWatcher counts
// for every watched instance, and one whose count has passed the limit ("Auto Kickstart
// Psiphon Every" N "Sec") is restarted through its button and counts from 0 again.
class Kickstart {
  public:
    Kickstart(core::RuntimeState& state, core::InstanceStarter& starter,
              const core::UserInputs& inputs, core::Watchers& watchers);

    // Tick of kickStartWatcher. An empty limit counts nothing. A limit that is not an
    // integer throws core::OrvaneError before any counter moves, once per tick while an
    // instance is watched; with none watched the limit is never read.
    void kickStartWatcherTimer();

    // "Auto Kickstart Psiphon Every" ticked or unticked: switches the watcher, in any state.
    void chkKckStClick(bool ticked);

    // The KickStart buttons: restart their instance at once; the tick counter stays.
    void btnKs1Click() { btnKsClick(1); }
    void btnKs2Click() { btnKsClick(2); }
    void btnKs3Click() { btnKsClick(3); }
    void btnKs4Click() { btnKsClick(4); }
    void btnKsClick(int instance);

  private:
    core::RuntimeState& m_state;
    core::InstanceStarter& m_starter;
    const core::UserInputs& m_inputs;
    core::Watchers& m_watchers;
};

}  // namespace supervision
