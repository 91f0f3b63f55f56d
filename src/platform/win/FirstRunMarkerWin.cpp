/*
 * Keeps named strings as values of one registry key under the current user. Each read or write
 * opens the key afresh and closes it on return, so no handle outlives a call. A read asks for the
 * type and size first, then fetches the data and converts it to UTF-8. A key that cannot be opened
 * is passed over silently, while a value that cannot be read or is not text throws.
 */
#include <windows.h>

#include <stdexcept>
#include <string>

#include "platform/FirstRunMarker.h"
#include "platform/win/WideText.h"

namespace platform {
namespace {

constexpr const char* kMarkerKey = "SOFTWARE\\OrvaneXE@1";

// An open registry key that closes itself.
class RegistryKey {
  public:
    // Opens `path` under HKEY_CURRENT_USER with full access, creating it when missing.
    explicit RegistryKey(const std::wstring& path) {
        if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &m_key, nullptr) != ERROR_SUCCESS) {
            // A null handle is how a failed open shows: the constructor does not throw, so callers
            // must test handle() before use.
            m_key = nullptr;
        }
    }
    ~RegistryKey() {
        if (m_key) {
            RegCloseKey(m_key);
        }
    }
    // A copy would close the same handle a second time.
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    HKEY handle() const { return m_key; }

  private:
    HKEY m_key = nullptr;
};

class RegistryFirstRunMarker final : public FirstRunMarker {
  public:
    explicit RegistryFirstRunMarker(std::string keyPath) : m_keyPath(win::toWide(keyPath)) {}

    std::string readRegString(const std::string& name) override {
        // Even a read creates the key when it is missing, so a first run shows as a missing value.
        RegistryKey key(m_keyPath);
        if (!key.handle()) {
            return {};
        }
        const std::wstring valueName = win::toWide(name);
        DWORD type = 0;
        DWORD size = 0;
        LONG status =
            RegQueryValueExW(key.handle(), valueName.c_str(), nullptr, &type, nullptr, &size);
        // A missing value reads the same as a stored empty string.
        if (status == ERROR_FILE_NOT_FOUND) {
            return {};
        }
        if (status != ERROR_SUCCESS) {
            throw std::runtime_error("Failed to get data for '" + name + "'");
        }
        if (type != REG_SZ && type != REG_EXPAND_SZ) {
            throw std::runtime_error("Invalid data type for '" + name + "'");
        }
        // The extra character covers an odd byte count, which the division rounds down: 11 bytes
        // give 6 characters, room for 12 bytes.
        std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        status = RegQueryValueExW(key.handle(), valueName.c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(data.data()), &bytes);
        if (status != ERROR_SUCCESS) {
            throw std::runtime_error("Failed to get data for '" + name + "'");
        }
        data.resize(bytes / sizeof(wchar_t));
        // A stored string usually carries its terminating zero.
        while (!data.empty() && data.back() == L'\0') {
            data.pop_back();
        }
        return win::toUtf8(data);
    }

    void writeRegString(const std::string& text, const std::string& name) override {
        RegistryKey key(m_keyPath);
        if (!key.handle()) {
            return;
        }
        const std::wstring valueName = win::toWide(name);
        const std::wstring data = win::toWide(text);
        // The registry wants bytes with the terminating zero included: "abc" takes 8.
        const DWORD bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
        RegSetValueExW(key.handle(), valueName.c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(data.c_str()), bytes);
    }

  private:
    std::wstring m_keyPath;
};

}  // namespace

std::unique_ptr<FirstRunMarker> makeFirstRunMarker() {
    return std::make_unique<RegistryFirstRunMarker>(kMarkerKey);
}

std::unique_ptr<FirstRunMarker> makeFirstRunMarkerAt(const std::string& place) {
    return std::make_unique<RegistryFirstRunMarker>(place);
}

}  // namespace platform
