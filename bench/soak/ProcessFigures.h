// What a running process holds, read from /proc: resident memory, open descriptors, threads
// and child processes.
#pragma once

#include <sys/types.h>
#include <QString>

namespace soak {

struct ProcessFigures {
    long long residentBytes = 0;
    int descriptors = 0;
    int threads = 0;
    int children = 0;

    static ProcessFigures of(pid_t pid);

    // The figures that must come back exactly: everything but memory.
    bool sameHoldings(const ProcessFigures& other) const {
        return descriptors == other.descriptors && threads == other.threads &&
               children == other.children;
    }
    QString describe() const;
};

}  // namespace soak
