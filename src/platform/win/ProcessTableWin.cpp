// windows.h first: the other system headers build on its types.
#include <windows.h>

#include <tlhelp32.h>

#include <string>

#include "platform/ProcessTable.h"
#include "platform/win/WideText.h"

namespace platform {
namespace {

// Folds only a to z, so other letters, accented ones included, must match in case.
std::wstring upperAscii(std::wstring text) {
    for (wchar_t& c : text) {
        if (c >= L'a' && c <= L'z') {
            c = static_cast<wchar_t>(c - L'a' + L'A');
        }
    }
    return text;
}

// Cuts after the last backslash or colon: "C:\tools\a.exe" and "C:a.exe" both give "a.exe".
std::wstring fileNamePart(const std::wstring& imageName) {
    const auto cut = imageName.find_last_of(L"\\:");
    return cut == std::wstring::npos ? imageName : imageName.substr(cut + 1);
}

class WinProcessTable final : public ProcessTable {
  public:
    // Returns how many processes were ended; 0 can also mean that the snapshot failed.
    int killByImageName(const std::string& imageName) override {
        const std::wstring wanted = upperAscii(win::toWide(imageName));
        HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (snapshot == INVALID_HANDLE_VALUE) {
            return 0;
        }
        int ended = 0;
        PROCESSENTRY32W entry{};
        // Process32FirstW fails unless the size is set beforehand.
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32FirstW(snapshot, &entry); more;
             more = Process32NextW(snapshot, &entry)) {
            const std::wstring image(entry.szExeFile);
            if (upperAscii(fileNamePart(image)) != wanted && upperAscii(image) != wanted) {
                continue;
            }
            HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID);
            if (process == nullptr) {
                // A process that has already gone or denies access is skipped and not counted.
                continue;
            }
            // Termination is only started here: the process may still exist for a moment after it
            // is counted.
            if (TerminateProcess(process, 0)) {
                ++ended;
            }
            CloseHandle(process);
        }
        CloseHandle(snapshot);
        return ended;
    }
};

}  // namespace

std::unique_ptr<ProcessTable> makeProcessTable() {
    return std::make_unique<WinProcessTable>();
}

}  // namespace platform
