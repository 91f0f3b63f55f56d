/*
 * Holds one table of counts for a single date, so counting on any different date first clears the
 * numbers of all instances.
 */
#include "core/RestartsToday.h"

namespace core {

void RestartsToday::count(int instance, RestartCause cause, const QDate& date) {
    Q_ASSERT(instance >= 1 && instance <= kInstanceCount);
    if (date != m_date) {
        m_date = date;
        m_counts = {};
    }
    ++m_counts[static_cast<std::size_t>(instance - 1)][static_cast<std::size_t>(cause)];
}

RestartsToday::Counts RestartsToday::on(int instance, const QDate& date) const {
    Q_ASSERT(instance >= 1 && instance <= kInstanceCount);
    // Before the first count m_date is invalid and would equal an invalid `date`, hence the second
    // test.
    if (date != m_date || !date.isValid()) {
        return {};
    }
    return m_counts[static_cast<std::size_t>(instance - 1)];
}

}  // namespace core
