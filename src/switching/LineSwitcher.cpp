#include "switching/LineSwitcher.h"

#include <chrono>

#include "core/InstanceStatus.h"
#include "core/Pause.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/UserInputs.h"
#include "core/Watchers.h"
#include "switching/Companions.h"
#include "switching/TrafficFormat.h"

namespace switching {
namespace {

using namespace std::chrono_literals;

// The window waits after a pick and after a release, so that the instance's proxy and the
// companion programs settle before the next tick looks again.
constexpr auto kPickPause = 300ms;
constexpr auto kReleasePause = 200ms;

int otherLine(int line) {
    return line == 1 ? 2 : 1;
}

double megabytes(std::uint64_t bytes) {
    return static_cast<double>(bytes) / core::RuntimeState::kBytesPerMB;
}

}  // namespace

LineSwitcher::LineSwitcher(core::RuntimeState& state, core::Watchers& watchers,
                           core::RelayLines& lines, const core::UserInputs& inputs,
                           core::Pause& pause, Companions& companions, int firstInstancePort)
    : m_state(state),
      m_watchers(watchers),
      m_lines(lines),
      m_inputs(inputs),
      m_pause(pause),
      m_companions(companions),
      m_firstInstancePort(firstInstancePort) {}

int LineSwitcher::freeConnectedInstance(int otherLine) const {
    const QString& held = m_state.lineInstance(otherLine);
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        if (m_state.instanceStatus(n) == core::InstanceStatus::Connected &&
            core::instanceTag(n) != held) {
            return n;
        }
    }
    return 0;
}

void LineSwitcher::assign(int line, int instance) {
    m_lines.setTarget(line, QString::fromLatin1(kTargetHost),
                      static_cast<std::uint16_t>(m_firstInstancePort + instance));
    m_state.setLineInstance(line, core::instanceTag(instance));
    m_pause.pause(kPickPause);
    core::Watchers::setEnabled(m_watchers.cntdWatcher, false);
}

void LineSwitcher::cntdWatcherTimer() {
    if (m_state.lineInstance(1).isEmpty()) {
        if (const int n = freeConnectedInstance(otherLine(1)); n != 0) {
            assign(1, n);
            m_companions.tunStart();
            core::Watchers::setEnabled(m_watchers.cntgWatcher, true);
        }
    }
    // Line 1 has had its turn in this tick, so line 2 never takes an instance that line 1
    // could have had.
    const int mode = m_inputs.workingMode();
    if (Companions::usesLineTwo(mode) && m_state.lineInstance(2).isEmpty()) {
        if (const int n = freeConnectedInstance(otherLine(2)); n != 0) {
            assign(2, n);
            if (mode == 5 && !m_state.toolsStarted()) {
                m_companions.tunStart2();
            }
            core::Watchers::setEnabled(m_watchers.cntgWatcher, true);
        }
    }
}

void LineSwitcher::releaseIfConnecting(int line) {
    const int instance = core::instanceFromTag(m_state.lineInstance(line));
    if (instance == 0 || m_state.instanceStatus(instance) != core::InstanceStatus::Connecting) {
        return;
    }
    // The line's target stays as it is; connections already open keep their instance.
    m_state.setLineInstance(line, QString());
    m_state.zeroLineCounters(line);
    core::Watchers::setEnabled(m_watchers.cntgWatcher, false);
    m_pause.pause(kReleasePause);
    core::Watchers::setEnabled(m_watchers.cntdWatcher, true);
}

void LineSwitcher::cntgWatcherTimer() {
    // One reading of the counters per tick: every figure shown in this tick belongs to the
    // same moment, and the sum on a line text is the sum of the two figures beside it.
    struct Reading {
        double up;
        double down;
    };
    Reading reading[core::kLineCount];
    for (int line = 1; line <= core::kLineCount; ++line) {
        const relay::LineCounters& counters = m_state.lineCounters(line);
        reading[line - 1] = {megabytes(counters.upBytes.load()),
                             megabytes(counters.downBytes.load())};
    }
    const double totalMB = megabytes(m_state.totalBytes().load());

    m_state.setLineText(
        1, TrafficFormat::lineText(1, m_state.lineInstance(1), reading[0].up, reading[0].down));
    m_state.setTotalText(TrafficFormat::totalText(totalMB));
    releaseIfConnecting(1);

    if (Companions::usesLineTwo(m_inputs.workingMode())) {
        if (m_state.lineInstance(2).isEmpty()) {
            core::Watchers::setEnabled(m_watchers.cntdWatcher, true);
            m_state.setLineText(2, QStringLiteral("Waiting Psiphon Ready..."));
        } else {
            m_state.setLineText(2, TrafficFormat::lineText(2, m_state.lineInstance(2),
                                                           reading[1].up, reading[1].down));
        }
        releaseIfConnecting(2);
    }

    core::Watchers::setEnabled(m_watchers.limitWatcher, m_inputs.limitEnabled());
}

}  // namespace switching
