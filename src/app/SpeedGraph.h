#pragma once

#include <QWidget>

#include "core/SpeedHistory.h"

namespace app {

// The speed graph of the Traffic window: the chosen series of one period of the history, the
// newest point at the right (at the left, time running right to left, where the layout runs
// right to left), with a speed scale that fits the highest point shown. It only
// paints: nothing is computed while it is hidden, and a new sample asks for a repaint only
// while it is visible.
class SpeedGraph : public QWidget {
    Q_OBJECT
  public:
    SpeedGraph(const core::SpeedHistory& history, QWidget* parent = nullptr);

    void setPeriod(core::GraphPeriod period);
    core::GraphPeriod period() const { return m_period; }
    // A bit per core::SpeedSeries.
    void setSeries(unsigned mask);
    unsigned series() const { return m_series; }

    // A new sample came: repainted if visible.
    void sampled();

    // The colour series `series` is drawn in, also beside its check box.
    static QColor colorOf(int series);
    // The highest value the scale shows for `peak` bytes per second: a power of two of kilobytes,
    // at least 1 KB/s.
    static double scaleTop(double peak);

    QSize sizeHint() const override { return {520, 220}; }
    QSize minimumSizeHint() const override { return {240, 120}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const core::SpeedHistory& m_history;
    core::GraphPeriod m_period = core::GraphPeriod::FiveMinutes;
    unsigned m_series = core::SpeedSeries::kLines;
};

}  // namespace app
