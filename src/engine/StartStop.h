#pragma once

#include "core/Outcome.h"

namespace core {
class InstallationLayout;
class RelayLines;
class RuntimeState;
class Sequencer;
class Traffic;
struct UserSettings;
}  // namespace core

namespace platform {
class ProcessTable;
}

namespace settings {
class ClientConfigFiles;
}

namespace supervision {
class Launcher;
}

namespace engine {

class Watchers;

// The Start/Stop button: moves the program between idle and running.
class StartStop {
  public:
    struct Parts {
        core::RuntimeState& state;
        core::Traffic& traffic;
        supervision::Launcher& launcher;
        core::RelayLines& lines;
        Watchers& watchers;
        const core::UserSettings& settings;
        platform::ProcessTable& processes;
        const core::InstallationLayout& layout;
        core::Sequencer& sequencer;
        const settings::ClientConfigFiles& clientConfig;
    };

    explicit StartStop(Parts parts);

    // Start when idle, Stop when running, as steps of the running sequence. Start launches the
    // four clients (each launch a step, with the client's settling time after it), shows the
    // KickStart buttons, opens both lines (on every IPv4 interface when they are shared on
    // the local network, otherwise on loopback) and arms the watchers; a line that cannot open
    // fails the step with everything before it left done (the program then counts as
    // running, and Stop undoes it all). The log says, once for each instance whose client
    // keeps its diagnostic notices to itself, what Orvane cannot see of it. Instances whose
    // client program is missing are named, all in one notice, once the sequence is through.
    // Stop ends the clients and the working mode's companion programs, closes the lines,
    // switches every watcher off and puts the state back to idle.
    core::Outcome startBtnClick();

  private:
    void start();
    void noteHiddenDiagnostics();
    core::Outcome openLinesAndWatch();
    void stop();
    void endCompanionPrograms();
    core::Outcome reportMissingClients() const;

    Parts m_;
};

}  // namespace engine
