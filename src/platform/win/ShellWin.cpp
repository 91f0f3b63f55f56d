// windows.h first: the other system headers build on its types.
#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

#include "platform/Shell.h"
#include "platform/win/WideText.h"

namespace platform {
namespace {

class WindowsShell final : public Shell {
  public:
    bool openProgram(const std::string& program, const std::string& parameters,
                     const std::string& workingDir, OwnerWindow owner) override {
        // A relative program is found in the working directory, as it is on POSIX systems:
        // the shell itself would look in Orvane's own current directory instead.
        std::wstring file = win::toWide(program);
        const std::wstring dir = win::toWide(workingDir);
        if (!dir.empty() && PathIsRelativeW(file.c_str())) {
            file = dir + L"\\" + file;
        }
        const std::wstring params = win::toWide(parameters);
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteW(reinterpret_cast<HWND>(owner), L"open", file.c_str(),
                          params.empty() ? nullptr : params.c_str(),
                          dir.empty() ? nullptr : dir.c_str(), SW_SHOW));
        return result > 32;
    }

    bool openUrl(const std::string& url, OwnerWindow owner) override {
        const std::wstring address = win::toWide(url);
        const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
            reinterpret_cast<HWND>(owner), L"open", address.c_str(), nullptr, nullptr, SW_SHOW));
        return result > 32;
    }
};

}  // namespace

std::unique_ptr<Shell> makeShell() {
    return std::make_unique<WindowsShell>();
}

}  // namespace platform
