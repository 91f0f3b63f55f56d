#pragma once

#include <QString>
#include <array>

#include "core/InstanceStarter.h"
#include "core/InstanceStatus.h"
#include "core/Outcome.h"

namespace core {
class InstallationLayout;
class RuntimeState;
class Sequencer;
}  // namespace core

namespace platform {
class ProcessTable;
}

namespace supervision {

class ProcessRunner;

// (Re)starts the four client instances, each in its own folder under the base directory.
class Launcher : public core::InstanceStarter {
  public:
    using Runners = std::array<ProcessRunner*, core::kInstanceCount>;

    Launcher(const core::InstallationLayout& layout, core::RuntimeState& state, Runners runners,
             platform::ProcessTable& processes, core::Sequencer& sequencer);

    // A step of the running sequence (or a sequence of its own): ends every copy of the
    // instance's executable, stops its runner, starts the client in the instance's folder when
    // its executable is there; the next step comes 300 ms later, so that the client and its
    // proxy settle. A client that exists but cannot be started is reported in an error notice
    // of the step, a missing one in the log; either only once while it stays so, since the
    // kickstart watcher keeps retrying. The wait follows in every case but an empty command
    // line, which fails the step (and so ends the sequence).
    void startP1() { startInstance(1); }
    void startP2() { startInstance(2); }
    void startP3() { startInstance(3); }
    void startP4() { startInstance(4); }
    void startInstance(int instance) override;
    // The launch itself, at once.
    core::Outcome launch(int instance);

    // Stops the instance's runner; its client, if still running, is killed. A launch
    // problem of the instance is reported again at its next launch.
    void stopInstance(int instance);

    ProcessRunner& runner(int instance) const;

    // Whether the instance's client program was missing at its last launch.
    bool programMissing(int instance) const {
        return m_programMissing[static_cast<std::size_t>(instance - 1)];
    }

  private:
    void stopRunner(int instance);
    // True when `problem` is new for the instance (and now remembered as reported).
    bool firstReport(int instance, const QString& problem);

    const core::InstallationLayout& m_layout;
    core::RuntimeState& m_state;
    Runners m_runners;
    platform::ProcessTable& m_processes;
    core::Sequencer& m_sequencer;
    // The last launch problem reported per instance; empty after a launch that worked.
    std::array<QString, core::kInstanceCount> m_reported;
    std::array<bool, core::kInstanceCount> m_programMissing{};
};

}  // namespace supervision
