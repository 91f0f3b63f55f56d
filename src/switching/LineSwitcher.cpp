#include "switching/LineSwitcher.h"

#include <chrono>

#include "core/InstanceStatus.h"
#include "core/Pause.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/TimerSwitch.h"
#include "core/Traffic.h"
#include "core/UserSettings.h"
#include "switching/Companions.h"
#include "switching/LimitWatcher.h"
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

}  // namespace

LineSwitcher::LineSwitcher(core::RuntimeState& state, core::RelayLines& lines,
                           core::Traffic& traffic, const core::UserSettings& settings,
                           core::Pause& pause, Companions& companions, LimitWatcher& limit)
    : m_state(state),
      m_lines(lines),
      m_traffic(traffic),
      m_settings(settings),
      m_pause(pause),
      m_companions(companions),
      m_limit(limit) {
    core::makeWatcher(m_cntdWatcher, "cntdWatcher", 300, [this] { cntdWatcherTimer(); });
    core::makeWatcher(m_cntgWatcher, "cntgWatcher", 300, [this] { cntgWatcherTimer(); });
}

void LineSwitcher::beginPicking() {
    core::switchTimer(m_cntdWatcher, true);
}

void LineSwitcher::beginServing() {
    core::switchTimer(m_cntgWatcher, true);
}

void LineSwitcher::endWatching() {
    m_cntdWatcher.stop();
    m_cntgWatcher.stop();
    m_limit.setWatching(false);
}

int LineSwitcher::freeConnectedInstance(int otherLine) const {
    const int held = m_state.lineState(otherLine).instance;
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        if (m_state.instanceStatus(n) == core::InstanceStatus::Connected && n != held) {
            return n;
        }
    }
    return 0;
}

void LineSwitcher::assign(int line, int instance) {
    m_lines.serve(line, instance);
    m_pause.pause(kPickPause);
    core::switchTimer(m_cntdWatcher, false);
}

void LineSwitcher::cntdWatcherTimer() {
    if (!m_state.lineState(1).isServing()) {
        if (const int n = freeConnectedInstance(otherLine(1)); n != 0) {
            assign(1, n);
            m_companions.tunStart();
            beginServing();
        }
    }
    // Line 1 has had its turn in this tick, so line 2 never takes an instance that line 1
    // could have had.
    if (m_settings.picksLineTwo() && !m_state.lineState(2).isServing()) {
        if (const int n = freeConnectedInstance(otherLine(2)); n != 0) {
            assign(2, n);
            if (!m_state.toolsStarted()) {
                m_companions.tunStart2();
            }
            beginServing();
        }
    }
}

void LineSwitcher::releaseIfLost(int line) {
    const int instance = m_state.lineState(line).instance;
    if (instance == 0 || !core::isLost(m_state.instanceStatus(instance))) {
        return;
    }
    // The line's target stays as it is; connections already open keep their instance.
    m_lines.release(line);
    m_traffic.zeroLine(line);
    core::switchTimer(m_cntgWatcher, false);
    m_pause.pause(kReleasePause);
    core::switchTimer(m_cntdWatcher, true);
}

void LineSwitcher::cntgWatcherTimer() {
    // One reading of the counters per tick: every figure shown in this tick belongs to the
    // same moment, and the sum on a line text is the sum of the two figures beside it.
    const core::Traffic::LineReading line1 = m_traffic.read(1);
    const core::Traffic::LineReading line2 = m_traffic.read(2);
    const double totalMB = m_traffic.totalMB();

    m_state.setLineText(
        1, TrafficFormat::lineText(1, m_state.lineInstance(1), line1.upMB(), line1.downMB()));
    m_state.setTotalText(TrafficFormat::totalText(totalMB));
    releaseIfLost(1);

    if (m_settings.picksLineTwo()) {
        if (!m_state.lineState(2).isServing()) {
            core::switchTimer(m_cntdWatcher, true);
            m_state.setLineText(2, QStringLiteral("Waiting Psiphon Ready..."));
        } else {
            m_state.setLineText(2, TrafficFormat::lineText(2, m_state.lineInstance(2), line2.upMB(),
                                                           line2.downMB()));
        }
        releaseIfLost(2);
    }

    m_limit.setWatching(m_settings.autoReset);
}

}  // namespace switching
