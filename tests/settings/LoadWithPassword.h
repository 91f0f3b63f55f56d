#pragma once

#include "core/UserSettings.h"
#include "settings/SettingsFile.h"

// What a start that goes on to need the password sees: the settings, then the password.
inline core::UserSettings loadWithPassword(settings::SettingsFile& file) {
    core::UserSettings values = file.load();
    if (file.passwordPending()) {
        values.pass = file.loadPassword();
    }
    return values;
}
inline core::UserSettings loadWithPassword(settings::SettingsFile&& file) {
    return loadWithPassword(file);
}
