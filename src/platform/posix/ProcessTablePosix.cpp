#include <dirent.h>
#include <signal.h>
#include <sys/types.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/ProcessTable.h"
#include "platform/posix/ProcFile.h"

namespace platform {
namespace {

// The kernel keeps at most this many characters of a program's name in comm.
constexpr std::size_t kCommLength = 15;

std::string upperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::string fileNamePart(const std::string& imageName) {
    const auto cut = imageName.find_last_of("/\\:");
    return cut == std::string::npos ? imageName : imageName.substr(cut + 1);
}

// The process's image name as the process table records it. comm holds the name of the
// program file, cut to 15 characters; argv[0] gives the full name when it starts like comm.
// /proc/N/exe is not used: several instances may be links to one binary, and each must be
// found under its own name.
std::string imageNameOf(const std::string& procDir) {
    std::string comm = readProcFile(procDir + "/comm");
    if (!comm.empty() && comm.back() == '\n') {
        comm.pop_back();
    }
    const std::string cmdline = readProcFile(procDir + "/cmdline");
    std::string argv0 = cmdline.substr(0, cmdline.find('\0'));
    if (!argv0.empty() && comm.size() >= kCommLength &&
        fileNamePart(argv0).compare(0, comm.size(), comm) == 0) {
        return argv0;
    }
    if (!argv0.empty() && fileNamePart(argv0) == comm) {
        return argv0;
    }
    return comm;
}

bool isPid(const char* name) {
    if (*name == '\0') {
        return false;
    }
    for (; *name != '\0'; ++name) {
        if (!std::isdigit(static_cast<unsigned char>(*name))) {
            return false;
        }
    }
    return true;
}

class PosixProcessTable final : public ProcessTable {
  public:
    int killByImageName(const std::string& imageName) override {
        const std::string wanted = upperAscii(imageName);
        DIR* proc = opendir("/proc");
        if (proc == nullptr) {
            return 0;
        }
        int ended = 0;
        while (const dirent* entry = readdir(proc)) {
            if (!isPid(entry->d_name)) {
                continue;
            }
            const std::string image = imageNameOf(std::string("/proc/") + entry->d_name);
            if (image.empty()) {
                continue;  // gone meanwhile
            }
            if (upperAscii(fileNamePart(image)) == wanted || upperAscii(image) == wanted) {
                const auto pid = static_cast<pid_t>(std::strtol(entry->d_name, nullptr, 10));
                if (kill(pid, SIGKILL) == 0) {
                    ++ended;
                }
            }
        }
        closedir(proc);
        return ended;
    }
};

}  // namespace

std::unique_ptr<ProcessTable> makeProcessTable() {
    return std::make_unique<PosixProcessTable>();
}

}  // namespace platform
