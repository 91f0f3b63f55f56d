#pragma once

#include <memory>

namespace platform {

// A sign, visible to other programs, that Orvane runs for this user: the installer and the
// uninstaller look for it before they replace or remove the program's files. On Windows it is
// a named mutex in the session's namespace, held for the life of the returned object (and let
// go of by the system when the process ends, however it ends); POSIX needs none, since a
// running program's files can be replaced there.
class RunningCopyMark {
  public:
    virtual ~RunningCopyMark() = default;
};

// The mutex's name, as the installer's script spells it too.
inline constexpr const wchar_t* kRunningCopyMutexName = L"Local\\OrvaneXE.Running";

// Null where the mark could not be made (the program runs on without it).
std::unique_ptr<RunningCopyMark> markRunningCopy();

}  // namespace platform
