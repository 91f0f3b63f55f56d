#pragma once

namespace core {

// (Re)starts one client instance: ends every running copy of its executable, then
// launches it afresh in its folder and pauses the window thread.
class InstanceStarter {
  public:
    virtual ~InstanceStarter() = default;
    virtual void startInstance(int instance) = 0;  // 1..4
};

}  // namespace core
