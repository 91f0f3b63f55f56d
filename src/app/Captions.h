#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "core/InstanceStatus.h"
#include "core/LineView.h"

namespace app {

// The captions that the window makes from the engine's states and numbers, in the user's
// language: the Start button, an instance's status, a line's caption and the traffic total.
// Figures (megabytes, "P1" tags) are written with Latin digits in the user's number format,
// and in a right-to-left language each stands in a left-to-right isolate, so that it reads
// left to right inside the mirrored text.
class Captions {
    Q_DECLARE_TR_FUNCTIONS(Captions)
  public:
    static QString startButton(bool running);
    static QString status(core::InstanceStatus status);
    // "#1 via P2, U: 0.25MB, D: 4.5MB T: 4.75MB", "Waiting Psiphon Ready..." or "Disconnected";
    // from 1024 MB on, a figure is written in gigabytes ("D: 1.5GB").
    static QString line(int line, const core::LineView& view);
    // Status-bar panel 2: "0,00 MB" until the first figure, then "12.5 MB" or "1.5 GB".
    static QString total(std::optional<double> totalMB);

    // An instance's status tooltip, one line each, those with nothing to tell left out: why
    // its client stopped (`stopMessage`), "No server in Japan right now" (`noServerRegion`,
    // a region code) and "Server: Germany (OSSH)" (the `region` code and `protocol` of the
    // server it tries or uses).
    static QString statusTip(const QString& stopMessage, const QString& region,
                             const QString& protocol, const QString& noServerRegion);

    // A number of megabytes, without unit: the pattern "0.##" in the user's number format
    // ("0", "1.5", "12.25"; "1,5" where the decimal separator is a comma), with Latin digits
    // whatever digits the user's locale writes.
    static QString number(double value);

    // `text` as a left-to-right island when the layout runs right to left; unchanged otherwise.
    static QString leftToRight(const QString& text);
};

}  // namespace app
