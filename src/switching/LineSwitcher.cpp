#include "switching/LineSwitcher.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>

#include "core/InstanceStatus.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/Sequencer.h"
#include "core/TimerSwitch.h"
#include "core/Traffic.h"
#include "core/UserSettings.h"
#include "switching/Companions.h"

namespace switching {
namespace {

using namespace std::chrono_literals;

// A sequence waits after a pick and after a release, so that the instance's proxy and the
// companion programs settle before the next step or tick looks again.
constexpr auto kPickPause = 300ms;
constexpr auto kReleasePause = 200ms;

int otherLine(int line) {
    return line == 1 ? 2 : 1;
}

}  // namespace

LineSwitcher::LineSwitcher(core::RuntimeState& state, core::RelayLines& lines,
                           core::Traffic& traffic, const core::UserSettings& settings,
                           core::Sequencer& sequencer, Companions& companions,
                           std::function<void()> servingTicked)
    : m_state(state),
      m_lines(lines),
      m_traffic(traffic),
      m_settings(settings),
      m_sequencer(sequencer),
      m_companions(companions),
      m_servingTicked(std::move(servingTicked)) {
    core::makeWatcher(m_cntdWatcher, "cntdWatcher", 300, sequencer, [this] { cntdWatcherTimer(); });
    core::makeWatcher(m_cntgWatcher, "cntgWatcher", 300, sequencer, [this] { cntgWatcherTimer(); });
    QObject::connect(&m_state, &core::RuntimeState::restartingMarked, &m_cntgWatcher,
                     [this](int instance) { leaveRestarting(instance); });
}

void LineSwitcher::leaveRestarting(int instance) {
    const std::vector<int> servable = servableInstances();
    for (int line = 1; line <= core::kLineCount; ++line) {
        const std::vector<int>& served = m_state.lineState(line).instances;
        // A line left with none waits at its next tick, as at any other loss.
        if (!servable.empty() && core::balances(m_settings.lineUse(line)) &&
            std::find(served.begin(), served.end(), instance) != served.end()) {
            serveSet(line, servable);
        }
    }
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

std::vector<int> LineSwitcher::servableInstances() const {
    std::vector<int> servable;
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        if (m_state.instanceStatus(n) == core::InstanceStatus::Connected &&
            !m_state.isRestarting(n)) {
            servable.push_back(n);
        }
    }
    return servable;
}

void LineSwitcher::pick(int line, std::function<void()> afterPick) {
    if (m_state.lineState(line).isServing()) {
        return;
    }
    if (core::balances(m_settings.lineUse(line))) {
        const std::vector<int> servable = servableInstances();
        if (servable.empty()) {
            return;
        }
        serveSet(line, servable);
    } else {
        const int n = freeConnectedInstance(otherLine(line));
        if (n == 0) {
            return;
        }
        m_lines.serve(line, n);
    }
    m_sequencer.wait(kPickPause);
    m_sequencer.step([this, afterPick = std::move(afterPick)] {
        core::switchTimer(m_cntdWatcher, false);
        afterPick();
    });
}

void LineSwitcher::serveSet(int line, const std::vector<int>& instances) {
    const std::vector<int> before = m_state.lineState(line).instances;
    m_lines.serveAll(line, instances, m_settings.lineUse(line),
                     std::chrono::minutes(m_settings.siteMemoryMin));
    const auto holds = [](const std::vector<int>& set, int n) {
        return std::find(set.begin(), set.end(), n) != set.end();
    };
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        if (holds(instances, n) && !holds(before, n)) {
            m_state.appendLog(QCoreApplication::translate("switching", "Line %1 starts using %2")
                                  .arg(line)
                                  .arg(core::instanceTag(n)));
        } else if (!holds(instances, n) && holds(before, n)) {
            m_state.appendLog(QCoreApplication::translate("switching", "Line %1 stops using %2")
                                  .arg(line)
                                  .arg(core::instanceTag(n)));
        }
    }
}

void LineSwitcher::cntdWatcherTimer() {
    m_sequencer.step([this] {
        pick(1, [this] {
            m_companions.tunStart();
            beginServing();
        });
    });
    // Line 1 has had its turn (and its wait) first, so line 2 never takes an instance that
    // line 1 could have had.
    m_sequencer.step([this] {
        if (!m_settings.picksLineTwo()) {
            return;
        }
        pick(2, [this] {
            if (!m_state.toolsStarted()) {
                m_companions.tunStart2();
            }
            beginServing();
        });
    });
}

void LineSwitcher::releaseIfLost(int line) {
    const int instance = m_state.lineState(line).instance;
    if (instance == 0 || !core::isLost(m_state.instanceStatus(instance))) {
        return;
    }
    // The line's target stays as it is; connections already open keep their instance.
    m_lines.release(line);
    m_traffic.zeroLine(line);
    pickAgain();
}

void LineSwitcher::followServable(int line) {
    const core::LineState& state = m_state.lineState(line);
    if (!state.isServing()) {
        return;
    }
    const bool balancing = core::balances(m_settings.lineUse(line));
    if (!balancing && !state.balances()) {
        releaseIfLost(line);
        return;
    }
    // A line that no longer balances waits, and then picks one instance as any other.
    const std::vector<int> servable = balancing ? servableInstances() : std::vector<int>{};
    if (servable == state.instances) {
        return;
    }
    serveSet(line, servable);
    if (servable.empty()) {
        m_traffic.zeroLine(line);
        pickAgain();
    }
}

void LineSwitcher::pickAgain() {
    core::switchTimer(m_cntgWatcher, false);
    m_sequencer.wait(kReleasePause);
    m_sequencer.step([this] { core::switchTimer(m_cntdWatcher, true); });
}

core::LineView LineSwitcher::servedView(int line, const core::Traffic::LineReading& reading) const {
    const core::LineState& state = m_state.lineState(line);
    if (state.balances()) {
        return core::LineView::balancing(state.instances, reading.upMB(), reading.downMB());
    }
    return core::LineView::traffic(state.instanceTag(), reading.upMB(), reading.downMB());
}

void LineSwitcher::cntgWatcherTimer() {
    // One reading of the counters per tick: every figure shown in this tick belongs to the
    // same moment, and the sum on a line text is the sum of the two figures beside it.
    const core::Traffic::LineReading line1 = m_traffic.read(1);
    const core::Traffic::LineReading line2 = m_traffic.read(2);
    const double totalMB = m_traffic.totalMB();

    m_sequencer.step([this, line1, totalMB] {
        m_state.setLineView(1, servedView(1, line1));
        m_state.setTotalMB(totalMB);
        followServable(1);
    });
    m_sequencer.step([this, line2] {
        if (!m_settings.picksLineTwo()) {
            return;
        }
        if (!m_state.lineState(2).isServing()) {
            core::switchTimer(m_cntdWatcher, true);
            m_state.setLineView(2, core::LineView::waiting());
        } else {
            m_state.setLineView(2, servedView(2, line2));
        }
        followServable(2);
    });
    m_sequencer.step([this] { m_servingTicked(); });
}

}  // namespace switching
