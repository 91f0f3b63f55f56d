#pragma once

#include <QTimer>

#include "core/Sequencer.h"

namespace core {

// Switches an interval timer on or off without restarting one that already runs, as
// setting a timer's enabled flag does.
inline void switchTimer(QTimer& timer, bool enabled) {
    if (enabled && !timer.isActive()) {
        timer.start();
    } else if (!enabled && timer.isActive()) {
        timer.stop();
    }
}

// Makes `timer` an interval timer of `intervalMs` whose every tick calls `tick` through the
// sequencer: never between two steps of a sequence, and once however often it fell due while
// one ran. `tick` returns an Outcome (reported when it failed) or nothing.
template <typename Tick>
void makeWatcher(QTimer& timer, const char* name, int intervalMs, Sequencer& sequencer, Tick tick) {
    timer.setObjectName(QString::fromLatin1(name));
    timer.setInterval(intervalMs);
    timer.setTimerType(Qt::CoarseTimer);
    QObject::connect(&timer, &QTimer::timeout, &timer,
                     [&sequencer, &timer, tick] { sequencer.handle(tick, &timer); });
}

}  // namespace core
