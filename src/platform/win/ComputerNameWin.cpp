/*
 * Takes the name from the process environment; an unset, empty or oversized value (256 characters
 * up) gives an empty string.
 */
#include <windows.h>

#include "platform/ComputerName.h"
#include "platform/win/WideText.h"

namespace platform {

std::string computerName() {
    wchar_t buffer[256] = {};
    const DWORD length = GetEnvironmentVariableW(L"COMPUTERNAME", buffer, 256);
    if (length == 0 || length >= 256) {
        return {};
    }
    return win::toUtf8(std::wstring(buffer, length));
}

}  // namespace platform
