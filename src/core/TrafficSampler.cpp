#include "core/TrafficSampler.h"

#include <utility>

namespace core {

namespace {

std::uint64_t grownBy(std::uint64_t before, std::uint64_t now) {
    return now >= before ? now - before : now;
}

std::size_t at(int number) {
    return static_cast<std::size_t>(number - 1);
}

}  // namespace

TrafficSampler::TrafficSampler(const Traffic& traffic, Clock clock)
    : m_traffic(traffic), m_clock(std::move(clock)) {}

void TrafficSampler::begin() {
    m_lastAt = m_clock();
    for (int line = 1; line <= kLineCount; ++line) {
        m_lines[at(line)] = {m_traffic.read(line), {}, {}};
    }
    for (int instance = 1; instance <= kInstanceCount; ++instance) {
        m_instances[at(instance)] = {m_traffic.readInstance(instance), {}, {}};
    }
}

void TrafficSampler::sample() {
    const auto now = m_clock();
    const double seconds = std::chrono::duration<double>(now - m_lastAt).count();
    if (seconds <= 0.0) {
        return;
    }
    m_lastAt = now;
    for (int line = 1; line <= kLineCount; ++line) {
        measure(m_lines[at(line)], m_traffic.read(line), seconds);
    }
    for (int instance = 1; instance <= kInstanceCount; ++instance) {
        measure(m_instances[at(instance)], m_traffic.readInstance(instance), seconds);
    }
}

void TrafficSampler::measure(Counter& counter, const Traffic::LineReading& now, double seconds) {
    counter.growth = {grownBy(counter.last.upBytes, now.upBytes),
                      grownBy(counter.last.downBytes, now.downBytes)};
    counter.last = now;
    counter.speed = {static_cast<double>(counter.growth.downBytes) / seconds,
                     static_cast<double>(counter.growth.upBytes) / seconds};
}

void TrafficSampler::end() {
    for (Counter& counter : m_lines) {
        counter.growth = {};
        counter.speed = {};
    }
    for (Counter& counter : m_instances) {
        counter.growth = {};
        counter.speed = {};
    }
}

Speed TrafficSampler::line(int line) const {
    return m_lines[at(line)].speed;
}

Speed TrafficSampler::instance(int instance) const {
    return m_instances[at(instance)].speed;
}

const Traffic::LineReading& TrafficSampler::lineGrowth(int line) const {
    return m_lines[at(line)].growth;
}

const Traffic::LineReading& TrafficSampler::instanceGrowth(int instance) const {
    return m_instances[at(instance)].growth;
}

}  // namespace core
