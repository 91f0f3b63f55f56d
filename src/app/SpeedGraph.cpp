#include "app/SpeedGraph.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <algorithm>
#include <array>

#include "app/TrafficFigures.h"

namespace app {

SpeedGraph::SpeedGraph(const core::SpeedHistory& history, QWidget* parent)
    : QWidget(parent), m_history(history) {
    setObjectName(QStringLiteral("speedGraph"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpeedGraph::setPeriod(core::GraphPeriod period) {
    m_period = period;
    update();
}

void SpeedGraph::setSeries(unsigned mask) {
    m_series = mask & core::SpeedSeries::kAll;
    update();
}

void SpeedGraph::sampled() {
    if (isVisible()) {
        update();
    }
}

QColor SpeedGraph::colorOf(int series) {
    // Download full, upload lighter, a hue per line and instance; readable on light and dark.
    static const std::array<QColor, core::kLineCount + core::kInstanceCount> hues{
        QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
        QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x17, 0xbe, 0xcf)};
    const QColor hue = hues[static_cast<std::size_t>(series / 2)];
    return series % 2 == 0 ? hue : hue.lighter(150);
}

double SpeedGraph::scaleTop(double peak) {
    // A power of two of kilobytes, so that the scale's quarters are round figures too.
    double top = 1024.0;
    while (top < peak) {
        top *= 2.0;
    }
    return top;
}

void SpeedGraph::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& colors = palette();
    painter.fillRect(rect(), colors.color(QPalette::Base));

    const int points = m_history.size(m_period);
    double peak = 0.0;
    for (int i = 0; i < points; ++i) {
        const auto& point = m_history.point(m_period, i);
        for (int s = 0; s < core::SpeedSeries::kCount; ++s) {
            if ((m_series >> s) & 1u) {
                peak = std::max(peak, static_cast<double>(point[static_cast<std::size_t>(s)]));
            }
        }
    }
    const double top = scaleTop(peak);

    // Laid out left to right, then mirrored where the layout runs right to left: there time
    // runs from right to left as the text does, the newest point at the left edge and the
    // scale on the right, as the rest of the mirrored window reads.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const auto place = [&](const QRect& r) {
        return mirrored ? QStyle::visualRect(Qt::RightToLeft, rect(), r) : r;
    };
    const auto xOf = [&](double x) { return mirrored ? rect().right() + rect().left() - x : x; };

    // The scale: four steps, each labelled; the widest label ("768 KB/s" is wider than the
    // top's "1 MB/s") sets the room the labels take.
    constexpr int kSteps = 4;
    const QFontMetrics metrics = fontMetrics();
    int widestLabel = 0;
    for (int step = 0; step <= kSteps; ++step) {
        widestLabel = std::max(
            widestLabel, metrics.horizontalAdvance(TrafficFigures::speed(top * step / kSteps)));
    }
    const int labelWidth = widestLabel + 8;
    const QRect plot =
        rect().adjusted(labelWidth, metrics.height() / 2 + 2, -6, -metrics.height() / 2 - 4);
    if (plot.width() < 10 || plot.height() < 10) {
        return;
    }

    painter.setPen(colors.color(QPalette::Text));
    for (int step = 0; step <= kSteps; ++step) {
        const int y = plot.bottom() - plot.height() * step / kSteps;
        painter.setPen(QPen(colors.color(QPalette::Mid), 1, Qt::DotLine));
        painter.drawLine(place(plot).left(), y, place(plot).right(), y);
        painter.setPen(colors.color(QPalette::Text));
        painter.drawText(
            place(QRect(0, y - metrics.height() / 2, labelWidth - 4, metrics.height())),
            (mirrored ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
            TrafficFigures::speed(top * step / kSteps));
    }
    painter.setPen(colors.color(QPalette::Text));
    painter.drawRect(place(plot));

    // The newest point at the right edge (the left one, mirrored); the period's 300 points
    // span the width.
    painter.setRenderHint(QPainter::Antialiasing);
    const double dx = static_cast<double>(plot.width()) / (core::SpeedHistory::kPoints - 1);
    for (int s = 0; s < core::SpeedSeries::kCount; ++s) {
        if (((m_series >> s) & 1u) == 0 || points == 0) {
            continue;
        }
        QPainterPath path;
        for (int i = 0; i < points; ++i) {
            const double value = m_history.point(m_period, i)[static_cast<std::size_t>(s)];
            const double x = xOf(plot.right() - (points - 1 - i) * dx);
            const double y = plot.bottom() - value / top * plot.height();
            if (i == 0) {
                path.moveTo(x, y);
            } else {
                path.lineTo(x, y);
            }
        }
        painter.setPen(
            QPen(colorOf(s), s % 2 == 0 ? 2.0 : 1.5, s % 2 == 0 ? Qt::SolidLine : Qt::DashLine));
        painter.drawPath(path);
    }
}

}  // namespace app
