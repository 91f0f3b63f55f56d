#include <malloc.h>

#include "platform/MemoryUse.h"

namespace platform {

void limitAllocatorArenas() {
    // The C runtime allocates from the one process heap, whatever the number of threads.
}

void releaseFreeMemory() {
    _heapmin();
}

}  // namespace platform
