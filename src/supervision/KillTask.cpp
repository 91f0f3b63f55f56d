/*
 * Hands the name, converted to UTF-8, to the process table, which ends the matches.
 */
#include "supervision/KillTask.h"

#include "platform/ProcessTable.h"

namespace supervision {

void killTask(platform::ProcessTable& processes, const QString& exeName) {
    processes.killByImageName(exeName.toStdString());
}

}  // namespace supervision
