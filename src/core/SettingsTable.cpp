#include "core/SettingsTable.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

namespace core {
namespace {

using Row = SettingRow;
using S = UserSettings;

constexpr std::array kRows{
    Row::text("host", &S::host),
    Row::text("user", &S::user),
    Row::secret("pass", &S::pass),
    Row::typedNumber("limit", &S::limit),
    Row::typedNumber("timeout", &S::timeout),
    Row::index("tun", &S::tun),
    Row::index("skin", &S::skin),
    Row::flag("auto", &S::autoReset),
    Row::flag("tos", &S::kickstart),
    Row::flag("lan", &S::shareOnLan),
    Row::flag("pressstart", &S::pressStart),
    Row::flag("devicenotice", &S::deviceNotice),
    Row::flag("check", &S::proxyCheck),
    // An older version reads one check address, the list's first.
    Row::text("checkurls", &S::checkUrls).withFirstWordUnder("checkurl"),
    // How long a check waits for its answer, and how long a used instance may carry nothing
    // before it is checked.
    Row::number("checktimeout", &S::checkTimeoutSec, {1, 60}),
    Row::number("checkidle", &S::checkIdleSec, {1, 3600}),
    Row::text("language", &S::language),
    Row::text("line1use", &S::line1Use),
    Row::text("line2use", &S::line2Use),
    Row::number("sitememory", &S::siteMemoryMin, {1, 1440}),
    Row::flag("ownregions", &S::eachOwnRegion),
    Row::text("regions", &S::regions),
    Row::number("graphperiod", &S::graphPeriod, {0, 4}),
    Row::number("graphseries", &S::graphSeries, {0, 4095}),
    Row::text("trafficwindow", &S::trafficWindow),
    // What a shared line asks of the local network's other devices; the password is kept in
    // the credential store.
    Row::text("lanuser", &S::lanUser),
    Row::secret("lanpass", &S::lanPass),
};

template <typename Member>
const SettingRow& find(Member member) {
    const auto row = std::find_if(kRows.begin(), kRows.end(),
                                  [member](const SettingRow& each) { return each.holds(member); });
    if (row == kRows.end()) {
        qFatal("A member of the user settings has no row in the settings table");
    }
    return *row;
}

}  // namespace

std::span<const SettingRow> SettingsTable::rows() {
    return kRows;
}

const SettingRow& SettingsTable::rowOf(SettingRow::TextMember member) {
    return find(member);
}

const SettingRow& SettingsTable::rowOf(SettingRow::IntegerMember member) {
    return find(member);
}

const SettingRow& SettingsTable::rowOf(SettingRow::FlagMember member) {
    return find(member);
}

}  // namespace core
