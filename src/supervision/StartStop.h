#pragma once

namespace core {
class RelayLines;
class RuntimeState;
class UserInputs;
class Watchers;
}  // namespace core

namespace platform {
class ProcessTable;
}

namespace supervision {

class Launcher;

// The Start/Stop button: moves the program between idle and running.
class StartStop {
  public:
    StartStop(core::RuntimeState& state, Launcher& launcher, core::RelayLines& lines,
              core::Watchers& watchers, const core::UserInputs& inputs,
              platform::ProcessTable& processes);

    // Start when idle, Stop when running. Start launches the four clients, shows the
    // KickStart buttons, opens both lines and arms the watchers; a line that cannot open
    // throws core::OrvaneError with everything before it left done (the program then counts
    // as running, and Stop undoes it all). Stop ends the clients and the working mode's
    // companion programs, closes the lines, switches every watcher off and puts the state
    // back to idle.
    void startBtnClick();

    static constexpr auto kWaitingText = "Waiting Psiphon Ready...";

  private:
    void start();
    void stop();
    void endCompanionPrograms(int workingMode);

    core::RuntimeState& m_state;
    Launcher& m_launcher;
    core::RelayLines& m_lines;
    core::Watchers& m_watchers;
    const core::UserInputs& m_inputs;
    platform::ProcessTable& m_processes;
};

}  // namespace supervision
