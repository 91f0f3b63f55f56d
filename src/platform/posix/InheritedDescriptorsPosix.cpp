#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/close_range.h>
#include <sys/syscall.h>
#endif

#include "platform/InheritedDescriptors.h"

namespace platform {

namespace {

constexpr unsigned kFirstAfterStandardStreams = 3;
// Where the descriptors are looked at one by one and the process has no finite limit.
constexpr rlim_t kAssumedLimit = 65536;

}  // namespace

void closeDescriptorsOnExec() {
#if defined(__linux__) && defined(SYS_close_range) && defined(CLOSE_RANGE_CLOEXEC)
    // One call for all of them (Linux 5.11 and later).
    if (::syscall(SYS_close_range, kFirstAfterStandardStreams, ~0U, CLOSE_RANGE_CLOEXEC) == 0) {
        return;
    }
#endif
    rlimit limit{};
    const rlim_t end = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                           ? limit.rlim_cur
                           : kAssumedLimit;
    for (rlim_t fd = kFirstAfterStandardStreams; fd < end; ++fd) {
        const int flags = ::fcntl(int(fd), F_GETFD);
        if (flags >= 0 && (flags & FD_CLOEXEC) == 0) {
            ::fcntl(int(fd), F_SETFD, flags | FD_CLOEXEC);
        }
    }
}

}  // namespace platform
