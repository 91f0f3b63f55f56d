#pragma once

#include <QString>
#include <QTimer>
#include <array>
#include <chrono>
#include <optional>

#include "core/InstanceStarter.h"
#include "core/InstanceStatus.h"
#include "core/Outcome.h"
#include "core/RestartSpacing.h"
#include "supervision/RunEnd.h"

namespace core {
class InstallationLayout;
class RuntimeState;
class Sequencer;
struct UserSettings;
}  // namespace core

namespace platform {
class ProcessTable;
}

namespace supervision {

class ProcessRunner;

// (Re)starts the four client instances, each in its own folder under the base directory.
//
// A client that ends by itself within ten seconds of its start is told in the log and in its
// instance's stop message, with the message of its last Error notice. Automatic restarts of
// such an instance are spaced (see core::RestartSpacing, whose first spacing is the kickstart
// time): one asked for too early is held and comes once the spacing is over, the log saying
// when. The user's own restart comes at once.
class Launcher : public core::InstanceStarter {
  public:
    using Runners = std::array<ProcessRunner*, core::kInstanceCount>;

    Launcher(const core::InstallationLayout& layout, core::RuntimeState& state, Runners runners,
             platform::ProcessTable& processes, core::Sequencer& sequencer,
             const core::UserSettings& settings,
             const core::RestartSpacing::Clock& clock = core::RestartSpacing::steadyClock());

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
    // An automatic restart (and Start's launches, which come after Stop forgot the spacing):
    // a step as above, or held while the instance's restarts are spaced. A restart asked for
    // while one is held changes nothing.
    void startInstance(int instance) override;
    // The user's restart: a step as above at once; a held restart is dropped.
    void restartAtOnce(int instance) override;
    // The launch itself, at once.
    core::Outcome launch(int instance);

    // Stops the instance's runner; its client, if still running, is killed. A launch
    // problem of the instance is reported again at its next launch; a held restart is dropped
    // and the spacing forgotten.
    void stopInstance(int instance);

    // The instance's client ended by itself (its runner has delivered all of its lines). Within
    // ten seconds of its start, and while running, the log and the stop message say why.
    void clientEnded(int instance, const RunEnd& end);

    // The instance's client found no server in its region: its run counts as one that failed
    // at once, so that the automatic restarts are spaced as for a client that keeps stopping.
    void noServerFound(int instance);

    // How long the instance's held restart was set to wait; none when none is held.
    std::optional<std::chrono::milliseconds> heldRestart(int instance) const;
    // The held restart falls due (its timer's tick): the launch as a step, the kickstart count
    // from 0.
    void heldRestartDue(int instance);

    ProcessRunner& runner(int instance) const;

    // Whether the instance's client program was missing at its last launch.
    bool programMissing(int instance) const {
        return m_programMissing[static_cast<std::size_t>(instance - 1)];
    }

  private:
    void stopRunner(int instance);
    void holdRestart(int instance, std::chrono::milliseconds wait);
    // The spacing after the first quick end: the kickstart time as typed, or its default.
    std::chrono::milliseconds firstSpacing() const;
    core::RestartSpacing& spacing(int instance);
    QTimer& heldTimer(int instance);
    const QTimer& heldTimer(int instance) const;
    // True when `problem` is new for the instance (and now remembered as reported).
    bool firstReport(int instance, const QString& problem);

    const core::InstallationLayout& m_layout;
    core::RuntimeState& m_state;
    Runners m_runners;
    platform::ProcessTable& m_processes;
    core::Sequencer& m_sequencer;
    const core::UserSettings& m_settings;
    std::array<core::RestartSpacing, core::kInstanceCount> m_spacing;
    std::array<QTimer, core::kInstanceCount> m_heldRestarts;
    // The last launch problem reported per instance; empty after a launch that worked.
    std::array<QString, core::kInstanceCount> m_reported;
    std::array<bool, core::kInstanceCount> m_programMissing{};
};

}  // namespace supervision
