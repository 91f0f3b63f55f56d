#include "supervision/Kickstart.h"

#include "core/InstanceStarter.h"
#include "core/InstanceStatus.h"
#include "core/OrvaneError.h"
#include "core/RuntimeState.h"
#include "core/TimerSwitch.h"
#include "core/UserSettings.h"
#include "supervision/IntegerText.h"

namespace supervision {

Kickstart::Kickstart(core::RuntimeState& state, core::InstanceStarter& starter,
                     const core::UserSettings& settings)
    : m_state(state), m_starter(starter), m_settings(settings) {
    core::makeWatcher(m_kickStartWatcher, "kickStartWatcher", 1000,
                      [this] { kickStartWatcherTimer(); });
    // Each run reports a bad limit afresh, also the text reported in an earlier run.
    QObject::connect(&m_state, &core::RuntimeState::runningChanged, &m_kickStartWatcher,
                     [this](bool running) {
                         if (running) {
                             m_reportedBadText.reset();
                         }
                     });
}

void Kickstart::kickStartWatcherTimer() {
    if (m_settings.timeout.isEmpty()) {
        m_reportedBadText.reset();
        return;
    }
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        if (!m_state.isKickStartShown(n)) {
            continue;
        }
        // The field is read afresh for every instance, so a restart before this one never
        // works with a stale limit.
        int limit = 0;
        try {
            limit = toInteger(m_settings.timeout);
        } catch (const core::OrvaneError&) {
            // The timer keeps ticking while the text stays wrong: one report per text.
            if (m_reportedBadText == m_settings.timeout) {
                return;
            }
            m_reportedBadText = m_settings.timeout;
            throw;
        }
        m_reportedBadText.reset();
        if (limit < m_state.kickTicks(n)) {
            btnKsClick(n);
            m_state.setKickTicks(n, 0);
        } else {
            m_state.setKickTicks(n, m_state.kickTicks(n) + 1);
        }
    }
}

void Kickstart::setWatching(bool enabled) {
    core::switchTimer(m_kickStartWatcher, enabled);
}

void Kickstart::btnKsClick(int instance) {
    m_starter.startInstance(instance);
}

}  // namespace supervision
