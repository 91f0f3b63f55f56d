#include <windows.h>

#include "platform/UserKey.h"
#include "platform/win/WideText.h"

namespace platform {

std::string userKey() {
    wchar_t buffer[257] = {};  // UNLEN + 1
    DWORD length = 257;
    if (!GetUserNameW(buffer, &length) || length <= 1) {
        return {};
    }
    return win::toUtf8(std::wstring(buffer, length - 1));  // the count includes the nul
}

}  // namespace platform
