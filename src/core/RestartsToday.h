#pragma once

#include <QDate>
#include <array>

#include "core/InstanceStatus.h"

namespace core {

// Why an instance's client was started again while Orvane runs.
enum class RestartCause {
    Limit,             // its line reached the auto reset limit
    KickstartWatcher,  // it stayed in the connecting phase past the kickstart time
    KickStartButton,   // the user pressed its KickStart button
    DeadClient,        // its client had ended by itself
    NotResponding,     // its proxy failed the tunnel check
};
inline constexpr int kRestartCauseCount = 5;

// How often each instance's client was started again on one local date, by cause. A count on
// a new date starts every count afresh, so that what is shown is always today's; nothing is
// kept across a run of the program.
class RestartsToday {
  public:
    using Counts = std::array<int, kRestartCauseCount>;

    // One restart of `instance` (1..4) for `cause` on the local date `date`.
    void count(int instance, RestartCause cause, const QDate& date);
    // The counts of `instance` on `date`, by cause (indexed by RestartCause); all 0 for a date
    // other than the one last counted on.
    Counts on(int instance, const QDate& date) const;

  private:
    QDate m_date;
    std::array<Counts, kInstanceCount> m_counts{};
};

}  // namespace core
