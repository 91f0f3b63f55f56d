// Client configuration file 1 as found on disk: its region and upstream proxy shown on the
// page, and written back by "OK" with the values it showed.
#include "Harness.h"
#include "core/InstallationLayout.h"
#include "core/OrvaneError.h"
#include "core/UserSettings.h"
#include "fakes/FakeServices.h"
#include "settings/ClientConfigFiles.h"
#include "settings/ConfigText.h"
#include "settings/UpstreamProxyCheck.h"

using core::PsiphonPageValues;
using settings::ClientConfigFiles;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QDir& base = harness::scratch();
    fakes::Sequencing sequencing;
    const core::InstallationLayout layout(base.path());
    const core::UserSettings settings;
    ClientConfigFiles files(layout, sequencing.sequencer, settings);
    for (int instance = 2; instance <= 4; ++instance) {
        QDir().mkpath(QFileInfo(files.configPath(instance)).absolutePath());
    }
    harness::writeFile(files.configPath(1), QByteArray(reinterpret_cast<const char*>(data),
                                                       static_cast<qsizetype>(size)));

    PsiphonPageValues shown;
    QString file1Text;
    try {
        file1Text = settings::ConfigText::readFile(files.configPath(1)).text();
        shown = files.getPpSt(PsiphonPageValues{});
    } catch (const core::OrvaneError&) {
        return 0;  // reported to the user; the page keeps what it showed
    }
    for (int instance = 2; instance <= 4; ++instance) {
        files.withPorts(file1Text, instance);
    }
    if (shown.upstreamProxy && (!settings::UpstreamProxyCheck::isValidHost(shown.proxyHost) ||
                                !settings::UpstreamProxyCheck::isValidPort(shown.proxyPort))) {
        return 0;  // "OK" would refuse these fields
    }

    // "OK" with the values the page shows writes files that show the same values again.
    sequencing.sequencer.handle([&] { return files.Button1Click(shown); });
    harness::require(sequencing.errors.reported.isEmpty(), "OK writes what the page shows");
    const PsiphonPageValues reread = files.getPpSt(PsiphonPageValues{});
    harness::require(reread == shown, "the page shows again what OK wrote");
    return 0;
}
