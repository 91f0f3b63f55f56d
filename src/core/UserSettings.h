#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/LineUse.h"
#include "core/WorkingMode.h"

namespace core {

// The user's choices on the O-Settings and O-Tunnel pages and in "More settings", as values.
// The window edits them, the settings file loads and saves them, and the engine reads them
// afresh at every use. The member initialisers are the defaults of a first start; each
// member's key in config.kfg, kind and range are its row in SettingsTable.
struct UserSettings {
    QString host;             // `host`
    QString user;             // `uname`
    QString pass;             // `pass`, kept in the credential store
    QString limit = "10";     // `lmz`: MiB of "Auto Reset Limit Every", as typed
    QString timeout = "20";   // `lmt`: seconds of "Auto Kickstart Psiphon Every", as typed
    int tun = 0;              // `tunMode` index; an index past the list selects nothing
    int skin = -1;            // `skinBox` index in the sorted skin list; -1 none
    bool autoReset = true;    // `chkLimit`
    bool kickstart = true;    // `chkKckSt`
    bool shareOnLan = false;  // "Share lines on the local network": lines on every interface
    bool pressStart = false;  // "Press Start when Orvane starts" ("More settings")
    // "Tell me when a new device uses a line" ("More settings"): a tray message while hidden.
    bool deviceNotice = true;
    // "Language" ("More settings"): "fa", "zh_CN" and so on; empty for the system's language.
    QString language;

    // The check of a connected instance's tunnel through its proxy ("More settings").
    bool proxyCheck = true;  // off: three failed connections in a row mark an instance instead
    // The check addresses, separated by spaces: a check passes when any of them answers.
    QString checkUrls = QStringLiteral(
        "http://connectivitycheck.gstatic.com/generate_204 http://cp.cloudflare.com/generate_204 "
        "http://www.msftconnecttest.com/connecttest.txt");
    int checkTimeoutSec = 5;  // how long a check waits for its answer
    int checkIdleSec = 60;    // a used instance that carried nothing for this long is checked

    // "Each instance its own region" ("More settings"): "OK" on the O-Settings page then asks
    // for each instance's region. The regions themselves live in the client files.
    bool eachOwnRegion = false;
    // The region codes the clients reported as available, separated by spaces: offered beside
    // the built-in ones, also before the next Start.
    QString regions;

    // The check addresses one by one, in their order; any blank separates them.
    QStringList checkAddresses() const {
        return checkUrls.simplified().split(u' ', Qt::SkipEmptyParts);
    }

    // "Line 1 uses" and "Line 2 uses" ("More settings"), as kept: `one`, `site` or
    // `connection`; anything else reads as `one`.
    QString line1Use = QStringLiteral("one");
    QString line2Use = QStringLiteral("one");
    // Minutes a website stays on the instance it was given after its last connection, on a
    // line that keeps each website on one instance.
    int siteMemoryMin = 30;

    // The Traffic window: the period its graph shows (a core::GraphPeriod, 5 minutes first),
    // the series it draws (a bit per core::SpeedSeries, both lines both ways at first), and
    // its place and size ("x,y,width,height"; empty until it was first shown).
    int graphPeriod = 0;
    int graphSeries = 15;
    QString trafficWindow;
    // The user name and password a shared line asks of the other devices of the local
    // network ("More settings"); no password: none is asked. The password is kept in the
    // credential store, never in config.kfg.
    QString lanUser;
    QString lanPass;

    // What line `line` (1 or 2) serves.
    LineUse lineUse(int line) const { return lineUseFromKey(line == 2 ? line2Use : line1Use); }

    std::optional<WorkingMode> workingMode() const { return workingModeAt(tun); }
    bool picksLineTwo() const {
        const auto mode = workingMode();
        return mode && rulesOf(*mode).picksLineTwo;
    }
    // Whether the working mode starts the SSH client, which logs in with `pass`.
    bool startsSsh() const {
        const auto mode = workingMode();
        return mode && rulesOf(*mode).startsSsh();
    }

    friend bool operator==(const UserSettings&, const UserSettings&) = default;
};

}  // namespace core
