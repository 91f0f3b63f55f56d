#include "supervision/Launcher.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <chrono>

#include "core/InstallationLayout.h"
#include "core/RuntimeState.h"
#include "core/Sequencer.h"
#include "core/ServerRegions.h"
#include "core/UserSettings.h"
#include "supervision/IntegerText.h"
#include "supervision/KillTask.h"
#include "supervision/ProcessRunner.h"

namespace supervision {

namespace {

constexpr std::chrono::milliseconds kAfterLaunch{300};

std::array<core::RestartSpacing, core::kInstanceCount> spacingsOn(
    const core::RestartSpacing::Clock& clock) {
    static_assert(core::kInstanceCount == 4);
    return {core::RestartSpacing(clock), core::RestartSpacing(clock), core::RestartSpacing(clock),
            core::RestartSpacing(clock)};
}

}  // namespace

Launcher::Launcher(const core::InstallationLayout& layout, core::RuntimeState& state,
                   Runners runners, platform::ProcessTable& processes, core::Sequencer& sequencer,
                   const core::UserSettings& settings, const core::RestartSpacing::Clock& clock)
    : m_layout(layout),
      m_state(state),
      m_runners(runners),
      m_processes(processes),
      m_sequencer(sequencer),
      m_settings(settings),
      m_spacing(spacingsOn(clock)) {
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        QTimer& timer = heldTimer(n);
        timer.setObjectName(QStringLiteral("heldRestart%1").arg(n));
        timer.setSingleShot(true);
        // Through the sequencer, as every tick: never between two steps of a sequence.
        QObject::connect(&timer, &QTimer::timeout, &timer, [this, n, &timer] {
            m_sequencer.handle([this, n] { heldRestartDue(n); }, &timer);
        });
    }
}

core::RestartSpacing& Launcher::spacing(int instance) {
    return m_spacing[static_cast<std::size_t>(instance - 1)];
}

QTimer& Launcher::heldTimer(int instance) {
    return m_heldRestarts[static_cast<std::size_t>(instance - 1)];
}

const QTimer& Launcher::heldTimer(int instance) const {
    return m_heldRestarts[static_cast<std::size_t>(instance - 1)];
}

ProcessRunner& Launcher::runner(int instance) const {
    Q_ASSERT(instance >= 1 && instance <= core::kInstanceCount);
    return *m_runners[static_cast<std::size_t>(instance - 1)];
}

void Launcher::stopInstance(int instance) {
    stopRunner(instance);
    m_reported[static_cast<std::size_t>(instance - 1)].clear();
    heldTimer(instance).stop();
    spacing(instance).reset();
    m_state.setLastClientError(instance, {});
}

void Launcher::stopRunner(int instance) {
    // A client that does not end in time is not waited for: the log says so, and it is left
    // to the system's end of it.
    if (const core::Outcome stopped = runner(instance).stop(); stopped.failed()) {
        m_state.appendLog(core::instanceTag(instance) + QStringLiteral(": ") + stopped.message());
    }
}

// Only the latest text is remembered, so problem A, then B, then A again is reported three times,
// while A twice in a row is reported once. An empty text equals the cleared state and is not
// reported.
bool Launcher::firstReport(int instance, const QString& problem) {
    QString& reported = m_reported[static_cast<std::size_t>(instance - 1)];
    if (reported == problem) {
        return false;
    }
    reported = problem;
    return true;
}

void Launcher::startInstance(int instance) {
    const std::chrono::milliseconds wait = spacing(instance).remainingWait(firstSpacing());
    if (wait > std::chrono::milliseconds{0}) {
        holdRestart(instance, wait);
        return;
    }
    restartAtOnce(instance);
}

void Launcher::restartAtOnce(int instance) {
    heldTimer(instance).stop();
    m_sequencer.step([this, instance] { return launch(instance); });
}

void Launcher::holdRestart(int instance, std::chrono::milliseconds wait) {
    QTimer& timer = heldTimer(instance);
    if (timer.isActive()) {
        return;  // the restart held first comes first
    }
    timer.start(wait);
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(wait).count();
    const QString noServerIn = m_state.noServerRegion(instance);
    if (!noServerIn.isEmpty()) {
        m_state.appendLog(
            QCoreApplication::translate("supervision",
                                        "%1: still no server in %2; it is tried again in %3 s")
                .arg(core::instanceTag(instance), core::ServerRegions::nameOf(noServerIn))
                .arg(seconds));
        return;
    }
    m_state.appendLog(QCoreApplication::translate(
                          "supervision",
                          "%1: the client keeps stopping right after its start; it is restarted "
                          "in %2 s")
                          .arg(core::instanceTag(instance))
                          .arg(seconds));
}

void Launcher::noServerFound(int instance) {
    spacing(instance).failed();
}

std::optional<std::chrono::milliseconds> Launcher::heldRestart(int instance) const {
    const QTimer& timer = heldTimer(instance);
    if (!timer.isActive()) {
        return std::nullopt;
    }
    return timer.intervalAsDuration();
}

void Launcher::heldRestartDue(int instance) {
    heldTimer(instance).stop();
    // The restart the kickstart watcher asked for comes now: its count starts from here.
    m_state.setKickTicks(instance, 0);
    m_sequencer.step([this, instance] { return launch(instance); });
}

std::chrono::milliseconds Launcher::firstSpacing() const {
    const std::optional<int> typed = integerIn(m_settings.timeout);
    const int seconds = typed ? *typed : integerIn(core::UserSettings{}.timeout).value_or(0);
    return std::chrono::seconds(seconds);
}

void Launcher::clientEnded(int instance, const RunEnd& end) {
    if (!spacing(instance).ended() || !m_state.isRunning()) {
        return;
    }
    const QString error = m_state.lastClientError(instance);
    const QString tag = core::instanceTag(instance);
    const QString message =
        error.isEmpty()
            ? QCoreApplication::translate(
                  "supervision",
                  "%1: the client stopped right after its start without an Error notice (%2)")
                  .arg(tag, end.describe())
            : QCoreApplication::translate("supervision", "%1: the client stopped: %2")
                  .arg(tag, error);
    m_state.setStopMessage(instance, message);
    m_state.appendLog(message);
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
            spacing(instance).started();
            m_state.setLastClientError(instance, {});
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
