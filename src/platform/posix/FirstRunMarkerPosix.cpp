#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/FirstRunMarker.h"
#include "platform/posix/UserConfigHome.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMarkerFolder = "OrvaneXE@1";
// A registry string value is limited to a few kilobytes in practice; so is a marker's text.
constexpr std::size_t kMaxValueBytes = 64 * 1024;

// A value name stands for one file inside the marker folder, so it may not leave it.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

class PosixFirstRunMarker final : public FirstRunMarker {
  public:
    explicit PosixFirstRunMarker(fs::path configHome) : m_configHome(std::move(configHome)) {}

    std::string readRegString(const std::string& name) override {
        const fs::path folder = markerFolder();
        if (folder.empty() || !isPlainName(name)) {
            return {};
        }
        const fs::path file = folder / name;
        std::error_code ec;
        const fs::file_status status = fs::status(file, ec);
        if (!fs::exists(status)) {
            return {};
        }
        // The type is looked at before opening: opening is what would block on a FIFO.
        if (!fs::is_regular_file(status)) {
            throw std::runtime_error("The first-run marker " + file.string() +
                                     " is not a text value");
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            return {};
        }
        // Read in pieces up to the limit: a marker of gigabytes is refused, not read whole.
        std::string text;
        char piece[4096];
        while (in.read(piece, sizeof piece) || in.gcount() > 0) {
            text.append(piece, static_cast<std::size_t>(in.gcount()));
            if (text.size() > kMaxValueBytes) {
                throw std::runtime_error("The first-run marker " + file.string() +
                                         " is too large to be a text value");
            }
        }
        return text;
    }

    void writeRegString(const std::string& text, const std::string& name) override {
        const fs::path folder = markerFolder();
        if (folder.empty() || !isPlainName(name)) {
            return;
        }
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            return;
        }
        // Written beside the value and renamed over it, so a value is either old or new.
        const fs::path file = folder / name;
        fs::path temporary = file;
        temporary += ".new";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (!out) {
                return;
            }
            out << text;
            out.close();
            if (!out) {
                fs::remove(temporary, ec);
                return;
            }
        }
        fs::rename(temporary, file, ec);
        if (ec) {
            fs::remove(temporary, ec);
        }
    }

  private:
    fs::path markerFolder() const {
        return m_configHome.empty() ? fs::path() : m_configHome / kMarkerFolder;
    }

    fs::path m_configHome;
};

}  // namespace

std::unique_ptr<FirstRunMarker> makeFirstRunMarker() {
    return std::make_unique<PosixFirstRunMarker>(posix::userConfigHome());
}

std::unique_ptr<FirstRunMarker> makeFirstRunMarkerAt(const std::string& place) {
    return std::make_unique<PosixFirstRunMarker>(fs::path(place));
}

}  // namespace platform
