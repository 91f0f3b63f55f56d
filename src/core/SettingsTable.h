#pragma once

#include <span>

#include "core/SettingRow.h"

namespace core {

// Every setting of UserSettings, once: loading and saving config.kfg, the window's controls and
// the settings tests all go by these rows. Adding a setting is a member of UserSettings, a row
// here and a binding of its control in the window.
class SettingsTable {
  public:
    // The key config.kfg names its format with, and the format this version writes. The format
    // changes only when a stored value comes to mean something else; a file without the key
    // (from an older version) is of the first format, which is still today's.
    static constexpr const char* kVersionKey = "version";
    static constexpr int kFormatVersion = 1;

    // Every row, in the order a new config.kfg lists the keys.
    static std::span<const SettingRow> rows();

    // The row of `member`. Every member of UserSettings has one; asking for one that has none
    // is a mistake of the program and ends it.
    static const SettingRow& rowOf(SettingRow::TextMember member);
    static const SettingRow& rowOf(SettingRow::IntegerMember member);
    static const SettingRow& rowOf(SettingRow::FlagMember member);
};

}  // namespace core
