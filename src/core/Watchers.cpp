/*
 * Sets the intervals of four coarse timers and switches them; construction starts none of them and
 * connects no tick handler.
 */
#include "core/Watchers.h"

namespace core {

Watchers::Watchers(QObject* parent) : QObject(parent) {
    cntdWatcher.setInterval(300);
    cntgWatcher.setInterval(300);
    limitWatcher.setInterval(500);
    kickStartWatcher.setInterval(1000);
    for (QTimer* timer : {&cntdWatcher, &cntgWatcher, &limitWatcher, &kickStartWatcher}) {
        timer->setTimerType(Qt::CoarseTimer);
    }
}

void Watchers::setEnabled(QTimer& timer, bool enabled) {
    // QTimer::start() on an active timer begins its interval anew, so enabling it repeatedly could
    // keep it from firing.
    if (enabled && !timer.isActive()) {
        timer.start();
    } else if (!enabled && timer.isActive()) {
        timer.stop();
    }
}

void Watchers::stopAll() {
    for (QTimer* timer : {&cntdWatcher, &cntgWatcher, &limitWatcher, &kickStartWatcher}) {
        timer->stop();
    }
}

}  // namespace core
