/*
 * Keeps separate byte counters for lines and for instances, and hands out references through which
 * they are counted up. A reader takes a reading and later gives the same reading back to be
 * subtracted, or sets the counters to zero outright.
 */
#include "core/Traffic.h"

#include <QtGlobal>

namespace core {

std::size_t Traffic::index(int line) {
    Q_ASSERT(line >= 1 && line <= kLineCount);
    return static_cast<std::size_t>(line - 1);
}

std::size_t Traffic::instanceIndex(int instance) {
    Q_ASSERT(instance >= 1 && instance <= kInstanceCount);
    return static_cast<std::size_t>(instance - 1);
}

namespace {

Traffic::LineReading readingOf(const relay::LineCounters& counters) {
    return {counters.upBytes.load(), counters.downBytes.load()};
}

// Subtracting what was seen, instead of storing zero, keeps bytes counted since the reading: 1000
// read and 1050 now leaves 50.
void takeBackFrom(relay::LineCounters& counters, const Traffic::LineReading& seen) {
    counters.upBytes.fetch_sub(seen.upBytes);
    counters.downBytes.fetch_sub(seen.downBytes);
}

void zero(relay::LineCounters& counters) {
    counters.upBytes.store(0);
    counters.downBytes.store(0);
}

}  // namespace

relay::LineCounters& Traffic::lineCounters(int line) {
    return m_lines[index(line)];
}

relay::LineCounters& Traffic::instanceCounters(int instance) {
    return m_instances[instanceIndex(instance)];
}

Traffic::LineReading Traffic::read(int line) const {
    return readingOf(m_lines[index(line)]);
}

Traffic::LineReading Traffic::readInstance(int instance) const {
    return readingOf(m_instances[instanceIndex(instance)]);
}

void Traffic::takeBack(int line, const LineReading& seen) {
    takeBackFrom(m_lines[index(line)], seen);
}

void Traffic::takeBackInstance(int instance, const LineReading& seen) {
    takeBackFrom(m_instances[instanceIndex(instance)], seen);
}

void Traffic::zeroLine(int line) {
    zero(m_lines[index(line)]);
}

void Traffic::zeroInstance(int instance) {
    zero(m_instances[instanceIndex(instance)]);
}

}  // namespace core
