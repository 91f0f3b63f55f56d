/*
 * Reads in blocks until the end is reported, because files under /proc generally show a size of
 * zero beforehand.
 */
#include "platform/posix/ProcFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

std::string readProcFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string content;
    char block[4096];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got > 0) {
            content.append(block, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            // A failure midway drops the blocks already read, so a caller never gets a partial
            // text.
            if (got < 0) {
                content.clear();
            }
            break;
        }
    }
    ::close(fd);
    return content;
}

}  // namespace platform
