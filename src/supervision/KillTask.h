#pragma once

#include <QString>

namespace platform {
class ProcessTable;
}

namespace supervision {

// Ends every process on the machine whose image name is `exeName` apart from the case of
// the letters a to z, whoever started it. "bvssh.exe" ends "BvSSH.exe"; a name without its
// extension ends nothing. Processes that cannot be ended are skipped silently.
void killTask(platform::ProcessTable& processes, const QString& exeName);

}  // namespace supervision
