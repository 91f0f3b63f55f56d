// Leaves behind what a copy of Orvane that crashed leaves: its socket (it was listening) or
// its lock file (it crashed while it looked for another copy). It ends without running a
// destructor, as a crash would.
#include <QCoreApplication>
#include <QLockFile>
#include <cstdio>
#include <cstdlib>

#include "app/SingleInstance.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: single-instance-crash SERVER-NAME LOCK-PATH socket|lock\n", stderr);
        return 2;
    }
    const app::SingleInstance::Place place{arguments.at(1), arguments.at(2)};
    if (arguments.at(3) == QStringLiteral("socket")) {
        auto* running = new app::SingleInstance(place);
        if (!running->claim({}).run || !running->listening()) {
            return 1;
        }
    } else {
        auto* lock = new QLockFile(place.lockPath);
        if (!lock->tryLock(0)) {
            return 1;
        }
    }
    std::_Exit(9);
}
