#pragma once

#include <QString>
#include <cstdint>

#include "core/WorkingMode.h"
#include "platform/Shell.h"

namespace core {
class InstallationLayout;
class RuntimeState;
struct UserSettings;
}  // namespace core

namespace switching {

// The companion programs of the working modes: the Bitvise SSH Client, which logs into the
// user's SSH server through a line, and Proxifier with a routing profile. They are started
// through the shell in the base directory and owned by no one; nothing is read back from
// them, and a program that is missing or does not start changes nothing. Which programs a
// mode starts, and when, is the mode's row in core::WorkingModeRules.
class Companions {
  public:
    Companions(core::RuntimeState& state, const core::UserSettings& settings,
               const core::InstallationLayout& layout, platform::Shell& shell);

    // The window that owns what the shell shows while starting a program; 0 for none.
    void setOwnerWindow(platform::Shell::OwnerWindow owner) { m_owner = owner; }

    // At every pick of line 1: the mode's programs, unless they are already started.
    void tunStart();
    // At a pick of line 2 while nothing is marked started: the mode's line-2 programs, if
    // it has any; they mark the programs started.
    void tunStart2();
    // The SSH client through line 1 (port 1997) and line 2 (port 1998).
    void startPlink();
    void startPlonk();

    // The SSH client's parameter string for `line`, listening on `linePort`. The three field texts
    // are escaped so that whatever is typed stays inside its quoted option; ordinary texts come out
    // as typed.
    static QString sshParameters(int line, std::uint16_t linePort, const QString& host,
                                 const QString& user, const QString& password);
    // Proxifier's parameter string for a mode's profile; empty for a mode without one.
    static QString proxifierParameters(core::WorkingMode mode);

  private:
    void start(core::Companion program, core::WorkingMode mode);
    void open(core::CompanionImage program, const QString& parameters) const;
    void startSsh(int line);

    core::RuntimeState& m_state;
    const core::UserSettings& m_settings;
    const core::InstallationLayout& m_layout;
    platform::Shell& m_shell;
    platform::Shell::OwnerWindow m_owner = 0;
};

}  // namespace switching
