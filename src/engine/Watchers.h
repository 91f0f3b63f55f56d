#pragma once

namespace core {
class TrafficMeter;
struct UserSettings;
}  // namespace core
namespace supervision {
class Kickstart;
}
namespace switching {
class HealthWatcher;
class LimitWatcher;
class LineSwitcher;
}  // namespace switching

namespace engine {

// Every watcher of the engine is switched on and off here, and nowhere else: the picking and
// serving watchers of the lines, the limit watcher, the kickstart watcher and the health
// watcher. Start and Stop, the kickstart box and the serving watcher's tick say what happened;
// this decides which watchers run. A watcher that already runs is never restarted.
class Watchers {
  public:
    Watchers(supervision::Kickstart& kickstart, switching::LineSwitcher& lineSwitcher,
             switching::LimitWatcher& limit, switching::HealthWatcher& health,
             core::TrafficMeter& meter, const core::UserSettings& settings);

    // Start: the program counts as running. The health of the instances is watched and the
    // traffic measured from here on, also when a line then fails to open.
    void runStarted();
    // Start: both lines listen. The picking watcher runs, and the kickstart watcher when its
    // box is ticked.
    void linesListening();
    // Stop: every watcher stops.
    void runEnded();

    // "Auto Kickstart Psiphon Every" ticked or unticked, by the user or by loaded settings.
    void kickstartBox(bool ticked);
    // Each tick of the serving watcher: the limit watcher follows "Auto Reset Limit Every".
    void servingTicked();

  private:
    supervision::Kickstart& m_kickstart;
    switching::LineSwitcher& m_lineSwitcher;
    switching::LimitWatcher& m_limit;
    switching::HealthWatcher& m_health;
    core::TrafficMeter& m_meter;
    const core::UserSettings& m_settings;
};

}  // namespace engine
