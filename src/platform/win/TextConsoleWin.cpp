#include <windows.h>

#include <cstdio>

#include "platform/TextConsole.h"

namespace platform {

namespace {

bool isUsable(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

bool attachTextConsole() {
    // Redirected to a file or a pipe (a script, a test): the streams already lead there.
    if (isUsable(STD_OUTPUT_HANDLE) && isUsable(STD_ERROR_HANDLE)) {
        return true;
    }
    if (GetConsoleWindow() != nullptr) {
        return true;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        return false;  // started from the desktop: no console to join
    }
    std::FILE* ignored = nullptr;
    freopen_s(&ignored, "CONOUT$", "w", stdout);
    freopen_s(&ignored, "CONOUT$", "w", stderr);
    return true;
}

}  // namespace platform
