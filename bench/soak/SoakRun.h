// The driver of the soak run: it installs four simulated clients, runs the engine host over
// them, keeps traffic flowing through both lines, disturbs the clients (kill -9, fallback),
// and judges and reports what it saw as it goes and at the end.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "LineTraffic.h"

namespace soak {

struct SoakSettings {
    int durationSec = 600;
    int warmupSec = 0;  // 0: a sixth of the duration, 20 s to 15 min
    int reportEverySec = 60;
    QString limitMiB = QStringLiteral("200");  // empty: the auto reset limit off
    QString kickstartSec = QStringLiteral("5");
    double disturbEverySec = 20;  // on average; 0: never
    int stuckMs = 5000;           // a line waiting this long with a connected instance free
    TrafficPlan traffic;
    bool verbose = false;    // every event of the engine and every disturbance on stderr
    QString simClient;       // the simulated client's program
    QString self;            // this program, run again as the engine host
    QStringList hostPrefix;  // a program that runs the engine host (heaptrack, valgrind)

    // The whole program (window included) in place of the engine host.
    bool wholeProgram = false;
    QString program;          // the program's executable
    int logFullStarts = 700;  // client starts after which its O-Log is surely full
    bool offscreen = false;   // Qt's offscreen platform in place of a virtual X display
};

// How long until the next disturbance: half to one and a half times the average, so that
// disturbances fall at no fixed beat; nothing when they are off.
std::optional<int> nextDisturbanceMs(const SoakSettings& settings);

// Runs the whole soak; the process's exit status: 0 no fault, 1 faults, 3 the run could not
// be carried out.
int runSoak(const SoakSettings& settings);

// The warm-up the settings give.
int warmupSeconds(const SoakSettings& settings);

}  // namespace soak
