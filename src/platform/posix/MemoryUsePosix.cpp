#include "platform/MemoryUse.h"

// Any C library header tells whether this is glibc.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void limitAllocatorArenas() {
#if defined(__GLIBC__)
    // Two: the window thread's and one that the other threads (the display connection, the
    // session bus, a client's output while one runs, the relay's loops while a line is open)
    // share. The relay allocates when a connection starts or a peer is slow, not per
    // transfer, so the shared arena is not where its time goes.
    mallopt(M_ARENA_MAX, 2);
#endif
}

void releaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
