#pragma once

#include <QString>

namespace switching {

// The traffic texts the user sees: the line labels on the Main page and the total in the
// status bar. Numbers are written in the user's locale with at most two decimals and no
// trailing zeros ("0", "1.5", "12.25"; "1,5" where the decimal separator is a comma).
class TrafficFormat {
  public:
    // A number of megabytes, without unit.
    static QString number(double value);

    // "#1 via P2, U: 0.25MB, D: 4.5MB T: 4.75MB"; the sum is taken before rounding.
    static QString lineText(int line, const QString& tag, double upMB, double downMB);

    // "1023.99 MB" below 1024 MB, "1.5 GB" from 1024 MB on.
    static QString totalText(double totalMB);
};

}  // namespace switching
