#pragma once

#include <functional>

namespace platform {
class FirstRunMarker;
}

namespace settings {

// The first-run check of window creation: unless the marker "Run" reads exactly "1", the
// Read Me texts are shown (`showReadMe`, the Read Me button's click) and then "Run" = "1"
// is written. The marker is written only once `showReadMe` has returned, so an error in
// it (or a marker that cannot be read) leaves the marker as it was. Returns whether the
// Read Me texts were shown.
bool runFirstRunCheck(platform::FirstRunMarker& marker, const std::function<void()>& showReadMe);

}  // namespace settings
