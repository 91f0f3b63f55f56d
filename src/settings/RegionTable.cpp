/*
 * Maps positions in a fixed region list to codes and back. One constant table feeds all three
 * lookups, so a position in the translated names is also the index that codeAt takes and indexOf
 * returns.
 */
#include "settings/RegionTable.h"

#include <QCoreApplication>

#include <array>

namespace settings {
namespace {

struct Region {
    const char* item;
    const char* code;
};

constexpr std::array<Region, 8> kRegions{{
    {QT_TRANSLATE_NOOP("settings", "Best Performance"), ""},
    {QT_TRANSLATE_NOOP("settings", "Canada"), "CA"},
    {QT_TRANSLATE_NOOP("settings", "Germany"), "DE"},
    {QT_TRANSLATE_NOOP("settings", "United Kingdom"), "GB"},
    {QT_TRANSLATE_NOOP("settings", "Japan"), "JP"},
    {QT_TRANSLATE_NOOP("settings", "Netherlands"), "NL"},
    {QT_TRANSLATE_NOOP("settings", "Singapore"), "SG"},
    {QT_TRANSLATE_NOOP("settings", "United States"), "US"},
}};

}  // namespace

QStringList RegionTable::items() {
    QStringList names;
    for (const Region& region : kRegions) {
        // Translated at each call, because the table holds only the source text marked for
        // translation.
        names << QCoreApplication::translate("settings", region.item);
    }
    return names;
}

QString RegionTable::codeAt(int index) {
    if (index < 0 || index >= static_cast<int>(kRegions.size())) {
        return {};
    }
    return QString::fromLatin1(kRegions[static_cast<std::size_t>(index)].code);
}

int RegionTable::indexOf(const QString& code) {
    for (std::size_t i = 0; i < kRegions.size(); ++i) {
        // An empty code matches the first entry and gives 0, not -1; "JP" gives 4.
        if (code == QLatin1String(kRegions[i].code)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace settings
