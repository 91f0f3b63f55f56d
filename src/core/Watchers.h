#pragma once

#include <QObject>
#include <QTimer>

namespace core {

// The interval timers of the running state, all on the window thread. Their ticks are
// plain methods of the subsystems that own the logic; tests call those methods directly.
class Watchers : public QObject {
    Q_OBJECT
  public:
    explicit Watchers(QObject* parent = nullptr);

    QTimer cntdWatcher;       // 300 ms: a line waits for a connected instance
    QTimer cntgWatcher;       // 300 ms: the lines are served
    QTimer limitWatcher;      // 500 ms: the auto reset limit
    QTimer kickStartWatcher;  // 1000 ms: instances stuck connecting

    // Switches `timer` on or off without restarting one that already runs, as setting an
    // interval timer's enabled flag does.
    static void setEnabled(QTimer& timer, bool enabled);

    void stopAll();
};

}  // namespace core
