/*
 * Decides which region codes may be offered or stored, and how each is named for the user. Text
 * from outside is split into words and filtered through isCode, and a sorted set then removes
 * duplicates and fixes the order. Both offered and merged work this way: the first adds the
 * built-in codes for the list on screen, the second joins two sources into text to be stored.
 */
#include "core/ServerRegions.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <array>
#include <set>

namespace core {
namespace {

// The name is the English source text, which also serves as the key for looking up its translation
// in nameOf.
struct Region {
    const char* code;
    const char* name;
};

// The regions the Psiphon network is known to offer, with names translated in every language
// of Orvane. Codes reported beyond these still show, by their English name.
constexpr std::array<Region, 29> kNamedRegions{{
    {"AT", QT_TRANSLATE_NOOP("core", "Austria")},
    {"AU", QT_TRANSLATE_NOOP("core", "Australia")},
    {"BE", QT_TRANSLATE_NOOP("core", "Belgium")},
    {"BG", QT_TRANSLATE_NOOP("core", "Bulgaria")},
    {"CA", QT_TRANSLATE_NOOP("core", "Canada")},
    {"CH", QT_TRANSLATE_NOOP("core", "Switzerland")},
    {"CZ", QT_TRANSLATE_NOOP("core", "Czechia")},
    {"DE", QT_TRANSLATE_NOOP("core", "Germany")},
    {"DK", QT_TRANSLATE_NOOP("core", "Denmark")},
    {"EE", QT_TRANSLATE_NOOP("core", "Estonia")},
    {"ES", QT_TRANSLATE_NOOP("core", "Spain")},
    {"FI", QT_TRANSLATE_NOOP("core", "Finland")},
    {"FR", QT_TRANSLATE_NOOP("core", "France")},
    {"GB", QT_TRANSLATE_NOOP("core", "United Kingdom")},
    {"HU", QT_TRANSLATE_NOOP("core", "Hungary")},
    {"IE", QT_TRANSLATE_NOOP("core", "Ireland")},
    {"IN", QT_TRANSLATE_NOOP("core", "India")},
    {"IT", QT_TRANSLATE_NOOP("core", "Italy")},
    {"JP", QT_TRANSLATE_NOOP("core", "Japan")},
    {"LV", QT_TRANSLATE_NOOP("core", "Latvia")},
    {"NL", QT_TRANSLATE_NOOP("core", "Netherlands")},
    {"NO", QT_TRANSLATE_NOOP("core", "Norway")},
    {"PL", QT_TRANSLATE_NOOP("core", "Poland")},
    {"RO", QT_TRANSLATE_NOOP("core", "Romania")},
    {"RS", QT_TRANSLATE_NOOP("core", "Serbia")},
    {"SE", QT_TRANSLATE_NOOP("core", "Sweden")},
    {"SG", QT_TRANSLATE_NOOP("core", "Singapore")},
    {"SK", QT_TRANSLATE_NOOP("core", "Slovakia")},
    {"US", QT_TRANSLATE_NOOP("core", "United States")},
}};

// Written in code order, since builtInCodes returns them just as they stand here.
constexpr std::array<const char*, 7> kBuiltIn{"CA", "DE", "GB", "JP", "NL", "SG", "US"};

// Words that are no code are dropped silently: "US", "de", "DE", "US" gives DE, US.
std::set<QString> codesIn(const QStringList& texts) {
    std::set<QString> codes;
    for (const QString& text : texts) {
        if (ServerRegions::isCode(text)) {
            codes.insert(text);
        }
    }
    return codes;
}

// Skipping empty parts means that an empty text gives no words and doubled spaces do no harm.
QStringList words(const QString& text) {
    return text.split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

// Lower case is refused, not converted, and the empty code fails too, so "Best Performance" does
// not get into a merged list.
bool ServerRegions::isCode(const QString& text) {
    return text.size() == 2 && std::all_of(text.begin(), text.end(), [](QChar letter) {
               return letter >= u'A' && letter <= u'Z';
           });
}

QStringList ServerRegions::builtInCodes() {
    QStringList codes;
    for (const char* code : kBuiltIn) {
        codes << QString::fromLatin1(code);
    }
    return codes;
}

QStringList ServerRegions::offered(const QString& reported) {
    std::set<QString> codes = codesIn(words(reported));
    for (const QString& code : builtInCodes()) {
        codes.insert(code);
    }
    // The list starts with one empty string, put in apart from the set because the filter would
    // refuse it. For "FR DE" the result is the empty code, then CA, DE, FR, GB, JP, NL, SG, US.
    QStringList list{QString()};
    list.append(QStringList(codes.begin(), codes.end()));
    return list;
}

// Codes are only added: stored "US DE" with reported FR and DE becomes "DE FR US", and a stored
// code that is no longer reported stays.
QString ServerRegions::merged(const QString& stored, const QStringList& reported) {
    std::set<QString> codes = codesIn(words(stored));
    const std::set<QString> added = codesIn(reported);
    codes.insert(added.begin(), added.end());
    return QStringList(codes.begin(), codes.end()).join(u' ');
}

QString ServerRegions::nameOf(const QString& code) {
    if (code.isEmpty()) {
        return QCoreApplication::translate("core", "Best Performance");
    }
    for (const Region& region : kNamedRegions) {
        if (code == QLatin1String(region.code)) {
            // The context "core" must match the one in the table's QT_TRANSLATE_NOOP marks, or the
            // translation is not found.
            return QCoreApplication::translate("core", region.name);
        }
    }
    const QLocale::Territory territory = QLocale::codeToTerritory(code);
    if (territory == QLocale::AnyTerritory) {
        return code;
    }
    return QStringLiteral("%1 (%2)").arg(QLocale::territoryToString(territory), code);
}

}  // namespace core
