#include <windows.h>

#include <string>

#include "platform/LoginStart.h"
#include "platform/ProductNames.h"
#include "platform/win/WideText.h"

namespace platform {
namespace {

constexpr const wchar_t* kCurrentVersion = L"Software\\Microsoft\\Windows\\CurrentVersion";
// The value's name; the uninstaller removes the value under the same name.
const std::wstring& valueName() {
    static const std::wstring name = win::toWide(product::kName);
    return name;
}

// One argument of a Windows command line: quoted when it holds a blank or a quote, with the
// rules the C runtime reads it back by (backslashes doubled only before a quote).
std::wstring commandLineArgument(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

std::string systemMessage(LSTATUS status) {
    wchar_t* text = nullptr;
    FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(status), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = text ? text : L"";
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.')) {
        message.pop_back();
    }
    return message.empty() ? "error " + std::to_string(status) : win::toUtf8(message);
}

class RunValue final : public LoginStart {
  public:
    explicit RunValue(std::wstring base)
        : m_runKey(base + L"\\Run"),
          // What Task Manager's "Disable" on the Startup page writes: the Run value stays and
          // this one says whether Explorer starts it.
          m_approvalKey(base + L"\\Explorer\\StartupApproved\\Run") {}

    bool isEnabled() const override {
        DWORD type = 0;
        if (RegGetValueW(HKEY_CURRENT_USER, m_runKey.c_str(), valueName().c_str(), RRF_RT_ANY,
                         &type, nullptr, nullptr) != ERROR_SUCCESS ||
            (type != REG_SZ && type != REG_EXPAND_SZ)) {
            return false;
        }
        // Its first byte is odd (3, 7) when the entry is switched off, even (2, 6) when on.
        BYTE approval[12] = {};
        DWORD size = sizeof approval;
        if (RegGetValueW(HKEY_CURRENT_USER, m_approvalKey.c_str(), valueName().c_str(),
                         RRF_RT_REG_BINARY, nullptr, approval, &size) == ERROR_SUCCESS &&
            size > 0 && (approval[0] & 1) != 0) {
            return false;
        }
        return true;
    }

    std::string enable(const std::string& program,
                       const std::vector<std::string>& arguments) override {
        // The program's path always in quotes, so that a path with blanks starts the program.
        std::wstring command = L"\"" + win::toWide(program) + L"\"";
        for (const std::string& argument : arguments) {
            command += L" " + commandLineArgument(win::toWide(argument));
        }
        const LSTATUS status = RegSetKeyValueW(
            HKEY_CURRENT_USER, m_runKey.c_str(), valueName().c_str(), REG_SZ, command.c_str(),
            static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
        if (status != ERROR_SUCCESS) {
            return "Cannot write the value \"" + std::string(product::kName) +
                   "\" under HKEY_CURRENT_USER\\" + win::toUtf8(m_runKey) + ": " +
                   systemMessage(status) + '.';
        }
        // An entry switched off elsewhere is switched on again by ticking the box.
        RegDeleteKeyValueW(HKEY_CURRENT_USER, m_approvalKey.c_str(), valueName().c_str());
        return {};
    }

    std::string disable() override {
        const LSTATUS status =
            RegDeleteKeyValueW(HKEY_CURRENT_USER, m_runKey.c_str(), valueName().c_str());
        RegDeleteKeyValueW(HKEY_CURRENT_USER, m_approvalKey.c_str(), valueName().c_str());
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
            return "Cannot remove the value \"" + std::string(product::kName) +
                   "\" under HKEY_CURRENT_USER\\" + win::toUtf8(m_runKey) + ": " +
                   systemMessage(status) + '.';
        }
        return {};
    }

    std::string location() const override {
        return "HKEY_CURRENT_USER\\" + win::toUtf8(m_runKey) + "\\" + product::kName;
    }

  private:
    std::wstring m_runKey;
    std::wstring m_approvalKey;
};

}  // namespace

std::unique_ptr<LoginStart> makeLoginStart() {
    return std::make_unique<RunValue>(kCurrentVersion);
}

std::unique_ptr<LoginStart> makeLoginStartAt(const std::string& place) {
    return std::make_unique<RunValue>(win::toWide(place));
}

}  // namespace platform
