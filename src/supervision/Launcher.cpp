#include "supervision/Launcher.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <chrono>

#include "core/InstallationLayout.h"
#include "core/RuntimeState.h"
#include "core/Sequencer.h"
#include "supervision/KillTask.h"
#include "supervision/ProcessRunner.h"

namespace supervision {

namespace {
constexpr std::chrono::milliseconds kAfterLaunch{300};
}

Launcher::Launcher(const core::InstallationLayout& layout, core::RuntimeState& state,
                   Runners runners, platform::ProcessTable& processes, core::Sequencer& sequencer)
    : m_layout(layout),
      m_state(state),
      m_runners(runners),
      m_processes(processes),
      m_sequencer(sequencer) {}

ProcessRunner& Launcher::runner(int instance) const {
    Q_ASSERT(instance >= 1 && instance <= core::kInstanceCount);
    return *m_runners[static_cast<std::size_t>(instance - 1)];
}

void Launcher::stopInstance(int instance) {
    stopRunner(instance);
    m_reported[static_cast<std::size_t>(instance - 1)].clear();
}

void Launcher::stopRunner(int instance) {
    // A client that does not end in time is not waited for: the log says so, and it is left
    // to the system's end of it.
    if (const core::Outcome stopped = runner(instance).stop(); stopped.failed()) {
        m_state.appendLog(core::instanceTag(instance) + QStringLiteral(": ") + stopped.message());
    }
}

bool Launcher::firstReport(int instance, const QString& problem) {
    QString& reported = m_reported[static_cast<std::size_t>(instance - 1)];
    if (reported == problem) {
        return false;
    }
    reported = problem;
    return true;
}

void Launcher::startInstance(int instance) {
    m_sequencer.step([this, instance] { return launch(instance); });
}

core::Outcome Launcher::launch(int instance) {
    core::Outcome outcome = core::Outcome::done();
    const QString executable = core::InstallationLayout::executableName(instance);
    killTask(m_processes, executable);
    stopRunner(instance);
    // A fresh client has said nothing yet of its server or tunnel.
    m_state.setInstanceInfo(instance, {});

    // The client runs in its own folder, where the relative names of its command line lead.
    m_programMissing[static_cast<std::size_t>(instance - 1)] =
        !QFileInfo(m_layout.executablePath(instance)).isFile();
    if (programMissing(instance)) {
        const QString missing =
            QCoreApplication::translate("supervision",
                                        "%1: %2 is missing, so the client was not started")
                .arg(core::instanceTag(instance), executable);
        if (firstReport(instance, missing)) {
            m_state.appendLog(missing);
        }
    } else {
        try {
            runner(instance).start(m_state.commandLine(instance),
                                   m_layout.instanceFolder(instance));
            m_reported[static_cast<std::size_t>(instance - 1)].clear();
        } catch (const ProcessStartFailure& failure) {
            QString text = failure.message();
            if (!text.endsWith(QLatin1Char('.'))) {
                text += QLatin1Char('.');
            }
            if (firstReport(instance, text)) {
                outcome.add(core::Notice::error(text));
            }
        } catch (const core::OrvaneError& error) {
            // No command line to run: the sequence that asked for the launch ends here.
            return core::Outcome::failure(error.message());
        }
    }
    m_sequencer.wait(kAfterLaunch);
    return outcome;
}

}  // namespace supervision
