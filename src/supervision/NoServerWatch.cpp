#include "supervision/NoServerWatch.h"

#include <QCoreApplication>

#include "core/RuntimeState.h"
#include "core/ServerRegions.h"

namespace supervision {

NoServerWatch::NoServerWatch(core::RuntimeState& state, RunFailed runFailed)
    : m_state(state), m_runFailed(std::move(runFailed)) {
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        QTimer& wait = timer(n);
        wait.setObjectName(QStringLiteral("noServerWait%1").arg(n));
        wait.setSingleShot(true);
        QObject::connect(&wait, &QTimer::timeout, &wait, [this, n] { waitOver(n); });
    }
    // Stop ends every wait: what a stopped client did not print tells nothing.
    QObject::connect(&m_state, &core::RuntimeState::runningChanged, &m_timers[0],
                     [this](bool running) {
                         if (!running) {
                             for (QTimer& wait : m_timers) {
                                 wait.stop();
                             }
                         }
                     });
}

QTimer& NoServerWatch::timer(int instance) {
    return m_timers[static_cast<std::size_t>(instance - 1)];
}

const QTimer& NoServerWatch::timer(int instance) const {
    return m_timers[static_cast<std::size_t>(instance - 1)];
}

void NoServerWatch::candidatesCounted(int instance, std::int64_t count, const QString& region) {
    if (count != 0 || region.isEmpty()) {
        timer(instance).stop();
        return;
    }
    // A restart that counts none again (a short kickstart time) keeps the wait that runs: the
    // region has had no server since its first count. Another region waits anew.
    QString& waitingFor = m_regions[static_cast<std::size_t>(instance - 1)];
    if (timer(instance).isActive() && waitingFor == region) {
        return;
    }
    waitingFor = region;
    timer(instance).start(kWait);
}

void NoServerWatch::serverTried(int instance) {
    timer(instance).stop();
    m_state.setNoServerRegion(instance, {});
}

bool NoServerWatch::isWaiting(int instance) const {
    return timer(instance).isActive();
}

void NoServerWatch::waitOver(int instance) {
    timer(instance).stop();
    if (!m_state.isRunning()) {
        return;
    }
    const QString region = m_regions[static_cast<std::size_t>(instance - 1)];
    // Told once for the region; a restart that finds none again says nothing new.
    if (m_state.noServerRegion(instance) != region) {
        m_state.setNoServerRegion(instance, region);
        m_state.appendLog(
            QCoreApplication::translate("supervision", "%1: no server in %2 right now")
                .arg(core::instanceTag(instance), core::ServerRegions::nameOf(region)));
    }
    if (m_runFailed) {
        m_runFailed(instance);
    }
}

}  // namespace supervision
