#include "supervision/Kickstart.h"

#include "core/InstanceStarter.h"
#include "core/InstanceStatus.h"
#include "core/RuntimeState.h"
#include "core/UserInputs.h"
#include "core/Watchers.h"
#include "supervision/IntegerText.h"

namespace supervision {

Kickstart::Kickstart(core::RuntimeState& state, core::InstanceStarter& starter,
                     const core::UserInputs& inputs, core::Watchers& watchers)
    : m_state(state), m_starter(starter), m_inputs(inputs), m_watchers(watchers) {}

void Kickstart::kickStartWatcherTimer() {
    if (m_inputs.kickstartLimitText().isEmpty()) {
        return;
    }
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        if (!m_state.isKickStartShown(n)) {
            continue;
        }
        // The field is read afresh for every instance, so a restart before this one never
        // works with a stale limit.
        const int limit = toInteger(m_inputs.kickstartLimitText());
        if (limit < m_state.kickTicks(n)) {
            btnKsClick(n);
            m_state.setKickTicks(n, 0);
        } else {
            m_state.setKickTicks(n, m_state.kickTicks(n) + 1);
        }
    }
}

void Kickstart::chkKckStClick(bool ticked) {
    core::Watchers::setEnabled(m_watchers.kickStartWatcher, ticked);
}

void Kickstart::btnKsClick(int instance) {
    m_starter.startInstance(instance);
}

}  // namespace supervision
