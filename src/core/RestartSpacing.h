#pragma once

#include <chrono>
#include <functional>

namespace core {

// When the next automatic restart of one instance may come, so that a client that keeps
// stopping right after its start is not restarted over and over without a pause.
//
// A run that ends by itself within kQuickEnd of its start is a quick end. After a quick end,
// an automatic restart waits until `first` (the kickstart time, at least a second) has passed
// since that run's start; after the next quick end in a row twice that, then four times, and so
// on, never more than kLongest. A run that stays up for kSettled (still running, or ended after
// that long) forgets every quick end before it. A run that ends after kQuickEnd but before
// kSettled leaves the next restart free and keeps the count, so that a client that alternates
// between the two still backs off.
//
// A run that fails without ending (its client finds no server) counts as a quick end too.
//
// Only the automatic restarts ask; the user's own restart, and Start after Stop (which calls
// reset), come at once.
class RestartSpacing {
  public:
    using Clock = std::function<std::chrono::milliseconds()>;

    static constexpr std::chrono::milliseconds kQuickEnd{10'000};
    static constexpr std::chrono::milliseconds kSettled{60'000};
    static constexpr std::chrono::milliseconds kLongest{300'000};
    static constexpr std::chrono::milliseconds kShortestFirst{1'000};

    explicit RestartSpacing(Clock clock = steadyClock());

    // A run of the client begins now.
    void started();
    // The run ended by itself now (not ended by Orvane). True when it was a quick end.
    bool ended();
    // The run failed now though its client still runs (it found no server in its region): it
    // counts as a quick end, so that the next automatic restart is spaced as after one.
    void failed();
    // Forgets every run: the next restart comes at once.
    void reset();

    // How long from now an automatic restart has yet to wait; zero when it may come now.
    // `first`: the spacing after the first quick end in a row.
    std::chrono::milliseconds remainingWait(std::chrono::milliseconds first) const;

    // Quick ends in a row that count now.
    int quickEnds() const;

    static Clock steadyClock();

  private:
    bool settledNow() const;

    Clock m_clock;
    std::chrono::milliseconds m_start{0};
    bool m_running = false;
    // Whether the last run ended quickly: only then is the next restart spaced.
    bool m_lastEndQuick = false;
    int m_quickEnds = 0;
};

}  // namespace core
