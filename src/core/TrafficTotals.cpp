#include "core/TrafficTotals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <optional>
#include <utility>

namespace core {

namespace {

constexpr int kFormatVersion = 1;
// Kept beyond what is shown, so that a clock set back a little still finds its days.
constexpr int kKeptDays = 2 * TrafficTotals::kShownDays;
constexpr int kKeptMonths = 2 * TrafficTotals::kShownMonths;
const auto kDayFormat = QStringLiteral("yyyy-MM-dd");
const auto kMonthFormat = QStringLiteral("yyyy-MM");

QString keyOf(int index) {
    return index == 0 ? QStringLiteral("all") : QStringLiteral("P%1").arg(index);
}

// A byte count as JSON keeps it exactly (whole numbers up to 2^53, some 9 petabytes).
std::optional<std::uint64_t> bytesOf(const QJsonValue& value) {
    const double number = value.toDouble(-1.0);
    if (!value.isDouble() || number < 0.0 || number > 9007199254740992.0 ||
        number != static_cast<double>(static_cast<std::uint64_t>(number))) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(number);
}

QJsonObject toJson(const TrafficTotals::Amounts& amounts) {
    QJsonObject object;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (amounts[i].bytes() == 0 && i != 0) {
            continue;
        }
        object.insert(keyOf(static_cast<int>(i)),
                      QJsonArray{static_cast<double>(amounts[i].downBytes),
                                 static_cast<double>(amounts[i].upBytes)});
    }
    return object;
}

std::optional<TrafficTotals::Amounts> amountsOf(const QJsonValue& value) {
    if (!value.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    TrafficTotals::Amounts amounts{};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const QJsonValue pair = object.value(keyOf(static_cast<int>(i)));
        if (pair.isUndefined()) {
            continue;
        }
        const QJsonArray array = pair.toArray();
        const auto down = bytesOf(array.at(0));
        const auto up = bytesOf(array.at(1));
        if (!pair.isArray() || array.size() != 2 || !down || !up) {
            return std::nullopt;
        }
        amounts[i] = {*up, *down};
    }
    return amounts;
}

// The dated entries of `object`, or none when one of them is not as written.
std::optional<std::map<QDate, TrafficTotals::Amounts>> entriesOf(const QJsonValue& value,
                                                                 const QString& format) {
    if (!value.isObject()) {
        return std::nullopt;
    }
    std::map<QDate, TrafficTotals::Amounts> entries;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QDate date = QDate::fromString(it.key(), format);
        const auto amounts = amountsOf(it.value());
        if (!date.isValid() || !amounts) {
            return std::nullopt;
        }
        entries[date] = *amounts;
    }
    return entries;
}

QJsonObject toJson(const std::map<QDate, TrafficTotals::Amounts>& entries, const QString& format) {
    QJsonObject object;
    for (const auto& [date, amounts] : entries) {
        object.insert(date.toString(format), toJson(amounts));
    }
    return object;
}

void addTo(TrafficTotals::Amounts& amounts, const Traffic::LineReading& all,
           const std::array<Traffic::LineReading, kInstanceCount>& instances) {
    amounts[0].downBytes += all.downBytes;
    amounts[0].upBytes += all.upBytes;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        amounts[i + 1].downBytes += instances[i].downBytes;
        amounts[i + 1].upBytes += instances[i].upBytes;
    }
}

}  // namespace

TrafficTotals::TrafficTotals(QString path, Clock clock, Log log)
    : m_path(std::move(path)), m_clock(std::move(clock)), m_log(std::move(log)) {}

void TrafficTotals::load() {
    m_days.clear();
    m_months.clear();
    m_changed = false;
    if (m_path.isEmpty() || !QFileInfo::exists(m_path)) {
        return;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Not readable now (rights, a lock): left where it is for the next start.
        m_log(QCoreApplication::translate(
                  "core",
                  "Traffic totals: %1 cannot be read (%2); the totals of this run start from 0.")
                  .arg(QDir::toNativeSeparators(m_path), file.errorString()));
        m_path.clear();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError) {
        setAside(error.errorString());
        return;
    }
    const QJsonObject root = document.object();
    const auto days = entriesOf(root.value(QStringLiteral("days")), kDayFormat);
    const auto months = entriesOf(root.value(QStringLiteral("months")), kMonthFormat);
    if (!document.isObject() || root.value(QStringLiteral("version")).toInt() != kFormatVersion ||
        !days || !months) {
        setAside(QCoreApplication::translate("core", "not the totals of this version"));
        return;
    }
    m_days = *days;
    m_months = *months;
}

void TrafficTotals::setAside(const QString& why) {
    const QFileInfo info(m_path);
    const QString stamp = m_clock().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = info.dir().filePath(info.completeBaseName() + QStringLiteral(".damaged-") +
                                        stamp + QStringLiteral(".json"));
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside = info.dir().filePath(info.completeBaseName() + QStringLiteral(".damaged-") + stamp +
                                    QStringLiteral("-%1.json").arg(n));
    }
    if (QFile::rename(m_path, aside)) {
        m_log(QCoreApplication::translate(
                  "core",
                  "Traffic totals: %1 was damaged (%2) and is kept as %3; the totals start "
                  "afresh.")
                  .arg(QDir::toNativeSeparators(m_path), why, QDir::toNativeSeparators(aside)));
        return;
    }
    // It cannot be moved: never overwrite it, keep this run's totals in memory.
    m_log(QCoreApplication::translate(
              "core",
              "Traffic totals: %1 is damaged (%2) and cannot be set aside; the totals of this "
              "run are not kept.")
              .arg(QDir::toNativeSeparators(m_path), why));
    m_path.clear();
}

void TrafficTotals::add(const Traffic::LineReading& all,
                        const std::array<Traffic::LineReading, kInstanceCount>& instances) {
    bool any = all.bytes() != 0;
    for (const auto& reading : instances) {
        any = any || reading.bytes() != 0;
    }
    if (!any) {
        return;
    }
    const QDate date = today();
    addTo(m_days[date], all, instances);
    addTo(m_months[monthOf(date)], all, instances);
    m_changed = true;
}

void TrafficTotals::saveIfDue() {
    const qint64 now = m_clock().toMSecsSinceEpoch();
    if (m_changed && (!m_saved || now - m_lastSaveMs >= kSaveSpacingMs || now < m_lastSaveMs)) {
        save();
    }
}

bool TrafficTotals::save() {
    if (!m_changed || m_path.isEmpty()) {
        return true;
    }
    forgetOld();
    m_lastSaveMs = m_clock().toMSecsSinceEpoch();
    m_saved = true;
    const QJsonObject root{{QStringLiteral("version"), kFormatVersion},
                           {QStringLiteral("days"), toJson(m_days, kDayFormat)},
                           {QStringLiteral("months"), toJson(m_months, kMonthFormat)}};
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(root).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        m_log(QCoreApplication::translate("core", "Traffic totals: %1 cannot be written (%2).")
                  .arg(QDir::toNativeSeparators(m_path), file.errorString()));
        return false;
    }
    m_changed = false;
    return true;
}

void TrafficTotals::forgetOld() {
    const QDate today = this->today();
    const QDate firstDay = today.addDays(-kKeptDays);
    const QDate firstMonth = monthOf(today).addMonths(-kKeptMonths);
    std::erase_if(m_days, [&](const auto& entry) { return entry.first < firstDay; });
    std::erase_if(m_months, [&](const auto& entry) { return entry.first < firstMonth; });
}

TrafficTotals::Amounts TrafficTotals::day(const QDate& date) const {
    const auto it = m_days.find(date);
    return it == m_days.end() ? Amounts{} : it->second;
}

TrafficTotals::Amounts TrafficTotals::month(const QDate& month) const {
    const auto it = m_months.find(monthOf(month));
    return it == m_months.end() ? Amounts{} : it->second;
}

}  // namespace core
