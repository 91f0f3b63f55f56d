#include "supervision/Supervisor.h"

#include "core/Sequencer.h"

namespace supervision {

namespace {

std::array<std::unique_ptr<ProcessRunner>, core::kInstanceCount> makeRunners() {
    std::array<std::unique_ptr<ProcessRunner>, core::kInstanceCount> runners;
    for (auto& runner : runners) {
        runner = std::make_unique<ProcessRunner>();
    }
    return runners;
}

}  // namespace

Launcher::Runners Supervisor::runnerPointers(
    const std::array<std::unique_ptr<ProcessRunner>, core::kInstanceCount>& runners) {
    Launcher::Runners pointers{};
    for (std::size_t i = 0; i < runners.size(); ++i) {
        pointers[i] = runners[i].get();
    }
    return pointers;
}

Supervisor::Supervisor(core::RuntimeState& state, const core::InstallationLayout& layout,
                       const core::UserSettings& settings, platform::ProcessTable& processes,
                       core::Sequencer& sequencer, QObject* parent)
    : QObject(parent),
      m_runners(makeRunners()),
      // Launched later than the reader exists, but only told once a client has run.
      m_noticeReader(state, [this](int instance) { m_launcher.noServerFound(instance); }),
      m_launcher(layout, state, runnerPointers(m_runners), processes, sequencer, settings),
      m_kickstart(state, m_launcher, settings, sequencer) {
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        // Never between two steps of a sequence: a notice that comes during Start's launches is
        // read after Start's last step. What a run said is dropped if that run was ended
        // meanwhile (by Stop or a restart), as it would never have been delivered after it.
        connect(&runner(n), &ProcessRunner::newLine, this,
                [this, n, &sequencer](const QString& text, int outputType) {
                    sequencer.deliver([this, n, text, outputType, run = runner(n).runNumber()] {
                        if (runner(n).runNumber() == run) {
                            m_noticeReader.handleLine(n, text, outputType);
                        }
                    });
                });
        // While a sequence runs, the lines wait in their runner, within its backlog's bound,
        // rather than among the held events, where nothing would slow a flooding client down.
        // One held event per runner lets them go on once the sequence is over: they are then
        // read after the events held meanwhile, as if they had been printed a moment later
        // (lines still in a client's pipe are overtaken by a timer's tick in the same way);
        // among themselves they keep their order.
        runner(n).setDeliveryGate([&sequencer, runner = &runner(n)] {
            if (!sequencer.holdsEvents()) {
                return true;
            }
            sequencer.deliver([runner] { runner->resumeDelivery(); }, runner);
            return false;
        });
        // Stop and the launcher's restarts stop the runner first, so only a client that
        // ended by itself gets here.
        connect(&runner(n), &ProcessRunner::runEnded, this,
                [this, n, &sequencer](const RunEnd& end) {
                    sequencer.deliver([this, n, end, run = runner(n).runNumber()] {
                        if (runner(n).runNumber() == run) {
                            m_noticeReader.clientEnded(n, end);
                            m_launcher.clientEnded(n, end);
                        }
                    });
                });
        // What a handler of the output could not do goes to the error report, as any failed
        // event does.
        connect(&runner(n), &ProcessRunner::lineFailed, this, [&sequencer](const QString& message) {
            sequencer.deliver([message] { return core::Outcome::failure(message); });
        });
    }
}

Supervisor::~Supervisor() {
    // Clients end with Orvane: stop every runner before the state they report into goes.
    for (auto& runner : m_runners) {
        (void)runner->stop();
    }
}

ProcessRunner& Supervisor::runner(int instance) const {
    Q_ASSERT(instance >= 1 && instance <= core::kInstanceCount);
    return *m_runners[static_cast<std::size_t>(instance - 1)];
}

}  // namespace supervision
