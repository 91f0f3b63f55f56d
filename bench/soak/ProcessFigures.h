// What a running process holds, read from /proc: resident memory, open descriptors, threads
// and child processes.
#pragma once

#include <sys/types.h>
#include <QString>

namespace soak {

struct ProcessFigures {
    long long residentBytes = 0;
    long long anonymousBytes = 0;  // of the resident set: the heap, stacks, other private memory
    long long fileBytes = 0;       // of the resident set: pages of the program and its libraries
    int descriptors = 0;
    int pipes = 0;  // of the descriptors
    int threads = 0;
    int children = 0;

    // The relay keeps the pipes of its zero-copy transfers for the next ones, up to 64 per
    // relay loop (two loops): as many as were ever in use at once. Their number may grow
    // after the warm-up with a busier moment, up to this many descriptors, and is no leak.
    static constexpr int kRelayPipeStockDescriptors = 2 * 64 * 2;

    static ProcessFigures of(pid_t pid);

    // Every figure but memory as `other` has it.
    bool sameHoldings(const ProcessFigures& other) const {
        return descriptors == other.descriptors && pipes == other.pipes &&
               threads == other.threads && children == other.children;
    }
    // What must hold at the end against the warm-up: the same threads, children and
    // descriptors other than pipes; the pipes no fewer and within the relay's stock.
    bool holdsAsAfterWarmup(const ProcessFigures& warm) const {
        return descriptors - pipes == warm.descriptors - warm.pipes && threads == warm.threads &&
               children == warm.children && pipes >= warm.pipes &&
               pipes - warm.pipes <= kRelayPipeStockDescriptors;
    }
    QString describe() const;
};

}  // namespace soak
