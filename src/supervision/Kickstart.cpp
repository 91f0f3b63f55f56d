#include "supervision/Kickstart.h"

#include "core/InstanceStarter.h"
#include "core/InstanceStatus.h"
#include "core/OrvaneError.h"
#include "core/RuntimeState.h"
#include "core/Sequencer.h"
#include "core/TimerSwitch.h"
#include "core/UserSettings.h"
#include "supervision/IntegerText.h"

namespace supervision {

Kickstart::Kickstart(core::RuntimeState& state, core::InstanceStarter& starter,
                     const core::UserSettings& settings, core::Sequencer& sequencer)
    : m_state(state), m_starter(starter), m_settings(settings), m_sequencer(sequencer) {
    core::makeWatcher(m_kickStartWatcher, "kickStartWatcher", 1000, sequencer,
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
        m_sequencer.step([this, n] { return watchInstance(n); });
    }
}

core::Outcome Kickstart::watchInstance(int n) {
    if (!m_state.isKickStartShown(n)) {
        return core::Outcome::done();
    }
    // The field is read afresh for every instance, so a restart before this one never works
    // with a stale limit.
    int limit = 0;
    try {
        limit = toInteger(m_settings.timeout);
    } catch (const core::OrvaneError& error) {
        // The timer keeps ticking while the text stays wrong: one report per text. Either way
        // the tick ends here.
        const bool reported = m_reportedBadText == m_settings.timeout;
        m_reportedBadText = m_settings.timeout;
        return reported ? core::Outcome::quietEnd() : core::Outcome::failure(error.message());
    }
    m_reportedBadText.reset();
    if (limit < m_state.kickTicks(n)) {
        btnKsClick(n);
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
    m_starter.startInstance(instance);
}

}  // namespace supervision
