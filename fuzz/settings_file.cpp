// config.kfg as found on disk: loaded at window creation and saved at close. A save keeps
// every value the load gave, the password among them, wherever it is kept.
#include "Harness.h"
#include "fakes/RecordingMessageSink.h"
#include "settings/IniProfile.h"
#include "settings/LoadWithPassword.h"
#include "settings/MemoryCredentialStore.h"
#include "settings/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = harness::scratch().filePath(QStringLiteral("config.kfg"));
    harness::writeFile(
        path, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    settings::MemoryCredentialStore store;
    fakes::RecordingMessageSink sink;
    settings::SettingsFile file(path, store, sink);
    const core::UserSettings loaded = loadWithPassword(file);
    file.save(loaded);
    harness::require(loadWithPassword(file) == loaded, "a save keeps what the load gave");

    // The profile routines on their own, on keys of any case.
    const settings::IniProfile profile = settings::IniProfile::load(path);
    profile.readInteger(QStringLiteral("ORVANE"), QStringLiteral("Skin"), 7);
    return 0;
}
