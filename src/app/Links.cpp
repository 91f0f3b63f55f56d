/*
 * Turns two build-time addresses into strings and has the platform shell open them; a build that
 * leaves either one undefined stops at compile time.
 */
#include "app/Links.h"

#include "platform/Shell.h"

#ifndef ORVANE_WEBSITE_URL
#error "ORVANE_WEBSITE_URL must be set by the build"
#endif
#ifndef ORVANE_SOCIAL_URL
#error "ORVANE_SOCIAL_URL must be set by the build"
#endif

namespace app {

QString Links::websiteUrl() {
    // The macro must expand to a quoted literal, which QStringLiteral needs.
    return QStringLiteral(ORVANE_WEBSITE_URL);
}

QString Links::socialUrl() {
    return QStringLiteral(ORVANE_SOCIAL_URL);
}

void Links::openWebsite(platform::Shell& shell, platform::Shell::OwnerWindow owner) {
    shell.openUrl(websiteUrl().toStdString(), owner);
}

void Links::openSocialPage(platform::Shell& shell, platform::Shell::OwnerWindow owner) {
    shell.openUrl(socialUrl().toStdString(), owner);
}

}  // namespace app
