#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/CommandLineSplitter.h"
#include "platform/InheritedDescriptors.h"
#include "platform/Shell.h"

namespace platform {
namespace {

// Starts argv[0] detached (double fork, own session) so that it outlives nobody's wait
// and leaves no zombie. Returns false when exec failed; the failure comes back through a
// close-on-exec pipe.
bool spawnDetached(const std::vector<std::string>& arguments, const std::string& workingDir) {
    if (arguments.empty()) {
        return false;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(errorPipe[0]);
        close(errorPipe[1]);
        return false;
    }
    if (child == 0) {
        setsid();
        const pid_t grandchild = fork();
        if (grandchild != 0) {
            _exit(grandchild < 0 ? 1 : 0);
        }
        // The program gets none of Orvane's sockets, pipes or files (the error pipe stays
        // open until the exec).
        closeDescriptorsOnExec();
        if (!workingDir.empty() && chdir(workingDir.c_str()) != 0) {
            const int error = errno;
            (void)!write(errorPipe[1], &error, sizeof error);
            _exit(127);
        }
        execvp(argv[0], argv.data());
        const int error = errno;
        (void)!write(errorPipe[1], &error, sizeof error);
        _exit(127);
    }
    close(errorPipe[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    do {
        got = read(errorPipe[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(errorPipe[0]);
    return got == 0;
}

class PosixShell final : public Shell {
  public:
    bool openProgram(const std::string& program, const std::string& parameters,
                     const std::string& workingDir, OwnerWindow /*owner*/) override {
        std::string path = program;
        if (!path.empty() && path.front() != '/' && !workingDir.empty()) {
            path = workingDir + "/" + path;
        }
        std::vector<std::string> arguments{path};
        for (auto& a : splitWindowsCommandLine(parameters)) {
            arguments.push_back(std::move(a));
        }
        return spawnDetached(arguments, workingDir);
    }

    bool openUrl(const std::string& url, OwnerWindow /*owner*/) override {
        return spawnDetached({"xdg-open", url}, {});
    }
};

}  // namespace

std::unique_ptr<Shell> makeShell() {
    return std::make_unique<PosixShell>();
}

}  // namespace platform
