#include "settings/IniProfile.h"

// Values pass through as UTF-8 bytes; this adapter checks and converts them itself.
#define SI_NO_CONVERSION
// Debian splits the template bodies off the header; the adapter instantiates them itself.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <limits>
#include <string>

#include "settings/RegularFile.h"

namespace settings {

struct IniProfile::Document : CSimpleIniA {
    Document() : CSimpleIniA(true, false, false) {
        SetQuotes(true);
        SetSpaces(false);
    }
};

namespace {

std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// The file's bytes as UTF-8: valid UTF-8 stays as it is; anything else was written in a
// legacy code page, the system's when it decodes cleanly, otherwise taken byte for byte as
// Latin-1 so that no character is lost. A sequence cut short at the end of the file counts as
// invalid too (stateless decoders): kept as it is, a save would put other lines after it and
// make the whole file invalid, so that the next load would read every value differently.
QByteArray asUtf8(const QByteArray& bytes) {
    QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = strict.decode(bytes);
    if (!strict.hasError()) {
        return bytes;
    }
    QStringDecoder legacy(QStringDecoder::System, QStringDecoder::Flag::Stateless);
    const QString text = legacy.decode(bytes);
    return legacy.hasError() ? QString::fromLatin1(bytes).toUtf8() : text.toUtf8();
}

}  // namespace

IniProfile::IniProfile() : m_ini(std::make_unique<Document>()) {}

IniProfile::~IniProfile() = default;
IniProfile::IniProfile(IniProfile&&) noexcept = default;
IniProfile& IniProfile::operator=(IniProfile&&) noexcept = default;

IniProfile IniProfile::load(const QString& path) {
    IniProfile profile;
    const RegularFile::Content content = RegularFile::read(path, kMaxFileBytes);
    if (content.failure != RegularFile::Failure::None) {
        return profile;
    }
    const QByteArray bytes = asUtf8(content.bytes);
    if (profile.m_ini->LoadData(bytes.constData(), static_cast<size_t>(bytes.size())) < 0) {
        return IniProfile();
    }
    return profile;
}

bool IniProfile::contains(const QString& section, const QString& key) const {
    return m_ini->GetValue(utf8(section).c_str(), utf8(key).c_str(), nullptr) != nullptr;
}

QString IniProfile::readString(const QString& section, const QString& key,
                               const QString& defaultValue) const {
    const char* value = m_ini->GetValue(utf8(section).c_str(), utf8(key).c_str(), nullptr);
    if (!value) {
        return defaultValue.left(kMaxValueLength);
    }
    return QString::fromUtf8(value).left(kMaxValueLength);
}

int IniProfile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    if (!contains(section, key)) {
        return defaultValue;
    }
    return parseInteger(readString(section, key, QString())).value_or(defaultValue);
}

void IniProfile::writeString(const QString& section, const QString& key, const QString& value) {
    // A value is one line: a line break in it would start a line of its own, a key or a
    // section that nobody wrote.
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    m_ini->SetValue(utf8(section).c_str(), utf8(key).c_str(), utf8(oneLine).c_str());
}

void IniProfile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniProfile::remove(const QString& section, const QString& key) {
    m_ini->Delete(utf8(section).c_str(), utf8(key).c_str(), true);
}

bool IniProfile::save(const QString& path) const {
    std::string text;
    if (m_ini->Save(text, false) < 0) {
        return false;
    }
    QSaveFile file(path);
    // A writable settings file in a folder where no new file may be made is still written,
    // in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<int> IniProfile::parseInteger(const QString& text) {
    QStringView rest(text);
    bool negative = false;
    if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    int base = 10;
    if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        rest = rest.mid(2);
    }
    if (rest.isEmpty()) {
        return std::nullopt;
    }
    // Digits only: no inner sign, blank or other prefix may follow.
    const auto isDigit = [base](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') ||
               (base == 16 && ((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')));
    };
    if (!std::all_of(rest.begin(), rest.end(), isDigit)) {
        return std::nullopt;
    }
    bool ok = false;
    const qulonglong magnitude = rest.toULongLong(&ok, base);
    if (!ok) {
        return std::nullopt;
    }
    if (base == 16) {
        // Hexadecimal spells the 32 bits, so 0xFFFFFFFF is -1.
        if (magnitude > 0xFFFFFFFFull) {
            return std::nullopt;
        }
        const auto bits = static_cast<quint32>(magnitude);
        return static_cast<qint32>(negative ? 0u - bits : bits);
    }
    const qlonglong value =
        negative ? -static_cast<qlonglong>(magnitude) : static_cast<qlonglong>(magnitude);
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace settings
