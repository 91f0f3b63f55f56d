#include "supervision/Kickstart.h"

#include "core/InstanceStarter.h"
#include "core/InstanceStatus.h"
#include "core/RuntimeState.h"
#include "core/Sequencer.h"
#include "core/TimerSwitch.h"
#include "core/UserSettings.h"
#include "supervision/IntegerText.h"

namespace supervision {

Kickstart::Kickstart(core::RuntimeState& state, core::InstanceStarter& starter,
                     const core::UserSettings& settings, core::Sequencer& sequencer)
    : m_state(state),
      m_starter(starter),
      m_settings(settings),
      m_sequencer(sequencer),
      m_limit(integerIn, notAnInteger) {
    core::makeWatcher(m_kickStartWatcher, "kickStartWatcher", 1000, sequencer,
                      [this] { kickStartWatcherTimer(); });
    // Each run reports a bad limit afresh, also the text reported in an earlier run.
    QObject::connect(&m_state, &core::RuntimeState::runningChanged, &m_kickStartWatcher,
                     [this](bool running) {
                         if (running) {
                             m_limit.forget();
                         }
                     });
}

void Kickstart::kickStartWatcherTimer() {
    if (m_settings.timeout.isEmpty()) {
        m_limit.forget();
        return;
    }
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        m_sequencer.step([this, n] { return watchInstance(n); });
    }
}

core::Outcome Kickstart::watchInstance(int n) {
    if (!m_state.isKickStartShown(n)) {
        return core::Outcome::done();
    }
    // The field is read afresh for every instance, so a restart before this one never works
    // with a stale limit.
    const auto limit = m_limit.read(m_settings.timeout);
    if (!limit.number) {
        return limit.end;
    }
    if (*limit.number < m_state.kickTicks(n)) {
        // An automatic restart: it waits while the client keeps stopping right after its start.
        // Watched because its proxy failed the check, or because it stayed connecting.
        m_starter.startInstance(n, m_state.instanceStatus(n) == core::InstanceStatus::NotResponding
                                       ? core::RestartCause::NotResponding
                                       : core::RestartCause::KickstartWatcher);
        // After the restart: a restart that fails leaves the count, and the next tick tries
        // again.
        m_sequencer.step([this, n] { m_state.setKickTicks(n, 0); });
    } else {
        m_state.setKickTicks(n, m_state.kickTicks(n) + 1);
    }
    return core::Outcome::done();
}

void Kickstart::setWatching(bool enabled) {
    core::switchTimer(m_kickStartWatcher, enabled);
}

void Kickstart::btnKsClick(int instance) {
    m_starter.restartAtOnce(instance);
}

}  // namespace supervision
