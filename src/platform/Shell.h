#pragma once

#include <memory>
#include <string>

namespace platform {

// Starts programs and opens web addresses the way the desktop shell does: detached,
// nobody waits for them and their result is not examined.
class Shell {
  public:
    virtual ~Shell() = default;

    // Starts `program` with `parameters`, a single parameter string that is split into
    // arguments by the Windows command-line rules, in `workingDir`.
    // Returns false when the program could not be started.
    virtual bool openProgram(const std::string& program, const std::string& parameters,
                             const std::string& workingDir) = 0;

    // Opens `url` in the user's default browser.
    virtual bool openUrl(const std::string& url) = 0;
};

std::unique_ptr<Shell> makeShell();

}  // namespace platform
