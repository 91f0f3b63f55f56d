/*
 * Turns a setting's member into the text to be stored, choosing the conversion by the member's
 * type at compile time.
 */
#include "core/SettingRow.h"

#include <type_traits>

namespace core {

QString SettingRow::storedText(const UserSettings& values) const {
    return std::visit(
        [&](auto member) {
            const auto& value = values.*member;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QString>) {
                return value;
            } else {
                // A flag is 1 or 0, as the number it converts to.
                return QString::number(static_cast<int>(value));
            }
        },
        m_member);
}

QString SettingRow::storedFirstWord(const UserSettings& values) const {
    // Simplifying first trims the ends and makes every run of whitespace one space, so leading
    // blanks cannot yield an empty word.
    return storedText(values).simplified().section(u' ', 0, 0);
}

}  // namespace core
