#include "core/TrafficMeter.h"

#include <utility>

namespace core {

TrafficMeter::TrafficMeter(const Traffic& traffic, TrafficSampler::Clock clock,
                           TrafficTotals totals, QObject* parent)
    : QObject(parent), m_sampler(traffic, std::move(clock)), m_totals(std::move(totals)) {
    m_timer.setObjectName(QStringLiteral("trafficMeter"));
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &TrafficMeter::trafficMeterTimer);
    m_totals.load();
}

TrafficMeter::~TrafficMeter() {
    m_totals.save();
}

void TrafficMeter::setMeasuring(bool measuring) {
    if (measuring == m_timer.isActive()) {
        return;
    }
    if (measuring) {
        m_sampler.begin();
        m_timer.start();
        return;
    }
    m_timer.stop();
    m_sampler.end();
    m_totals.save();
    emit sampled();
}

void TrafficMeter::trafficMeterTimer() {
    m_sampler.sample();
    SpeedHistory::Point point{};
    Traffic::LineReading all;
    for (int line = 1; line <= kLineCount; ++line) {
        const Speed speed = m_sampler.line(line);
        point[static_cast<std::size_t>(SpeedSeries::line(line, false))] =
            static_cast<float>(speed.down);
        point[static_cast<std::size_t>(SpeedSeries::line(line, true))] =
            static_cast<float>(speed.up);
        all.downBytes += m_sampler.lineGrowth(line).downBytes;
        all.upBytes += m_sampler.lineGrowth(line).upBytes;
    }
    std::array<Traffic::LineReading, kInstanceCount> instances{};
    for (int instance = 1; instance <= kInstanceCount; ++instance) {
        const Speed speed = m_sampler.instance(instance);
        point[static_cast<std::size_t>(SpeedSeries::instance(instance, false))] =
            static_cast<float>(speed.down);
        point[static_cast<std::size_t>(SpeedSeries::instance(instance, true))] =
            static_cast<float>(speed.up);
        instances[static_cast<std::size_t>(instance - 1)] = m_sampler.instanceGrowth(instance);
    }
    m_history.add(point);
    m_totals.add(all, instances);
    m_totals.saveIfDue();
    emit sampled();
}

}  // namespace core
