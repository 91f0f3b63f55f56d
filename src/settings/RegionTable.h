#pragma once

#include <QString>
#include <QStringList>

namespace settings {

// The server regions of the "Server Region" list, in list order, and the code each one
// writes into `EgressRegion` ("Best Performance" writes the empty code).
class RegionTable {
  public:
    static QStringList items();
    // The code of list item `index`; empty for "Best Performance" and for an index that
    // names no item.
    static QString codeAt(int index);
    // The item whose code is exactly `code` (letter case counts); -1 when none.
    static int indexOf(const QString& code);
};

}  // namespace settings
