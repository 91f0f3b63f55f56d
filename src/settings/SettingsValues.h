#pragma once

#include <QString>
#include <optional>

namespace settings {

// The user's choices on the "O-Tunnel" and "O-Settings" pages that survive a restart, as
// plain values: the window fills its controls from them and collects them back.
struct SettingsValues {
    QString host;            // `host`
    QString user;            // `uname`
    QString pass;            // `pass`, kept in the credential store
    QString limit = "10";    // `lmz`, as typed
    QString timeout = "20";  // `lmt`, as typed
    int tun = 0;             // `tunMode` index; an index past the list selects nothing
    int skin = -1;           // `skinBox` index in the sorted skin list; -1 none
    // `chkLimit` and `chkKckSt`: nullopt when nothing was stored, so the window keeps its
    // default (ticked).
    std::optional<bool> autoReset;
    std::optional<bool> kickstart;

    friend bool operator==(const SettingsValues&, const SettingsValues&) = default;
};

}  // namespace settings
