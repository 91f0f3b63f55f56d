/*
 * Gates the Read Me texts on a stored marker: read first, show second, write last.
 */
#include "settings/FirstRunCheck.h"

#include <stdexcept>

#include "core/OrvaneError.h"
#include "platform/FirstRunMarker.h"

namespace settings {

bool runFirstRunCheck(platform::FirstRunMarker& marker, const std::function<void()>& showReadMe) {
    std::string run;
    try {
        run = marker.readRegString("Run");
    } catch (const std::runtime_error& error) {
        // Reported like any other failure of window creation.
        throw core::OrvaneError(QString::fromStdString(error.what()));
    }
    if (run == "1") {
        return false;
    }
    // Only a failed read is turned into core::OrvaneError; exceptions from here on reach the
    // caller as thrown.
    showReadMe();
    marker.writeRegString("1", "Run");
    return true;
}

}  // namespace settings
