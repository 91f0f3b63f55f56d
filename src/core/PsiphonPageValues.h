#pragma once

#include <QString>
#include <array>

#include "core/InstanceStatus.h"

namespace core {

// The "Psiphon Settings" group of the O-Settings page as plain values: the selected
// server region (`wrkSvr`, by its code; empty for "Best Performance"), the "Upstream Proxy"
// box (`CheckBox1`) and the two proxy fields (`prxHost`, `prxPort`).
//
// With "Each instance its own region" ticked, `ownRegions` holds each instance's region code
// (instance N at N - 1; instance 1's is `region`): file N is then file 1's text with its own
// port pair and its own region.
struct PsiphonPageValues {
    QString region;
    bool upstreamProxy = false;
    QString proxyHost;
    QString proxyPort;
    bool eachOwnRegion = false;
    std::array<QString, kInstanceCount> ownRegions{};

    friend bool operator==(const PsiphonPageValues&, const PsiphonPageValues&) = default;
};

}  // namespace core
