#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace settings {

// An INI file read and written the way the Windows profile-string routines see it: section
// and key names match regardless of case; a value comes back without its leading and
// trailing blanks and without one pair of enclosing double quotes, cut to 2047 characters;
// an integer is decimal or, after "0x", hexadecimal; a missing key or a value that is no
// integer gives the caller's default.
//
// The file is UTF-8, so that any text survives. A file that is not valid UTF-8 (written in
// a legacy code page) is read in the system's code page, or byte for byte as Latin-1 where
// that fails, and is written back as UTF-8.
class IniProfile {
  public:
    static constexpr int kMaxValueLength = 2047;

    IniProfile();
    ~IniProfile();
    IniProfile(IniProfile&&) noexcept;
    IniProfile& operator=(IniProfile&&) noexcept;

    // The settings' short keys take a few kilobytes at most; a larger file is not read.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    // The profile held by `path`; empty when the file is missing or cannot be read: also
    // when it is a folder or no regular file (never opened, so a FIFO cannot block) or larger
    // than kMaxFileBytes.
    static IniProfile load(const QString& path);

    bool contains(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    int readInteger(const QString& section, const QString& key, int defaultValue) const;

    // Line breaks in `value` are written as blanks: a value is one line.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void remove(const QString& section, const QString& key);

    // Writes the whole profile to `path` through a temporary file beside it that then
    // replaces it, so the file is always either the old or the new one (where no temporary
    // file may be made in that folder, the existing file is written in place). False on
    // failure.
    bool save(const QString& path) const;

    // An integer as the profile routines read one: an optional sign, then decimal digits or
    // "0x"/"0X" and hexadecimal digits (up to 32 bits, taken as a signed number).
    static std::optional<int> parseInteger(const QString& text);

  private:
    struct Document;
    std::unique_ptr<Document> m_ini;
};

}  // namespace settings
