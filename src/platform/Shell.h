#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Starts programs and opens web addresses the way the desktop shell does: detached,
// nobody waits for them and their result is not examined.
class Shell {
  public:
    virtual ~Shell() = default;

    // A window of the program as the platform knows it (an HWND on Windows), so that what
    // the shell shows on the program's behalf belongs to that window; 0 for none.
    using OwnerWindow = std::uintptr_t;

    // Starts `program` with `parameters`, a single parameter string that is split into
    // arguments by the Windows command-line rules, in `workingDir`, with `owner` as the
    // owner of anything the shell shows while starting it (ignored where there is no such
    // notion). Returns false when the program could not be started.
    virtual bool openProgram(const std::string& program, const std::string& parameters,
                             const std::string& workingDir, OwnerWindow owner) = 0;

    // Opens `url` in the user's default browser, with `owner` as for openProgram.
    virtual bool openUrl(const std::string& url, OwnerWindow owner) = 0;
};

std::unique_ptr<Shell> makeShell();

}  // namespace platform
