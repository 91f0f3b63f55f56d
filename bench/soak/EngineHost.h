// The engine side of the soak run: the program's engine over an installation of simulated
// clients, wired as the program wires it, with Start pressed once at launch. It tells the
// driver, one event a line on standard output, everything the driver judges the run by, and
// answers the driver's requests on standard input (SoakEvents.h has both vocabularies).
#pragma once

#include <QString>

namespace soak {

struct HostSettings {
    QString baseDir;
    QString limitMiB;      // "Auto Reset Limit Every"; empty: off
    QString kickstartSec;  // "Auto Kickstart Psiphon Every"; empty: off
};

// Runs the engine until the driver asks it to quit; the process's exit status.
int runEngineHost(const HostSettings& settings);

}  // namespace soak
