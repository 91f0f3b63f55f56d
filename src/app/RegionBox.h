#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace app {

// A drop-down of server regions: each item shows the region's name in the user's language and
// carries its code as item data ("Best Performance" the empty code).
class RegionBox {
  public:
    // Makes the items of `codes`, in order, and selects `selected`. A `selected` that is a
    // region code but none of `codes` gets an item of its own at the end; any other leaves the
    // selection at the first item.
    static void fill(QComboBox* box, const QStringList& codes, const QString& selected);
    // The items anew from `codes`, the selected code kept (as `fill` keeps it), without the
    // box's signals.
    static void refill(QComboBox* box, const QStringList& codes);
    // Selects the item of `code`; none of that code changes nothing. Whether one was found.
    static bool select(QComboBox* box, const QString& code);
    // The selected item's code; empty when none is selected.
    static QString code(const QComboBox* box);
};

}  // namespace app
