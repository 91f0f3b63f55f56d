#pragma once

#include <memory>
#include <string>

namespace platform {

// The per-user place where the program remembers that it has started before: the registry
// key HKEY_CURRENT_USER\SOFTWARE\OrvaneXE@1 on Windows, a folder "OrvaneXE@1" in the user's
// configuration folder elsewhere (one small file per value, holding the value's text).
class FirstRunMarker {
  public:
    virtual ~FirstRunMarker() = default;

    // The text stored under `name`; empty when the value is missing or the place can be
    // neither opened nor created. Throws std::runtime_error when the value exists but is
    // not a text (on Windows: a registry value of another type).
    virtual std::string readRegString(const std::string& name) = 0;

    // Stores `text` under `name`. When the place can be neither opened nor created, or the
    // value cannot be written, nothing is written and nothing is reported.
    virtual void writeRegString(const std::string& text, const std::string& name) = 0;
};

// The marker in the current user's real place.
std::unique_ptr<FirstRunMarker> makeFirstRunMarker();

// The marker kept somewhere else, for tests: on POSIX `place` is the folder that stands for
// the user's configuration folder; on Windows it is a key path under HKEY_CURRENT_USER.
std::unique_ptr<FirstRunMarker> makeFirstRunMarkerAt(const std::string& place);

}  // namespace platform
