#include "supervision/StartStop.h"

#include <QString>

#include "core/InstanceStatus.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/UserInputs.h"
#include "core/Watchers.h"
#include "supervision/KillTask.h"
#include "supervision/Launcher.h"

namespace supervision {

namespace {
// Working modes from which line 2 serves as well.
constexpr int kFirstTwoLineMode = 3;
}  // namespace

StartStop::StartStop(core::RuntimeState& state, Launcher& launcher, core::RelayLines& lines,
                     core::Watchers& watchers, const core::UserInputs& inputs,
                     platform::ProcessTable& processes)
    : m_state(state),
      m_launcher(launcher),
      m_lines(lines),
      m_watchers(watchers),
      m_inputs(inputs),
      m_processes(processes) {}

void StartStop::startBtnClick() {
    if (m_state.isRunning()) {
        stop();
    } else {
        start();
    }
}

void StartStop::start() {
    m_launcher.startP1();
    m_launcher.startP2();
    m_launcher.startP3();
    m_launcher.startP4();
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        m_state.setKickStartShown(n, true);
    }
    m_state.setRunning(true);
    m_lines.open(1);
    const QString waiting = QString::fromLatin1(kWaitingText);
    m_state.setLineText(1, waiting);
    if (m_inputs.workingMode() >= kFirstTwoLineMode) {
        m_state.setLineText(2, waiting);
    }
    // Line 2 listens in every mode; in the one-line modes it relays to whatever target an
    // earlier run gave it.
    m_lines.open(2);
    core::Watchers::setEnabled(m_watchers.cntdWatcher, true);
    core::Watchers::setEnabled(m_watchers.kickStartWatcher, m_inputs.kickstartEnabled());
    m_state.setSettingsLocked(true);
}

void StartStop::stop() {
    m_state.setRunning(false);
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        m_launcher.stopInstance(n);
    }
    for (int line = 1; line <= core::kLineCount; ++line) {
        m_state.setLineInstance(line, QString());
    }
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        m_state.setKickTicks(n, 0);
        m_state.setIpNoticeCount(n, 0);
    }
    for (int line = 1; line <= core::kLineCount; ++line) {
        m_state.zeroLineCounters(line);
    }
    // The working mode is locked while running, so this is the mode the run started with.
    endCompanionPrograms(m_inputs.workingMode());
    m_state.setSettingsLocked(false);
    m_state.setToolsStarted(false);
    m_lines.close(1);
    m_lines.close(2);
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        m_state.setKickStartShown(n, false);
    }
    const QString disconnected = core::statusCaption(core::InstanceStatus::Disconnected);
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        m_state.setInstanceStatus(n, core::InstanceStatus::Disconnected);
    }
    m_state.setLineText(1, disconnected);
    m_state.setLineText(2, disconnected);
    m_watchers.stopAll();
    m_state.clearLog();
}

void StartStop::endCompanionPrograms(int workingMode) {
    const QString proxifier = QStringLiteral("Proxifier.exe");
    const QString bitvise = QStringLiteral("bvssh.exe");
    switch (workingMode) {
        case 1:
        case 4:
            killTask(m_processes, proxifier);
            break;
        case 2:
            killTask(m_processes, proxifier);
            killTask(m_processes, bitvise);
            break;
        case 5:
            killTask(m_processes, bitvise);
            killTask(m_processes, proxifier);
            break;
        default:  // the listen-only modes start no companion program
            break;
    }
}

}  // namespace supervision
