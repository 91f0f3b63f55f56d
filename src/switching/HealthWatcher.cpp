#include "switching/HealthWatcher.h"

#include <QCoreApplication>

#include <algorithm>

#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/Sequencer.h"
#include "core/TimerSwitch.h"
#include "core/Traffic.h"
#include "core/UserSettings.h"
#include "relay/ProxyHealth.h"
#include "switching/HttpProxyProbe.h"

namespace switching {

namespace {

using std::chrono::milliseconds;

// "1 connection refused", "3 connections refused": `one` for a count of 1, `many` for any
// other; each language words both so that no plural rule is needed.
QString counted(std::uint64_t count, const char* one, const char* many) {
    return QCoreApplication::translate("switching", count == 1 ? one : many).arg(count);
}

}  // namespace

HealthWatcher::HealthWatcher(core::RuntimeState& state, const core::RelayLines& lines,
                             const core::Traffic& traffic, const core::UserSettings& settings,
                             core::Sequencer& sequencer, ProxyProbe& probe, Clock clock)
    : m_state(state),
      m_lines(lines),
      m_traffic(traffic),
      m_settings(settings),
      m_sequencer(sequencer),
      m_probe(probe),
      m_clock(std::move(clock)) {
    core::makeWatcher(m_healthWatcher, "healthWatcher", int(kTick.count()), sequencer,
                      [this] { healthWatcherTimer(); });
}

HealthWatcher::Clock HealthWatcher::steadyClock() {
    return [] {
        return std::chrono::duration_cast<milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
}

HealthWatcher::Watch& HealthWatcher::watchOf(int instance) {
    return m_watches[static_cast<std::size_t>(instance - 1)];
}

const HealthWatcher::Watch& HealthWatcher::watchOf(int instance) const {
    return m_watches[static_cast<std::size_t>(instance - 1)];
}

milliseconds HealthWatcher::checkTimeout() const {
    return std::chrono::seconds(std::max(1, m_settings.checkTimeoutSec));
}

milliseconds HealthWatcher::idleInterval() const {
    return std::chrono::seconds(std::max(1, m_settings.checkIdleSec));
}

bool HealthWatcher::checksUsable() const {
    // An address that cannot be asked for would fail every check: then the relay's failures
    // alone decide, as with the check switched off.
    return m_settings.proxyCheck &&
           !HttpProxyProbe::requestFor(QUrl(m_settings.checkUrl)).isEmpty();
}

void HealthWatcher::setWatching(bool running) {
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        Watch& watch = watchOf(n);
        if (watch.checking) {
            m_probe.cancel(n);
        }
        watch = Watch{};
        readRelay(n, watch);
        resetWatch(n, m_state.instanceStatus(n));
    }
    for (int line = 1; line <= core::kLineCount; ++line) {
        m_lineDownSeen[static_cast<std::size_t>(line - 1)] = m_traffic.read(line).downBytes;
    }
    m_previousTick.reset();
    core::switchTimer(m_healthWatcher, running);
}

void HealthWatcher::resetWatch(int instance, core::InstanceStatus status) {
    Watch& watch = watchOf(instance);
    const bool stillChecked =
        status == core::InstanceStatus::Connected || status == core::InstanceStatus::NotResponding;
    if (watch.checking && !stillChecked) {
        m_probe.cancel(instance);
        watch.checking = false;
    }
    // A tunnel the client reports anew is a new tunnel: a check of the old one does not hold
    // back the first check of this one.
    if (status == core::InstanceStatus::Connected &&
        watch.status != core::InstanceStatus::NotResponding) {
        watch.lastCheckStart.reset();
    }
    watch.status = status;
    watch.failuresInARow = 0;
    proven(watch);
}

void HealthWatcher::proven(Watch& watch, std::optional<milliseconds> at) {
    watch.lastProof = at.value_or(m_clock());
    watch.awaitingSince.reset();
    watch.newRefused = 0;
    watch.newClosedUnanswered = 0;
    watch.newGatewayErrors = 0;
    watch.failuresInARow = 0;
}

HealthWatcher::RelayNews HealthWatcher::readRelay(int instance, Watch& watch) {
    const relay::ProxyHealth& health = m_lines.proxyHealth(instance);
    const auto advance = [](std::uint64_t& seen, std::uint64_t now) {
        const std::uint64_t delta = now - seen;
        seen = now;
        return delta;
    };
    RelayNews news;
    news.answered = advance(watch.answered, health.answered.load(std::memory_order_relaxed));
    news.refused = advance(watch.refused, health.refused.load(std::memory_order_relaxed));
    news.closedUnanswered =
        advance(watch.closedUnanswered, health.closedUnanswered.load(std::memory_order_relaxed));
    news.gatewayErrors =
        advance(watch.gatewayErrors, health.gatewayErrors.load(std::memory_order_relaxed));
    news.failureRun = health.failureRun.load(std::memory_order_relaxed);
    news.awaiting = health.awaiting.load(std::memory_order_relaxed);
    return news;
}

void HealthWatcher::healthWatcherTimer() {
    // The instances the lines use now, and the one a waiting line would pick next: only these
    // are checked while idle.
    std::array<bool, core::kInstanceCount> inUse{};
    std::array<bool, core::kInstanceCount> carried{};
    for (int line = 1; line <= core::kLineCount; ++line) {
        const core::LineState& lineState = m_state.lineState(line);
        std::uint64_t& seen = m_lineDownSeen[static_cast<std::size_t>(line - 1)];
        const std::uint64_t down = m_traffic.read(line).downBytes;
        if (lineState.isServing()) {
            const auto at = static_cast<std::size_t>(lineState.instance - 1);
            inUse[at] = true;
            // Bytes coming down a line show its instance's tunnel at work.
            carried[at] = down > seen;
        }
        seen = down;
    }
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        if (!inUse[at] && m_state.instanceStatus(n) == core::InstanceStatus::Connected) {
            inUse[at] = true;
            break;
        }
    }
    // The check address is read once a tick, not once an instance.
    const bool usable = checksUsable();
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        watch(n, inUse[at], carried[at], usable);
    }
    m_previousTick = m_clock();
}

bool HealthWatcher::idleCheckDue(const Watch& watch, milliseconds now) const {
    // Sent at the last tick before the interval is over, not at the first one after it, so
    // that a tunnel that died right after its last proof is found within the interval and
    // the check's timeout.
    return now + kTick > watch.lastProof + idleInterval();
}

void HealthWatcher::watch(int instance, bool inUse, bool carried, bool checksUsable) {
    Watch& watch = watchOf(instance);
    const core::InstanceStatus status = m_state.instanceStatus(instance);
    if (status != watch.status) {
        resetWatch(instance, status);
    }
    const RelayNews news = readRelay(instance, watch);
    const bool connected = status == core::InstanceStatus::Connected;
    if (!connected && status != core::InstanceStatus::NotResponding) {
        return;
    }
    const milliseconds now = m_clock();

    const std::uint64_t failures = news.refused + news.closedUnanswered + news.gatewayErrors;
    // Bytes down the line prove the tunnel only while nothing fails: a proxy's error answers
    // come down the line too.
    const bool provenNow = news.answered > 0 || (carried && failures == 0);
    if (provenNow) {
        // What the relay counted happened after the previous tick: the idle time runs from
        // there, never from later than the answer itself.
        proven(watch, m_previousTick);
        // Failures after the last answer of this tick still count in a row.
        watch.failuresInARow = std::min(news.failureRun, failures);
    } else {
        watch.failuresInARow += failures;
    }
    watch.newRefused += news.refused;
    watch.newClosedUnanswered += news.closedUnanswered;
    watch.newGatewayErrors += news.gatewayErrors;

    QString reason;
    if (failures > 0 && !provenNow) {
        // Answers in the same moment show the tunnel at work: the failures were the websites'.
        reason = passiveSummary(watch);
    }
    if (news.awaiting > 0) {
        if (!watch.awaitingSince) {
            watch.awaitingSince = now;
        } else if (now - *watch.awaitingSince >= checkTimeout() && reason.isEmpty()) {
            reason = QCoreApplication::translate("switching", "a request had no answer for %1 s")
                         .arg((now - *watch.awaitingSince).count() / 1000);
        }
    } else {
        watch.awaitingSince.reset();
    }
    if (connected && inUse && idleCheckDue(watch, now) && reason.isEmpty()) {
        reason = QCoreApplication::translate("switching", "nothing carried for %1 s")
                     .arg(idleInterval().count() / 1000);
    }
    if (!connected && (!watch.lastCheckStart || now - *watch.lastCheckStart >= idleInterval())) {
        reason = QCoreApplication::translate("switching", "checked again");
    }

    if (!checksUsable) {
        if (connected && watch.failuresInARow >= kFailuresInARow) {
            markNotResponding(instance, passiveSummary(watch));
        }
        return;
    }
    const bool checkedLately = watch.lastCheckStart && now - *watch.lastCheckStart < checkTimeout();
    if (!reason.isEmpty() && !watch.checking && !checkedLately) {
        watch.checkReason = reason;
        startCheck(instance, watch);
    }
}

void HealthWatcher::startCheck(int instance, Watch& watch) {
    watch.checking = true;
    watch.lastCheckStart = m_clock();
    ++m_checksSent;
    m_probe.start(
        instance, m_lines.proxyPort(instance), m_settings.checkUrl, checkTimeout(),
        [this, instance](ProxyProbe::Outcome outcome) {
            // The answer comes from the socket: never between two steps of a sequence.
            m_sequencer.deliver([this, instance, outcome] { checkDone(instance, outcome); });
        });
}

void HealthWatcher::checkDone(int instance, ProxyProbe::Outcome outcome) {
    Watch& watch = watchOf(instance);
    watch.checking = false;
    const core::InstanceStatus status = m_state.instanceStatus(instance);
    if (status != watch.status) {
        return;  // the client itself changed its status meanwhile
    }
    if (outcome == ProxyProbe::Outcome::Passed) {
        proven(watch);
        if (status == core::InstanceStatus::NotResponding) {
            m_state.setInstanceStatus(instance, core::InstanceStatus::Connected);
            m_state.setKickStartShown(instance, false);
            m_state.appendLog(
                QCoreApplication::translate(
                    "switching", "%1: responding again: the check through its proxy passed")
                    .arg(core::instanceTag(instance)));
        }
        return;
    }
    if (status == core::InstanceStatus::Connected) {
        markNotResponding(instance, QCoreApplication::translate("switching", "%1; %2")
                                        .arg(watch.checkReason, describeFailure(outcome)));
    }
}

void HealthWatcher::markNotResponding(int instance, const QString& reason) {
    m_state.setInstanceStatus(instance, core::InstanceStatus::NotResponding);
    m_state.setKickStartShown(instance, true);
    // The kickstart watcher's time runs from now, not from when the instance last connected.
    m_state.setKickTicks(instance, 0);
    m_state.appendLog(QCoreApplication::translate("switching", "%1: not responding: %2")
                          .arg(core::instanceTag(instance), reason));
    resetWatch(instance, core::InstanceStatus::NotResponding);
}

QString HealthWatcher::passiveSummary(const Watch& watch) const {
    QStringList parts;
    if (watch.newRefused > 0) {
        parts << counted(watch.newRefused, QT_TRANSLATE_NOOP("switching", "%1 connection refused"),
                         QT_TRANSLATE_NOOP("switching", "%1 connections refused"));
    }
    if (watch.newClosedUnanswered > 0) {
        parts << counted(watch.newClosedUnanswered,
                         QT_TRANSLATE_NOOP("switching", "%1 connection closed without an answer"),
                         QT_TRANSLATE_NOOP("switching", "%1 connections closed without an answer"));
    }
    if (watch.newGatewayErrors > 0) {
        parts << counted(
            watch.newGatewayErrors,
            QT_TRANSLATE_NOOP("switching", "%1 connection answered with a gateway error"),
            QT_TRANSLATE_NOOP("switching", "%1 connections answered with a gateway error"));
    }
    return parts.join(QCoreApplication::translate("switching", ", "));
}

}  // namespace switching
