#pragma once

#include <QString>

namespace core {

// The settings the user types or ticks in the window and the engine reads afresh at
// every use. The window implements it over its controls; tests use plain values.
class UserInputs {
  public:
    virtual ~UserInputs() = default;

    virtual QString limitText() const = 0;           // MiB of "Auto Reset Limit Every"
    virtual bool limitEnabled() const = 0;           // "Auto Reset Limit Every" ticked
    virtual QString kickstartLimitText() const = 0;  // seconds of "Auto Kickstart Psiphon Every"
    virtual bool kickstartEnabled() const = 0;       // "Auto Kickstart Psiphon Every" ticked
    virtual int workingMode() const = 0;             // 0..5, -1 when none is selected
    virtual QString sshHost() const = 0;
    virtual QString sshUser() const = 0;
    virtual QString sshPassword() const = 0;
};

}  // namespace core
