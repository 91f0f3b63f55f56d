#pragma once

#include <QObject>
#include <QTimer>

#include "core/SpeedHistory.h"
#include "core/TrafficSampler.h"
#include "core/TrafficTotals.h"

namespace core {

// Measures the traffic while Orvane runs: once a second (the `trafficMeter` timer, which runs
// only from Start to Stop) the speeds of every line and instance, their history for the graph
// and the totals of the day and month, whether or not any window shows them. It only reads
// the relay's counters.
class TrafficMeter : public QObject {
    Q_OBJECT
  public:
    static constexpr int kTickMs = 1000;

    TrafficMeter(const Traffic& traffic, TrafficSampler::Clock clock, TrafficTotals totals,
                 QObject* parent = nullptr);
    // The totals are written at exit.
    ~TrafficMeter() override;

    // Start (true) and Stop (false). Stop measures no more, puts every speed back to 0 and
    // writes the totals.
    void setMeasuring(bool measuring);
    bool isMeasuring() const { return m_timer.isActive(); }

    // The timer's tick: one sample. A plain method, so that tests call it.
    void trafficMeterTimer();

    const TrafficSampler& speeds() const { return m_sampler; }
    const SpeedHistory& history() const { return m_history; }
    const TrafficTotals& totals() const { return m_totals; }
    const QTimer& timer() const { return m_timer; }

  signals:
    // A sample was taken, or the speeds went back to 0 at Stop.
    void sampled();

  private:
    TrafficSampler m_sampler;
    SpeedHistory m_history;
    TrafficTotals m_totals;
    QTimer m_timer;
};

}  // namespace core
