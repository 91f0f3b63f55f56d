#include <windows.h>

#include "platform/ThreadName.h"
#include "platform/win/WideText.h"

namespace platform {

void nameCurrentThread(const char* name) {
    // SetThreadDescription exists from Windows 10 1607 on: looked up at run time so that the
    // program still starts on older systems, where the thread simply stays unnamed.
    using SetDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    static const auto setDescription = reinterpret_cast<SetDescription>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetThreadDescription")));
    if (setDescription != nullptr) {
        setDescription(GetCurrentThread(), win::toWide(name).c_str());
    }
}

}  // namespace platform
