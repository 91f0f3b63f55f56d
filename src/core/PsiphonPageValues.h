#pragma once

#include <QString>

namespace core {

// The "Psiphon Settings" group of the O-Settings page as plain values: the selected
// server region (`wrkSvr`), the "Upstream Proxy" box (`CheckBox1`) and the two proxy
// fields (`prxHost`, `prxPort`).
struct PsiphonPageValues {
    int regionIndex = 0;
    bool upstreamProxy = false;
    QString proxyHost;
    QString proxyPort;

    friend bool operator==(const PsiphonPageValues&, const PsiphonPageValues&) = default;
};

}  // namespace core
