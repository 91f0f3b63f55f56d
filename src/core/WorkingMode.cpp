/*
 * Answers what each working mode does from one constant table, whose row number is both the
 * selector index and the enumerator's value. Selector input passes the range check in
 * workingModeAt() before rulesOf() uses it as a row. Captions are stored untranslated and
 * translated when they are asked for.
 */
#include "core/WorkingMode.h"

#include <QCoreApplication>

#include <QStringList>
#include <algorithm>
#include <array>

namespace core {
namespace {

using enum Companion;
constexpr CompanionImage kProxifierImage = CompanionImage::Proxifier;
constexpr CompanionImage kBitviseImage = CompanionImage::Bitvise;

// Mode "Double BV + Proxifier" marks its programs started only at line 2's pick: until
// then every pick of line 1 brings up one more SSH client on line 1.
const std::array<WorkingModeRules, kWorkingModeCount>& table() {
    // Built at the first call. Rows must follow the order of WorkingMode, because rulesOf() finds
    // them by position. A new mode needs an enumerator, a higher kWorkingModeCount and a row here;
    // a row left out at the end still compiles, as an empty one.
    static const std::array<WorkingModeRules, kWorkingModeCount> rules{{
        {QStringLiteral(QT_TRANSLATE_NOOP("core", "Listen Only 1997")),
         false,
         {},
         false,
         {},
         {},
         {}},
        {QStringLiteral(QT_TRANSLATE_NOOP("core", "1 line + Proxifier")),
         false,
         {Proxifier},
         true,
         {},
         QStringLiteral("WD1997.ppx"),
         {kProxifierImage}},
        {QStringLiteral(QT_TRANSLATE_NOOP("core", "Single BV + Proxifier")),
         false,
         {SshLine1, Proxifier},
         true,
         {},
         QStringLiteral("Wendal.ppx"),
         {kProxifierImage, kBitviseImage}},
        {QStringLiteral(QT_TRANSLATE_NOOP("core", "Listen Only 1997 & 1998")),
         true,
         {},
         false,
         {},
         {},
         {}},
        {QStringLiteral(QT_TRANSLATE_NOOP("core", "2 line + Proxifier")),
         true,
         {Proxifier},
         true,
         {},
         QStringLiteral("WD9798.ppx"),
         {kProxifierImage}},
        {QStringLiteral(QT_TRANSLATE_NOOP("core", "Double BV + Proxifier")),
         true,
         {SshLine1},
         false,
         {SshLine2, Proxifier},
         QStringLiteral("WendalX2.ppx"),
         {kBitviseImage, kProxifierImage}},
    }};
    return rules;
}

}  // namespace

bool WorkingModeRules::startsSsh() const {
    const auto isSsh = [](Companion program) { return program == SshLine1 || program == SshLine2; };
    return std::any_of(atLineOnePick.begin(), atLineOnePick.end(), isSsh) ||
           std::any_of(atLineTwoPick.begin(), atLineTwoPick.end(), isSsh);
}

const WorkingModeRules& rulesOf(WorkingMode mode) {
    return table()[static_cast<std::size_t>(indexOf(mode))];
}

std::optional<WorkingMode> workingModeAt(int index) {
    // The cast below checks nothing itself: 5 gives DoubleBvProxifier, 6 and -1 give no mode.
    if (index < 0 || index >= kWorkingModeCount) {
        return std::nullopt;
    }
    return static_cast<WorkingMode>(index);
}

int indexOf(WorkingMode mode) {
    return static_cast<int>(mode);
}

QStringList workingModeCaptions() {
    QStringList captions;
    for (const WorkingModeRules& rules : table()) {
        // The context "core" must match the one in the table's QT_TRANSLATE_NOOP marks, or the
        // lookup finds no translation.
        captions << QCoreApplication::translate("core", rules.caption.toUtf8().constData());
    }
    return captions;
}

}  // namespace core
