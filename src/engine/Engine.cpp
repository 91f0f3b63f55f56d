/*
 * Builds the engine's subsystems around one shared run-time state, traffic counters, settings and
 * sequencer, and moves the settings between memory and their file.
 */
#include "engine/Engine.h"

namespace engine {

// Members are constructed in the order the class declares them, not in the order of this list, so
// one whose constructor uses another must be declared after it.
Engine::Engine(const InstallationLayout& layout, EngineServices services, QObject* parent)
    : QObject(parent),
      m_layout(layout),
      m_services(services),
      m_sequencer(services.stepTimer, services.errors),
      m_lines(m_state, m_traffic, m_layout),
      m_supervisor(m_state, m_layout, m_settings, services.processes, m_sequencer,
                   services.messages),
      m_limitWatcher(m_state, m_traffic, m_settings, m_supervisor.launcher(), m_sequencer),
      m_companions(m_state, m_settings, m_layout, services.shell),
      m_lineSwitcher(m_state, m_lines, m_traffic, m_settings, m_sequencer, m_companions,
                     m_limitWatcher),
      m_startStop({m_state, m_traffic, m_supervisor.launcher(), m_supervisor.kickstart(), m_lines,
                   m_lineSwitcher, m_settings, services.processes, m_layout, services.messages,
                   m_sequencer}),
      m_healthWatcher(m_state, m_lines, m_traffic, m_settings, m_sequencer, m_proxyProbe),
      m_settingsFile(services.settingsPath, services.credentials, services.messages),
      m_clientConfig(m_layout, services.messages, m_sequencer) {}

Engine::~Engine() = default;

void Engine::confLoader() {
    const bool kickstartBefore = m_settings.kickstart;
    m_settings = m_settingsFile.load();
    // The new settings are already in place when the click handler runs, and it runs only if the
    // tick really changed.
    if (m_settings.kickstart != kickstartBefore) {
        kickstart().chkKckStClick(m_settings.kickstart);
    }
}

void Engine::loadPassword() {
    // With no password pending, the one in m_settings stays as it is.
    if (m_settingsFile.passwordPending()) {
        m_settings.pass = m_settingsFile.loadPassword();
    }
}

core::Outcome Engine::confSaver() {
    return core::attempt([this] { m_settingsFile.save(m_settings); });
}

}  // namespace engine
