#include "app/Links.h"

#include "platform/ProductNames.h"
#include "platform/Shell.h"

namespace app {

QString Links::websiteUrl() {
    return QString::fromLatin1(platform::product::kWebsiteUrl);
}

QString Links::socialUrl() {
    return QString::fromLatin1(platform::product::kSocialUrl);
}

void Links::openWebsite(platform::Shell& shell, platform::Shell::OwnerWindow owner) {
    shell.openUrl(websiteUrl().toStdString(), owner);
}

void Links::openSocialPage(platform::Shell& shell, platform::Shell::OwnerWindow owner) {
    shell.openUrl(socialUrl().toStdString(), owner);
}

}  // namespace app
