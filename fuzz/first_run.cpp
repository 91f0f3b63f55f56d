// The first-run marker's stored value, whatever it holds: the Read Me texts are skipped for
// exactly "1", and after they are shown the marker reads "1".
#include <string>

#include "Harness.h"
#include "core/OrvaneError.h"
#include "platform/FirstRunMarker.h"
#include "settings/FirstRunCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QDir& place = harness::scratch();
    const QByteArray value(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    harness::writeFile(place.filePath(QStringLiteral("OrvaneXE@1/Run")), value);
    const auto marker = platform::makeFirstRunMarkerAt(place.path().toStdString());
    bool readMeShown = false;
    bool shown = false;
    try {
        shown = settings::runFirstRunCheck(*marker, [&] { readMeShown = true; });
    } catch (const core::OrvaneError&) {
        harness::require(!readMeShown, "a marker that cannot be read shows nothing");
        return 0;
    }
    harness::require(shown == readMeShown, "the result says whether Read Me was shown");
    harness::require(shown == (value != "1"), "Read Me is skipped exactly for \"1\"");
    harness::require(marker->readRegString("Run") == "1", "the marker reads \"1\" afterwards");
    return 0;
}
