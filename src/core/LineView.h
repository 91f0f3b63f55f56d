#pragma once

#include <QString>
#include <vector>

namespace core {

// What a line's caption on the Main page stands for: the line is disconnected, waits for a
// connected instance, or shows the instance behind it ("P1".."P4", or empty) with the line's
// traffic in megabytes. A balancing line shows the instances it serves (`instances`, sorted)
// in place of one tag. The window words and formats it in the user's language.
struct LineView {
    enum class Shows { Disconnected, Waiting, Traffic };

    Shows shows = Shows::Disconnected;
    QString tag;
    double upMB = 0.0;
    double downMB = 0.0;
    std::vector<int> instances;

    static LineView disconnected() { return {}; }
    static LineView waiting() { return {Shows::Waiting, {}, 0.0, 0.0, {}}; }
    static LineView traffic(const QString& tag, double upMB, double downMB) {
        return {Shows::Traffic, tag, upMB, downMB, {}};
    }
    static LineView balancing(std::vector<int> instances, double upMB, double downMB) {
        return {Shows::Traffic, {}, upMB, downMB, std::move(instances)};
    }

    bool balances() const { return shows == Shows::Traffic && !instances.empty(); }

    friend bool operator==(const LineView&, const LineView&) = default;
};

}  // namespace core
