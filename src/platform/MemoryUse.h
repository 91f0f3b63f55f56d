#pragma once

namespace platform {

// Caps the number of separate heaps the allocator keeps for threads (glibc gives each new
// thread an arena of its own, up to eight per core, each holding memory of its own). To be
// called first thing in main, before any thread starts. Elsewhere it does nothing: the
// system's allocator does not grow per thread.
void limitAllocatorArenas();

// Hands the memory that the allocator holds free (left over from start-up, say) back to the
// system, so that it no longer counts as the program's.
void releaseFreeMemory();

}  // namespace platform
