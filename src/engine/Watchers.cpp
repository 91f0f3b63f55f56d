/*
 * Turns the events of a run into on and off calls to watchers held by reference, with no run state
 * of its own; StartStop calls runStarted, then linesListening once both lines are open, and
 * runEnded at Stop.
 */
#include "engine/Watchers.h"

#include "core/TrafficMeter.h"
#include "core/UserSettings.h"
#include "supervision/Kickstart.h"
#include "switching/HealthWatcher.h"
#include "switching/LimitWatcher.h"
#include "switching/LineSwitcher.h"

namespace engine {

Watchers::Watchers(supervision::Kickstart& kickstart, switching::LineSwitcher& lineSwitcher,
                   switching::LimitWatcher& limit, switching::HealthWatcher& health,
                   core::TrafficMeter& meter, const core::UserSettings& settings)
    : m_kickstart(kickstart),
      m_lineSwitcher(lineSwitcher),
      m_limit(limit),
      m_health(health),
      m_meter(meter),
      m_settings(settings) {}

void Watchers::runStarted() {
    m_health.setWatching(true);
    m_meter.setMeasuring(true);
}

void Watchers::linesListening() {
    m_lineSwitcher.beginPicking();
    kickstartBox(m_settings.kickstart);
}

// Stop calls this before it ends the clients, also after a Start whose line failed to open, when
// linesListening never ran.
void Watchers::runEnded() {
    m_health.setWatching(false);
    m_meter.setMeasuring(false);
    m_lineSwitcher.endWatching();
    m_limit.setWatching(false);
    m_kickstart.setWatching(false);
}

void Watchers::kickstartBox(bool ticked) {
    m_kickstart.setWatching(ticked);
}

void Watchers::servingTicked() {
    // Read afresh at each call, so a changed setting takes effect at the next tick.
    m_limit.setWatching(m_settings.autoReset);
}

}  // namespace engine
