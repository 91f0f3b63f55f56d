#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/LoginStart.h"
#include "platform/ProductNames.h"
#include "platform/posix/UserConfigHome.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The entry carries the name of the program's desktop entry, so that the desktop shows it
// with the program's name and icon.
std::string entryName() {
    return std::string(product::kAppId) + ".desktop";
}

// One argument of an Exec key: quoted when it holds a character the desktop entry format
// reserves, with the quoting escapes, then the string escapes of the file format (a
// backslash is written twice); a percent sign is doubled, as field codes start with one.
std::string execArgument(const std::string& argument) {
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    const bool quote = argument.empty() || argument.find_first_of(reserved) != std::string::npos;
    std::string out;
    if (quote) {
        out += '"';
    }
    for (const char c : argument) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) {
            out += "\\\\";  // the quoting backslash, itself escaped for the file
            if (c == '\\') {
                out += "\\\\";
                continue;
            }
        }
        if (c == '%') {
            out += '%';
        }
        out += c;
    }
    if (quote) {
        out += '"';
    }
    return out;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

class AutostartEntry final : public LoginStart {
  public:
    explicit AutostartEntry(const fs::path& configHome)
        : m_file(configHome.empty() ? fs::path() : configHome / "autostart" / entryName()) {}

    bool isEnabled() const override {
        if (m_file.empty()) {
            return false;
        }
        std::error_code ec;
        if (!fs::is_regular_file(m_file, ec)) {
            return false;
        }
        std::ifstream in(m_file);
        if (!in) {
            return false;
        }
        // Desktops switch an entry off without removing it: "Hidden=true" (the XDG rule) or
        // GNOME's own "X-GNOME-Autostart-enabled=false".
        bool inMainGroup = false;
        std::string line;
        while (std::getline(in, line)) {
            line = trimmed(line);
            if (!line.empty() && line.front() == '[') {
                inMainGroup = line == "[Desktop Entry]";
                continue;
            }
            const auto equals = line.find('=');
            if (!inMainGroup || equals == std::string::npos) {
                continue;
            }
            const std::string key = trimmed(line.substr(0, equals));
            const std::string value = trimmed(line.substr(equals + 1));
            if ((key == "Hidden" && value == "true") ||
                (key == "X-GNOME-Autostart-enabled" && value == "false")) {
                return false;
            }
        }
        return true;
    }

    std::string enable(const std::string& program,
                       const std::vector<std::string>& arguments) override {
        if (m_file.empty()) {
            return "No configuration folder is known for this user (HOME is not set).";
        }
        std::string exec = execArgument(program);
        for (const std::string& argument : arguments) {
            exec += ' ' + execArgument(argument);
        }
        if (exec.find_first_of("\r\n") != std::string::npos) {
            return "The program's path cannot be written into " + m_file.string() + '.';
        }
        std::error_code ec;
        fs::create_directories(m_file.parent_path(), ec);
        if (ec) {
            return "Cannot create " + m_file.parent_path().string() + ": " + ec.message() + '.';
        }
        // Written beside the entry and renamed over it, so the desktop never reads half of it.
        fs::path temporary = m_file;
        temporary += ".new";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << "[Desktop Entry]\n"
                   "Type=Application\n"
                << "Name=" << product::kName << "\n"
                << "Comment=Starts Orvane in the notification area when you log in\n"
                << "Exec=" << exec << "\n"
                << "Icon=" << product::kAppId << "\n"
                << "Terminal=false\n"
                   "X-GNOME-Autostart-enabled=true\n";
            out.close();
            if (!out) {
                fs::remove(temporary, ec);
                return "Cannot write " + m_file.string() + '.';
            }
        }
        fs::rename(temporary, m_file, ec);
        if (ec) {
            fs::remove(temporary, ec);
            return "Cannot write " + m_file.string() + ": " + ec.message() + '.';
        }
        return {};
    }

    std::string disable() override {
        if (m_file.empty()) {
            return {};
        }
        std::error_code ec;
        fs::remove(m_file, ec);
        if (ec) {
            return "Cannot remove " + m_file.string() + ": " + ec.message() + '.';
        }
        return {};
    }

    std::string location() const override { return m_file.string(); }

  private:
    fs::path m_file;
};

}  // namespace

std::unique_ptr<LoginStart> makeLoginStart() {
    return std::make_unique<AutostartEntry>(posix::userConfigHome());
}

std::unique_ptr<LoginStart> makeLoginStartAt(const std::string& place) {
    return std::make_unique<AutostartEntry>(fs::path(place));
}

}  // namespace platform
