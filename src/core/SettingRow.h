#pragma once

#include <QString>
#include <limits>
#include <variant>

#include "core/UserSettings.h"

namespace core {

// What a setting holds, which decides how config.kfg keeps it and which stored values count.
enum class SettingKind {
    Text,         // any text, kept as typed
    TypedNumber,  // a number as the user typed it, kept as text: its watcher reads it, and
                  // reports one that is no number
    Index,        // a place in one of the window's lists, kept whatever it is: one past the
                  // list selects nothing there
    Flag,         // a tick box, kept as 1 or 0; any other stored value keeps the default
    Number,       // a whole number within the row's range; one outside, or no number, keeps
                  // the default
    Secret,       // kept in the credential store, never in the file; the key names the
                  // clear-text entry an older version left there
};

// One setting: its key in config.kfg, the member of UserSettings that holds it, its kind and,
// for a number, its range. The member's initialiser is its default, the one place of it.
class SettingRow {
  public:
    struct Range {
        int min = std::numeric_limits<int>::min();
        int max = std::numeric_limits<int>::max();
        constexpr bool contains(int value) const { return value >= min && value <= max; }
    };
    using TextMember = QString UserSettings::*;
    using IntegerMember = int UserSettings::*;
    using FlagMember = bool UserSettings::*;

    static constexpr SettingRow text(const char* key, TextMember member) {
        return {key, SettingKind::Text, member, {}};
    }
    static constexpr SettingRow typedNumber(const char* key, TextMember member) {
        return {key, SettingKind::TypedNumber, member, {}};
    }
    static constexpr SettingRow secret(const char* key, TextMember member) {
        return {key, SettingKind::Secret, member, {}};
    }
    static constexpr SettingRow index(const char* key, IntegerMember member) {
        return {key, SettingKind::Index, member, {}};
    }
    static constexpr SettingRow number(const char* key, IntegerMember member, Range range) {
        return {key, SettingKind::Number, member, range};
    }
    static constexpr SettingRow flag(const char* key, FlagMember member) {
        return {key, SettingKind::Flag, member, {}};
    }

    // A list of words whose first word an older version kept alone under `olderKey`: a save
    // writes that key too, so that the older version still reads it, and a load reads it when
    // the file has no list yet.
    constexpr SettingRow withFirstWordUnder(const char* olderKey) const {
        SettingRow row = *this;
        row.m_olderKey = olderKey;
        return row;
    }

    QString key() const { return QString::fromLatin1(m_key); }
    // The key of the first word an older version kept; empty for none.
    QString olderKey() const { return QString::fromLatin1(m_olderKey); }
    constexpr SettingKind kind() const { return m_kind; }
    // Every int an Index may hold; a Number's own range.
    constexpr Range range() const { return m_range; }

    bool holds(TextMember member) const { return holdsMember(member); }
    bool holds(IntegerMember member) const { return holdsMember(member); }
    bool holds(FlagMember member) const { return holdsMember(member); }

    // The member in `values`, for a row of that member's type: Text, TypedNumber and Secret
    // hold text, Index and Number an int, Flag a bool.
    QString& textIn(UserSettings& values) const { return values.*std::get<TextMember>(m_member); }
    const QString& textIn(const UserSettings& values) const {
        return values.*std::get<TextMember>(m_member);
    }
    int& integerIn(UserSettings& values) const { return values.*std::get<IntegerMember>(m_member); }
    int integerIn(const UserSettings& values) const {
        return values.*std::get<IntegerMember>(m_member);
    }
    bool& flagIn(UserSettings& values) const { return values.*std::get<FlagMember>(m_member); }
    bool flagIn(const UserSettings& values) const { return values.*std::get<FlagMember>(m_member); }

    // The value as config.kfg writes it: text as it is, a number in decimal, a flag as 1 or 0.
    QString storedText(const UserSettings& values) const;
    // The first word of the text, as the older key keeps it.
    QString storedFirstWord(const UserSettings& values) const;

  private:
    using Member = std::variant<TextMember, IntegerMember, FlagMember>;

    constexpr SettingRow(const char* key, SettingKind kind, Member member, Range range)
        : m_key(key), m_kind(kind), m_member(member), m_range(range) {}

    template <typename Pointer>
    bool holdsMember(Pointer member) const {
        const Pointer* own = std::get_if<Pointer>(&m_member);
        return own && *own == member;
    }

    const char* m_key;
    SettingKind m_kind;
    Member m_member;
    Range m_range;
    const char* m_olderKey = "";
};

}  // namespace core
