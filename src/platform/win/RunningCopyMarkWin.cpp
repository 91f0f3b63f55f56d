#include <windows.h>

#include "platform/RunningCopyMark.h"

namespace platform {

namespace {

class MutexMark final : public RunningCopyMark {
  public:
    explicit MutexMark(HANDLE mutex) : m_mutex(mutex) {}
    ~MutexMark() override { CloseHandle(m_mutex); }
    MutexMark(const MutexMark&) = delete;
    MutexMark& operator=(const MutexMark&) = delete;

  private:
    HANDLE m_mutex;
};

}  // namespace

std::unique_ptr<RunningCopyMark> markRunningCopy() {
    // Only its existence is read: nobody ever waits on it, so it is not owned.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, kRunningCopyMutexName);
    if (mutex == nullptr) {
        return nullptr;
    }
    return std::make_unique<MutexMark>(mutex);
}

}  // namespace platform
