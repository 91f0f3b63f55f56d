// The clients of a soak run: the simulated client installed as orvx1.exe..orvx4.exe in the
// folders the program looks in, each with its configuration and behaviour.
#pragma once

#include <QString>

namespace soak {

// Installs the simulated client `simClient` under `baseDir`. Instances 1 and 3 reconnect by
// themselves 1.5 s after a fallback; 2 and 4 keep trying until the kickstart watcher restarts
// them. Returns false when a folder or file could not be made.
bool installSimClients(const QString& baseDir, const QString& simClient);

}  // namespace soak
