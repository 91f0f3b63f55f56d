#include "platform/TextConsole.h"

namespace platform {

bool attachTextConsole() {
    return true;
}

}  // namespace platform
