/*
 * Stores the shared state per instance and per line, and tells listeners about changes. The
 * announcing setters compare with the stored value, return silently when it is equal, and
 * otherwise store before they emit, so a directly connected slot already reads the new value. The
 * mark functions are built from these setters, and their order decides what a listener finds
 * half-way through. Log lines and region lists are only passed on as signals and not kept here.
 */
#include "core/RuntimeState.h"

#include <QtGlobal>

namespace core {

RuntimeState::RuntimeState(QObject* parent) : QObject(parent) {}

std::size_t RuntimeState::instanceIndex(int instance) {
    // Instances count from 1, so instance 1 uses slot 0. The range is a precondition: Q_ASSERT
    // checks it only in builds where assertions are active.
    Q_ASSERT(instance >= 1 && instance <= kInstanceCount);
    return static_cast<std::size_t>(instance - 1);
}

std::size_t RuntimeState::lineIndex(int line) {
    Q_ASSERT(line >= 1 && line <= kLineCount);
    return static_cast<std::size_t>(line - 1);
}

QString RuntimeState::commandLine(int instance) const {
    return m_commandLines[instanceIndex(instance)];
}

void RuntimeState::setCommandLine(int instance, const QString& commandLine) {
    m_commandLines[instanceIndex(instance)] = commandLine;
}

void RuntimeState::setRunning(bool running) {
    if (m_running == running) {
        // Writing the same value again emits nothing, so a listener that writes back what it was
        // just told does not start a loop.
        return;
    }
    m_running = running;
    emit runningChanged(running);
}

InstanceStatus RuntimeState::instanceStatus(int instance) const {
    return m_status[instanceIndex(instance)];
}

void RuntimeState::setInstanceStatus(int instance, InstanceStatus status) {
    auto& slot = m_status[instanceIndex(instance)];
    if (slot == status) {
        return;
    }
    slot = status;
    emit instanceStatusChanged(instance, status);
}

bool RuntimeState::isKickStartShown(int instance) const {
    return m_kickStartShown[instanceIndex(instance)];
}

void RuntimeState::setKickStartShown(int instance, bool shown) {
    auto& slot = m_kickStartShown[instanceIndex(instance)];
    if (slot == shown) {
        return;
    }
    slot = shown;
    emit kickStartShownChanged(instance, shown);
}

void RuntimeState::markConnected(int instance, const QString& reason) {
    setInstanceStatus(instance, InstanceStatus::Connected);
    setKickStartShown(instance, false);
    // The old stop message goes before the log line is sent, so a reader of that line no longer
    // finds it.
    setStopMessage(instance, {});
    if (!reason.isEmpty()) {
        appendLog(reason);
    }
}

void RuntimeState::markLost(int instance, InstanceStatus status, const QString& reason) {
    // The status must be one that isLost() accepts; Connected and the like belong to the other
    // mark functions.
    Q_ASSERT(isLost(status));
    setInstanceStatus(instance, status);
    setKickStartShown(instance, true);
    // The reason is logged even when status and button were already as asked, so repeated losses
    // each leave their line. The stop message is left alone and can still explain the loss.
    if (!reason.isEmpty()) {
        appendLog(reason);
    }
}

void RuntimeState::markAllLaunched() {
    for (int n = 1; n <= kInstanceCount; ++n) {
        setKickStartShown(n, true);
    }
}

void RuntimeState::markAllDisconnected() {
    // A loop of its own, so that every button is hidden before the first status signal goes out; a
    // listener reacting to one instance's Disconnected finds no other button still shown. The
    // command lines, the counters and the last client error are not reset here.
    for (int n = 1; n <= kInstanceCount; ++n) {
        setKickStartShown(n, false);
    }
    for (int n = 1; n <= kInstanceCount; ++n) {
        setInstanceStatus(n, InstanceStatus::Disconnected);
        setStopMessage(n, {});
        setNoServerRegion(n, {});
    }
    // Information is cleared last, when all statuses already read Disconnected; an instance whose
    // information is already empty emits nothing.
    for (int n = 1; n <= kInstanceCount; ++n) {
        setInstanceInfo(n, {});
    }
}

const InstanceInfo& RuntimeState::instanceInfo(int instance) const {
    // The reference is to the stored slot, so it shows the new content after the next
    // setInstanceInfo(); copy it to keep the old one.
    return m_info[instanceIndex(instance)];
}

void RuntimeState::setInstanceInfo(int instance, const InstanceInfo& info) {
    auto& slot = m_info[instanceIndex(instance)];
    if (slot == info) {
        return;
    }
    slot = info;
    emit instanceInfoChanged(instance, info);
}

int RuntimeState::ipNoticeCount(int instance) const {
    return m_ipNoticeCount[instanceIndex(instance)];
}

void RuntimeState::setIpNoticeCount(int instance, int count) {
    // Stored without a signal, as are the kick ticks and the last client error: whoever needs them
    // has to read them.
    m_ipNoticeCount[instanceIndex(instance)] = count;
}

int RuntimeState::kickTicks(int instance) const {
    return m_kickTicks[instanceIndex(instance)];
}

void RuntimeState::setKickTicks(int instance, int ticks) {
    m_kickTicks[instanceIndex(instance)] = ticks;
}

QString RuntimeState::lastClientError(int instance) const {
    return m_lastClientError[instanceIndex(instance)];
}

void RuntimeState::setLastClientError(int instance, const QString& message) {
    m_lastClientError[instanceIndex(instance)] = message;
}

QString RuntimeState::noServerRegion(int instance) const {
    return m_noServerRegion[instanceIndex(instance)];
}

void RuntimeState::setNoServerRegion(int instance, const QString& region) {
    auto& slot = m_noServerRegion[instanceIndex(instance)];
    if (slot == region) {
        return;
    }
    slot = region;
    emit noServerRegionChanged(instance, region);
}

void RuntimeState::reportRegions(const QStringList& codes) {
    // A listener connected after this call does not get the list, as no copy is held.
    emit regionsReported(codes);
}

QString RuntimeState::stopMessage(int instance) const {
    return m_stopMessage[instanceIndex(instance)];
}

void RuntimeState::setStopMessage(int instance, const QString& message) {
    auto& slot = m_stopMessage[instanceIndex(instance)];
    if (slot == message) {
        return;
    }
    slot = message;
    emit stopMessageChanged(instance, message);
}

const LineState& RuntimeState::lineState(int line) const {
    return m_lineState[lineIndex(line)];
}

void RuntimeState::setLineState(int line, LineState state) {
    auto& slot = m_lineState[lineIndex(line)];
    if (slot == state) {
        return;
    }
    slot = state;
    emit lineStateChanged(line, state);
}

const LineView& RuntimeState::lineView(int line) const {
    return m_lineView[lineIndex(line)];
}

void RuntimeState::setLineView(int line, const LineView& view) {
    auto& slot = m_lineView[lineIndex(line)];
    if (slot == view) {
        return;
    }
    slot = view;
    emit lineViewChanged(line, view);
}

void RuntimeState::setTotalMB(double megabytes) {
    // m_totalMB is empty at first and an empty optional differs from every number, so the first
    // call is announced even for 0.0. After that only an exactly equal value is skipped.
    if (m_totalMB == megabytes) {
        return;
    }
    m_totalMB = megabytes;
    emit totalChanged(megabytes);
}

void RuntimeState::setSettingsLocked(bool locked) {
    if (m_settingsLocked == locked) {
        return;
    }
    m_settingsLocked = locked;
    emit settingsLockedChanged(locked);
}

void RuntimeState::appendLog(const QString& line) {
    // No comparison here: two equal lines in a row are both announced.
    emit logAppended(line);
}

void RuntimeState::clearLog() {
    emit logCleared();
}

}  // namespace core
