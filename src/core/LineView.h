#pragma once

#include <QString>

namespace core {

// What a line's caption on the Main page stands for: the line is disconnected, waits for a
// connected instance, or shows the instance behind it ("P1".."P4", or empty) with the line's
// traffic in megabytes. The window words and formats it in the user's language.
struct LineView {
    enum class Shows { Disconnected, Waiting, Traffic };

    Shows shows = Shows::Disconnected;
    QString tag;
    double upMB = 0.0;
    double downMB = 0.0;

    static LineView disconnected() { return {}; }
    static LineView waiting() { return {Shows::Waiting, {}, 0.0, 0.0}; }
    static LineView traffic(const QString& tag, double upMB, double downMB) {
        return {Shows::Traffic, tag, upMB, downMB};
    }

    friend bool operator==(const LineView&, const LineView&) = default;
};

}  // namespace core
