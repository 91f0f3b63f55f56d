#include <pthread.h>

#include <cstring>

#include "platform/ThreadName.h"

namespace platform {

void nameCurrentThread(const char* name) {
#if defined(__APPLE__)
    pthread_setname_np(name);
#else
    // Linux takes at most 15 bytes and a terminating zero; a longer name is refused whole.
    char shortName[16] = {};
    std::strncpy(shortName, name, sizeof shortName - 1);
    pthread_setname_np(pthread_self(), shortName);
#endif
}

}  // namespace platform
