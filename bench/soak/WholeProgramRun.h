// The soak run of the whole program, window included: the program itself over four simulated
// clients on a virtual display, with Start pressed at launch by its settings, traffic through
// both lines and the clients disturbed as in the engine's soak. Nothing inside the program
// tells the driver what happens, so it judges what it sees from outside: the answers on the
// lines (a line that fails for longer than --stuck-ms, a wrong byte), the program's resident
// memory (sampled ten times a second, and at quiet moments), its descriptors and threads, the
// client starts in the process table, and that Stop at the end leaves no client.
#pragma once

#include "SoakRun.h"

namespace soak {

// Runs it; the process's exit status: 0 no fault, 1 faults, 3 the run could not be carried
// out. The memory criterion: the resident set at the end within 2 MB of its figure once the
// O-Log is full (the warm-up has passed and --log-full-starts clients have started).
int runWholeProgram(const SoakSettings& settings);

}  // namespace soak
