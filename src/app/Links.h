#pragma once

#include <QString>

#include "platform/Shell.h"

namespace app {

// The two addresses the window links to (platform/ProductNames.h: build settings, so that a
// distributor changes them in one place).
class Links {
  public:
    static QString websiteUrl();
    static QString socialUrl();

    // Open the address in the default browser. Whether that worked is not examined: a
    // missing browser or network is not the window's business. `owner` is the window the
    // shell shows anything on behalf of.
    static void openWebsite(platform::Shell& shell, platform::Shell::OwnerWindow owner);
    static void openSocialPage(platform::Shell& shell, platform::Shell::OwnerWindow owner);
};

}  // namespace app
