#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "core/InstanceStatus.h"
#include "core/Traffic.h"

namespace core {

// The traffic of each day (by the local date) and each month, down and up, in all and per
// instance, kept in a small JSON file (traffic.json beside config.kfg). Only byte counts are
// kept: no destination, website or address.
//
// The file is written whole through a temporary file, so that a crash leaves the old one or
// the new one; at most once a minute while traffic comes (saveIfDue) and whenever asked
// (save: at Stop and at exit). A file that cannot be read as totals is set aside under a name
// of its own, with a line in the log, and the totals start afresh: nothing is lost and
// nothing crashes.
class TrafficTotals {
  public:
    static constexpr int kShownDays = 31;
    static constexpr int kShownMonths = 12;
    static constexpr qint64 kSaveSpacingMs = 60 * 1000;

    // The amounts of one day or month: [0] in all, [n] instance n.
    using Amounts = std::array<Traffic::LineReading, kInstanceCount + 1>;

    // The local date and time now; tests give times of their own, in a zone of their own.
    using Clock = std::function<QDateTime()>;
    // Where a line for the log goes.
    using Log = std::function<void(const QString&)>;

    // An empty `path` keeps the totals in memory only.
    TrafficTotals(QString path, Clock clock, Log log);

    const QString& path() const { return m_path; }

    // Reads the file; a missing one starts empty, a damaged one is set aside.
    void load();

    // Counts traffic to the day and month of now: `all` in all, `instances` per instance.
    void add(const Traffic::LineReading& all,
             const std::array<Traffic::LineReading, kInstanceCount>& instances);

    // Writes the file when something changed and a minute has passed since the last write.
    void saveIfDue();
    // Writes the file now when something changed. False (with a line in the log) when it could
    // not be written; the totals stay in memory and the next save tries again.
    bool save();

    Amounts day(const QDate& date) const;
    // `month`: any date of the month.
    Amounts month(const QDate& month) const;
    // The local date now.
    QDate today() const { return m_clock().date(); }

  private:
    static QDate monthOf(const QDate& date) { return {date.year(), date.month(), 1}; }
    void setAside(const QString& why);
    void forgetOld();

    QString m_path;
    Clock m_clock;
    Log m_log;
    std::map<QDate, Amounts> m_days;
    std::map<QDate, Amounts> m_months;
    bool m_changed = false;
    qint64 m_lastSaveMs = 0;
    bool m_saved = false;
};

}  // namespace core
