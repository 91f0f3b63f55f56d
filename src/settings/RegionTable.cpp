#include "settings/RegionTable.h"

#include <array>

namespace settings {
namespace {

struct Region {
    const char* item;
    const char* code;
};

constexpr std::array<Region, 8> kRegions{{
    {"Best Performance", ""},
    {"Canada", "CA"},
    {"Germany", "DE"},
    {"United Kingdom", "GB"},
    {"Japan", "JP"},
    {"Netherlands", "NL"},
    {"Singapore", "SG"},
    {"United States", "US"},
}};

}  // namespace

const QStringList& RegionTable::items() {
    static const QStringList names = [] {
        QStringList list;
        for (const Region& region : kRegions) {
            list << QString::fromLatin1(region.item);
        }
        return list;
    }();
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
        if (code == QLatin1String(kRegions[i].code)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace settings
