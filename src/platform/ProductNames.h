#pragma once

// The product's names and addresses, for every layer. Qt-free, so that the platform's
// backends use them as the window and the settings do. Texts shown to the user that contain
// the name are translatable texts of their own and do not use these.
//
// The identifier and the addresses are build settings (ORVANE_APP_ID, ORVANE_WEBSITE_URL and
// ORVANE_SOCIAL_URL in CMake), which the packages use too.
#if !defined(ORVANE_APP_ID) || !defined(ORVANE_WEBSITE_URL) || !defined(ORVANE_SOCIAL_URL)
#error "ORVANE_APP_ID, ORVANE_WEBSITE_URL and ORVANE_SOCIAL_URL must be set by the build"
#endif

namespace platform::product {

// The caption of the window and of its message boxes, the name the desktop shows for the
// login entry, and the name under which Orvane stores what it keeps outside its own folder:
// the per-user settings folder, the credential store's service and the login entry's registry
// value (which the uninstaller removes by the same name). A new name would leave those behind.
inline constexpr char kName[] = "Orvane XE";

// The application's name, after which Qt names the per-user data folders
// (~/.local/share/Orvane, %LOCALAPPDATA%\Orvane).
inline constexpr char kApplicationName[] = "Orvane";

// The name of the desktop entry, the icon and the AppStream component.
inline constexpr char kAppId[] = ORVANE_APP_ID;

// The About page's website link, and the page a click on the status bar opens.
inline constexpr char kWebsiteUrl[] = ORVANE_WEBSITE_URL;
inline constexpr char kSocialUrl[] = ORVANE_SOCIAL_URL;

}  // namespace platform::product
