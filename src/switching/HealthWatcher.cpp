/*
 * Turns counters kept by the relay and the traffic meter into health marks on instances, asking
 * pure decision functions what to do and then doing it. Each tick gathers what every line and
 * instance carried, then assesses the instances one by one: take in a status change, read the
 * relay's news, decide, carry out. Check results come back later through the sequencer and join
 * the same path in carryOut. Shared by all of this are one record per instance and one record of
 * the check addresses, both wiped by setWatching along with the counter baselines, so call it
 * before ticks count.
 */
#include "switching/HealthWatcher.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/Sequencer.h"
#include "core/TimerSwitch.h"
#include "core/Traffic.h"
#include "core/UserSettings.h"
#include "relay/ProxyHealth.h"

namespace switching {

namespace {

using std::chrono::milliseconds;

// "1 connection refused", "3 connections refused": `one` for a count of 1, `many` for any
// other; each language words both so that no plural rule is needed.
QString counted(std::uint64_t count, const char* one, const char* many) {
    // The text to look up is chosen at run time, so callers wrap both wordings in
    // QT_TRANSLATE_NOOP; without that the translation tools would not find them. A count of 3
    // picks `many` and reads "3 connections refused".
    return QCoreApplication::translate("switching", count == 1 ? one : many).arg(count);
}

// Kinds with a count of zero are left out, and all zeros give an empty string. With refused 2 and
// gatewayErrors 1 the result is "2 connections refused, 1 connection answered with a gateway
// error".
QString describeFailures(const FailureCounts& failures) {
    QStringList parts;
    if (failures.refused > 0) {
        parts << counted(failures.refused, QT_TRANSLATE_NOOP("switching", "%1 connection refused"),
                         QT_TRANSLATE_NOOP("switching", "%1 connections refused"));
    }
    if (failures.closedUnanswered > 0) {
        parts << counted(failures.closedUnanswered,
                         QT_TRANSLATE_NOOP("switching", "%1 connection closed without an answer"),
                         QT_TRANSLATE_NOOP("switching", "%1 connections closed without an answer"));
    }
    if (failures.gatewayErrors > 0) {
        parts << counted(
            failures.gatewayErrors,
            QT_TRANSLATE_NOOP("switching", "%1 connection answered with a gateway error"),
            QT_TRANSLATE_NOOP("switching", "%1 connections answered with a gateway error"));
    }
    return parts.join(QCoreApplication::translate("switching", ", "));
}

// How a reason reads in the log.
QString describe(const HealthReason& reason) {
    switch (reason.kind) {
        case HealthReason::Kind::Failures:
            return describeFailures(reason.failures);
        case HealthReason::Kind::NoAnswer:
            // Integer division drops the part second: a span of 9750 ms reads as 9 s. The idle
            // text below rounds the same way.
            return QCoreApplication::translate("switching", "a request had no answer for %1 s")
                .arg(reason.span.count() / 1000);
        case HealthReason::Kind::Idle:
            return QCoreApplication::translate("switching", "nothing carried for %1 s")
                .arg(reason.span.count() / 1000);
        case HealthReason::Kind::CheckAgain:
            return QCoreApplication::translate("switching", "checked again");
        case HealthReason::Kind::None:
            break;
    }
    return {};
}

}  // namespace

// The collaborators are held by reference and the timer callback captures `this`, so they must all
// outlive the watcher, and the watcher must stay at one address.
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

// A steady clock does not jump when the system time is set, so spans between two readings hold.
// Its readings mean nothing as dates; only differences between them count.
HealthWatcher::Clock HealthWatcher::steadyClock() {
    return [] {
        return std::chrono::duration_cast<milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
}

// Instances are numbered from 1 to kInstanceCount and stored from index 0. The 0 that stands for
// "none" elsewhere must not be passed here: the index is not checked.
HealthWatcher::Tracked& HealthWatcher::trackedAt(int instance) {
    return m_tracked[static_cast<std::size_t>(instance - 1)];
}

const HealthWatcher::Tracked& HealthWatcher::trackedAt(int instance) const {
    return m_tracked[static_cast<std::size_t>(instance - 1)];
}

milliseconds HealthWatcher::checkTimeout() const {
    return std::chrono::seconds(m_settings.checkTimeoutSec);
}

// Built afresh from the settings at each call, so a changed address list takes effect with the
// next check or tick.
QStringList HealthWatcher::usableAddresses() const {
    QStringList usable;
    for (const QString& url : m_settings.checkAddresses()) {
        if (m_probe.canCheck(url)) {
            usable << url;
        }
    }
    return usable;
}

// A copy of every record, with instance n at index n - 1, the layout that controlCandidate
// expects.
std::array<TunnelRecord, core::kInstanceCount> HealthWatcher::records() const {
    std::array<TunnelRecord, core::kInstanceCount> all;
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        all[static_cast<std::size_t>(n - 1)] = trackedAt(n).record;
    }
    return all;
}

HealthSettings HealthWatcher::currentSettings() const {
    HealthSettings settings;
    // An address that cannot be asked for would fail every check: then the relay's failures
    // alone decide, as with the check switched off.
    settings.checksUsable = m_settings.proxyCheck && !usableAddresses().isEmpty();
    settings.checkTimeout = checkTimeout();
    settings.idleInterval = std::chrono::seconds(m_settings.checkIdleSec);
    return settings;
}

// Starting and stopping do the same reset; only the timer's state differs at the end. Cancelling
// comes before wiping, because the old records are what tell which checks are under way.
void HealthWatcher::setWatching(bool running) {
    const milliseconds now = m_clock();
    // Cancelled directly and not through controlDone, so no decision is carried out for the
    // instances awaiting it; their records are wiped below anyway.
    if (m_address.controlInstance != 0) {
        m_probe.cancel(m_address.controlInstance);
    }
    m_address = {};
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        Tracked& tracked = trackedAt(n);
        if (tracked.record.checking) {
            m_probe.cancel(n);
        }
        tracked = Tracked{};
        // Called only for its effect on `seen`: the news is dropped and the relay's present totals
        // become the baseline. If 40 refusals were counted before now and 42 stand at the first
        // tick, that tick's news is 2, not 42. It must follow the reset of `tracked`, which zeroes
        // `seen`.
        readRelay(n, tracked.seen);
        tracked.record = recordAfterStatusChange({}, m_state.instanceStatus(n), now);
    }
    for (int line = 1; line <= core::kLineCount; ++line) {
        // Byte baselines, for the same reason: traffic from before this moment must not pass as
        // proof of a working tunnel at the first tick.
        m_lineDownSeen[static_cast<std::size_t>(line - 1)] = m_traffic.read(line).downBytes;
    }
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        m_instanceDownSeen[static_cast<std::size_t>(n - 1)] = m_traffic.readInstance(n).downBytes;
    }
    m_previousTick.reset();
    core::switchTimer(m_healthWatcher, running);
}

void HealthWatcher::followStatus(int instance, core::InstanceStatus status) {
    TunnelRecord& record = trackedAt(instance).record;
    // Read before the assignment below replaces the record, since a check is cancelled only when
    // the change of status ended it.
    const bool wasChecking = record.checking;
    record = recordAfterStatusChange(record, status, m_clock());
    if (wasChecking && !record.checking) {
        m_probe.cancel(instance);
    }
    // A control check through a tunnel that changed says nothing of the addresses.
    if (m_address.controlInstance == instance) {
        m_probe.cancel(instance);
        controlDone(std::nullopt);
    }
}

// Reading consumes: each call moves `seen` up to the relay's totals, so a second call in the same
// tick would find next to nothing. The result must reach a decision or be dropped on purpose.
RelayNews HealthWatcher::readRelay(int instance, RelayCounts& seen) const {
    const relay::ProxyHealth& health = m_lines.proxyHealth(instance);
    // Totals only grow, so the difference is what happened since the last read: from 10 to 13
    // gives 3. Relaxed loads suffice because the counts are read one by one as plain tallies; one
    // that rises between two loads is picked up by the next read.
    const auto advance = [](std::uint64_t& last, const std::atomic<std::uint64_t>& count) {
        const std::uint64_t now = count.load(std::memory_order_relaxed);
        const std::uint64_t delta = now - last;
        last = now;
        return delta;
    };
    RelayNews news;
    news.answered = advance(seen.answered, health.answered);
    news.failures.refused = advance(seen.failures.refused, health.refused);
    news.failures.closedUnanswered =
        advance(seen.failures.closedUnanswered, health.closedUnanswered);
    news.failures.gatewayErrors = advance(seen.failures.gatewayErrors, health.gatewayErrors);
    // These two are present levels, not growing totals, so they are taken as they stand, without a
    // baseline.
    news.failureRun = health.failureRun.load(std::memory_order_relaxed);
    news.awaiting = health.awaiting.load(std::memory_order_relaxed);
    return news;
}

void HealthWatcher::healthWatcherTimer() {
    // The instances the lines use now, and the one a waiting line would pick next: only these
    // are checked while idle.
    std::array<bool, core::kInstanceCount> inUse{};
    std::array<bool, core::kInstanceCount> carried{};
    std::array<bool, core::kInstanceCount> balanced{};  // served by a balancing line
    for (int line = 1; line <= core::kLineCount; ++line) {
        const core::LineState& lineState = m_state.lineState(line);
        std::uint64_t& seen = m_lineDownSeen[static_cast<std::size_t>(line - 1)];
        const std::uint64_t down = m_traffic.read(line).downBytes;
        if (lineState.balances()) {
            // A balancing line uses every instance it serves; each one's own bytes show its
            // tunnel at work.
            for (const int n : lineState.instances) {
                inUse[static_cast<std::size_t>(n - 1)] = true;
                balanced[static_cast<std::size_t>(n - 1)] = true;
            }
        } else if (lineState.isServing()) {
            const auto at = static_cast<std::size_t>(lineState.instance - 1);
            inUse[at] = true;
            // Bytes coming down a line show its instance's tunnel at work.
            carried[at] = down > seen;
        }
        // Moved on for every line, serving or not, so that bytes which came down earlier are not
        // credited to an instance the line takes up later.
        seen = down;
    }
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        const std::uint64_t down = m_traffic.readInstance(n).downBytes;
        // An instance's own byte count is proof only when a balancing line serves it. If it went
        // from 5000 to 5600 since the last tick, 600 bytes came down and the tunnel counts as
        // carrying. The baseline moves for every instance, balanced or not.
        carried[at] = carried[at] || (balanced[at] && down > m_instanceDownSeen[at]);
        m_instanceDownSeen[at] = down;
    }
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        // At most one instance is added: the lowest-numbered connected one that no line uses. The
        // break keeps the other spares from being checked while idle.
        if (!inUse[at] && m_state.instanceStatus(n) == core::InstanceStatus::Connected) {
            inUse[at] = true;
            break;
        }
    }
    // The settings (the check address among them) are read once a tick, not once an instance.
    const HealthSettings settings = currentSettings();
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        assess(n, inUse[at], carried[at], settings);
    }
    // Set after the last assessment, so every instance in the loop above still sees the time of
    // the preceding tick. On the first tick after setWatching there is none.
    m_previousTick = m_clock();
}

void HealthWatcher::assess(int instance, bool inUse, bool carried, const HealthSettings& settings) {
    Tracked& tracked = trackedAt(instance);
    const core::InstanceStatus status = m_state.instanceStatus(instance);
    // The status change goes in first, so the decision works on a record that matches the present
    // status. It can also end a control check and rewrite records, which is why the record is
    // copied into `facts` only afterwards.
    if (status != tracked.record.status) {
        followStatus(instance, status);
    }
    TunnelFacts facts;
    facts.news = readRelay(instance, tracked.seen);
    facts.record = tracked.record;
    facts.inUse = inUse;
    facts.carried = carried;
    facts.previousTick = m_previousTick;
    facts.addressAtFault = m_address.atFault;
    facts.probeBusy = m_address.controlInstance == instance;
    carryOut(instance, decideAtTick(facts, m_clock(), settings));
}

void HealthWatcher::carryOut(int instance, const HealthDecision& decision) {
    // The whole record is replaced, so a decision must be made from the current one and carried
    // out at once. It is stored before the action, so that whatever the action sets off already
    // reads the new state.
    trackedAt(instance).record = decision.record;
    const QString tag = core::instanceTag(instance);
    switch (decision.action) {
        case HealthDecision::Action::Nothing:
            return;
        case HealthDecision::Action::StartCheck:
            startCheck(instance);
            return;
        case HealthDecision::Action::StartControlCheck:
            // The check runs through another instance's proxy, while the record stored above
            // belongs to the instance that waits for the verdict.
            startControlCheck(decision.controlInstance);
            return;
        case HealthDecision::Action::MarkNotResponding: {
            QString reason = describe(decision.reason);
            // Both causes are told: why the check was sent, then how it failed, as in "nothing
            // carried for 60 s; ..." . Without a failed check, the first part stands alone.
            if (decision.failedCheck) {
                reason = QCoreApplication::translate("switching", "%1; %2")
                             .arg(reason, describeFailure(*decision.failedCheck));
            }
            m_state.markLost(instance, core::InstanceStatus::NotResponding,
                             QCoreApplication::translate("switching", "%1: not responding: %2")
                                 .arg(tag, reason));
            // The kickstart watcher's time runs from now, not from when the instance last
            // connected.
            m_state.setKickTicks(instance, 0);
            return;
        }
        case HealthDecision::Action::MarkResponding:
            m_state.markConnected(
                instance,
                QCoreApplication::translate(
                    "switching", "%1: responding again: the check through its proxy passed")
                    .arg(tag));
            return;
    }
}

void HealthWatcher::startCheck(int instance) {
    // Counts control checks too, and setWatching does not reset it.
    ++m_checksSent;
    m_probe.start(
        instance, m_lines.proxyPort(instance), usableAddresses(), checkTimeout(),
        [this, instance](ProxyProbe::Outcome outcome) {
            // The answer comes from the socket: never between two steps of a sequence.
            m_sequencer.deliver([this, instance, outcome] { checkDone(instance, outcome); });
        });
}

void HealthWatcher::checkDone(int instance, ProxyProbe::Outcome outcome) {
    const milliseconds now = m_clock();
    const auto all = records();
    // Taken before this outcome enters the address record, so the facts describe what was known
    // from other checks. One reading of the clock serves all the steps here, so their time limits
    // agree.
    const AddressFacts address = addressFacts(m_address, all, instance, now, currentSettings());
    takeAddressRecord(addressAfterCheck(m_address, instance, outcome, now));
    // The status is read now, not when the check was sent, because it may have changed while the
    // answer was on its way.
    carryOut(instance, decideAfterCheck(trackedAt(instance).record,
                                        m_state.instanceStatus(instance), outcome, now, address));
}

void HealthWatcher::startControlCheck(int instance) {
    ++m_checksSent;
    // Set before the probe starts: the callback compares against it, and other failing instances
    // learn from it that a control is already running. One field means one control at a time.
    m_address.controlInstance = instance;
    m_address.lastControlStart = m_clock();
    m_probe.start(instance, m_lines.proxyPort(instance), usableAddresses(), checkTimeout(),
                  [this, instance](ProxyProbe::Outcome outcome) {
                      m_sequencer.deliver([this, instance, outcome] {
                          // A control cancelled meanwhile has been decided on already.
                          if (m_address.controlInstance == instance) {
                              controlDone(outcome);
                          }
                      });
                  });
}

// The address record is updated first, then every instance awaiting the control is decided with
// the same outcome and time. Several may be waiting on the one control, so the loop does not stop
// at the first.
void HealthWatcher::controlDone(std::optional<ProxyProbe::Outcome> outcome) {
    const milliseconds now = m_clock();
    takeAddressRecord(addressAfterControl(m_address, outcome, now));
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        const TunnelRecord& record = trackedAt(n).record;
        if (record.awaitingControl) {
            carryOut(n, decideAfterControl(record, m_state.instanceStatus(n), outcome, now));
        }
    }
}

void HealthWatcher::takeAddressRecord(const AddressRecord& next) {
    // Compared before the assignment below, which would hide the change from answering to at
    // fault.
    const bool newlyAtFault = next.atFault && !m_address.atFault;
    m_address = next;
    if (newlyAtFault && !m_address.toldAtFault) {
        // Set on m_address after the assignment, which would otherwise overwrite it. It limits the
        // log line to one between resets, as long as later records carry the flag over.
        m_address.toldAtFault = true;
        m_state.appendLog(QCoreApplication::translate(
            "switching",
            "The check addresses do not answer through tunnels that carry traffic: instances "
            "are judged by their traffic alone"));
    }
}

}  // namespace switching
