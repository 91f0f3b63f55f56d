#include "platform/MemoryUse.h"

// Any C library header tells whether this is glibc.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void limitAllocatorArenas() {
#if defined(__GLIBC__)
    // Two: the window thread's and one that the few other threads (the display connection,
    // the session bus, a client's output while one runs) share; none of them is busy enough
    // to contend for it.
    mallopt(M_ARENA_MAX, 2);
#endif
}

void releaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
