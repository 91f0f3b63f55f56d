#include "IsolatedRun.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

bool runsIsolated(const char* mark) {
    return std::getenv(mark) != nullptr;
}

void runIsolated(char** argv, const char* mark, const char* program) {
    ::setenv(mark, "1", 1);
    std::vector<const char*> args{"unshare",
                                  "--user",
                                  "--map-root-user",
                                  "--net",
                                  "--pid",
                                  "--fork",
                                  "--mount-proc",
                                  "sh",
                                  "-c",
                                  "ip link set lo up && exec \"$0\" \"$@\""};
    for (char** arg = argv; *arg != nullptr; ++arg) {
        args.push_back(*arg);
    }
    args.push_back(nullptr);
    ::execvp("unshare", const_cast<char* const*>(args.data()));
    std::perror((std::string(program) + ": unshare").c_str());
    std::exit(2);
}

}  // namespace bench
