#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "platform/TerminationRequests.h"

namespace platform {

namespace {

// The pipe's writing end, which the signal handler writes a byte to.
std::atomic<int> requestWriter{-1};

extern "C" void noteTerminationRequest(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a request: nothing is lost when this write fails.
    [[maybe_unused]] const ssize_t written = ::write(requestWriter.load(), &byte, 1);
    errno = savedErrno;
}

int openRequestPipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return -1;
    }
    requestWriter.store(ends[1]);
    struct sigaction catching {};
    catching.sa_handler = noteTerminationRequest;
    sigemptyset(&catching.sa_mask);
    catching.sa_flags = SA_RESTART;
    for (const int request : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(request, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
            continue;
        }
        ::sigaction(request, &catching, nullptr);
    }
    return ends[0];
}

}  // namespace

int catchTerminationRequests() {
    static const int requestReader = openRequestPipe();
    return requestReader;
}

void takeTerminationRequests(int descriptor) {
    char taken[64];
    while (::read(descriptor, taken, sizeof taken) > 0) {
    }
}

}  // namespace platform
