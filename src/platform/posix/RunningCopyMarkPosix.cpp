#include "platform/RunningCopyMark.h"

namespace platform {

std::unique_ptr<RunningCopyMark> markRunningCopy() {
    return std::make_unique<RunningCopyMark>();
}

}  // namespace platform
