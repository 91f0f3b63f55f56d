#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The per-user entry that starts the program when the user logs in: a value under
// HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run on Windows, an XDG
// autostart entry in the user's autostart folder elsewhere. The entry itself is the one
// record of the choice: nothing else remembers it, so an entry that another tool removed or
// switched off reads as off.
class LoginStart {
  public:
    virtual ~LoginStart() = default;

    // Whether the entry is there and the desktop would act on it.
    virtual bool isEnabled() const = 0;

    // Writes the entry (or rewrites it) so that `program` starts with `arguments` at the next
    // login. Returns why it could not be written; empty when it was.
    virtual std::string enable(const std::string& program,
                               const std::vector<std::string>& arguments) = 0;

    // Removes the entry; a missing entry is no failure. Returns why it could not be removed;
    // empty when it is gone.
    virtual std::string disable() = 0;

    // Where the entry lives, for messages: the file or the registry value.
    virtual std::string location() const = 0;
};

// The entry in the current user's real place.
std::unique_ptr<LoginStart> makeLoginStart();

// The entry kept somewhere else, for tests: on POSIX `place` stands for the user's
// configuration folder (the entry goes into its "autostart" folder); on Windows it is a key
// path under HKEY_CURRENT_USER that stands for Software\Microsoft\Windows\CurrentVersion.
std::unique_ptr<LoginStart> makeLoginStartAt(const std::string& place);

}  // namespace platform
