#pragma once

#include <QString>

namespace core {
class RuntimeState;
class UserInputs;
}  // namespace core

namespace platform {
class Shell;
}

namespace switching {

// The companion programs of the working modes: the Bitvise SSH Client, which logs into the
// user's SSH server through a line, and Proxifier with a routing profile. They are started
// through the shell from the base directory and owned by no one; nothing is read back from
// them, and a program that is missing or does not start changes nothing.
//
// Working modes (the index of "Working Mode"): 0 "Listen Only 1997", 1 "1 line + Proxifier",
// 2 "Single BV + Proxifier", 3 "Listen Only 1997 & 1998", 4 "2 line + Proxifier",
// 5 "Double BV + Proxifier". Modes 3 to 5 switch line 2 as well.
class Companions {
  public:
    Companions(core::RuntimeState& state, const core::UserInputs& inputs, platform::Shell& shell);

    // At every pick of line 1: the mode's programs, unless they are already started.
    // Modes 1, 2 and 4 mark them started here; mode 5 starts one SSH client on line 1 at
    // each call until line 2's first pick.
    void tunStart();
    // Mode 5, at line 2's pick while nothing is marked started: the SSH client on line 2,
    // then Proxifier; marks the programs started.
    void tunStart2();
    // The SSH client through line 1 (port 1997) and line 2 (port 1998).
    void startPlink();
    void startPlonk();

    static bool usesLineTwo(int mode) { return mode > 2; }

    // The SSH client's parameter string for `line`. The three field texts are escaped so
    // that whatever is typed stays inside its quoted option; ordinary texts come out as
    // typed.
    static QString sshParameters(int line, const QString& host, const QString& user,
                                 const QString& password);
    // Proxifier's parameter string for a mode's profile; empty for a mode without one.
    static QString proxifierParameters(int mode);
    // The program files, relative to the base directory.
    static QString sshProgram();
    static QString proxifierProgram();

  private:
    void enterBaseDir() const;
    void open(const QString& program, const QString& parameters) const;
    void startSsh(int line);
    void startProxifier(int mode);

    core::RuntimeState& m_state;
    const core::UserInputs& m_inputs;
    platform::Shell& m_shell;
};

}  // namespace switching
