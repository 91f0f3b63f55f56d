/*
 * Reads and resets each line's byte counters with atomic operations, so relay threads can keep
 * adding meanwhile; the grand total is left alone here.
 */
#include "core/Traffic.h"

#include <QtGlobal>

namespace core {

std::size_t Traffic::index(int line) {
    Q_ASSERT(line >= 1 && line <= kLineCount);
    return static_cast<std::size_t>(line - 1);
}

relay::LineCounters& Traffic::lineCounters(int line) {
    return m_lines[index(line)];
}

Traffic::LineReading Traffic::read(int line) const {
    const relay::LineCounters& counters = m_lines[index(line)];
    return {counters.upBytes.load(), counters.downBytes.load()};
}

void Traffic::takeBack(int line, const LineReading& seen) {
    relay::LineCounters& counters = m_lines[index(line)];
    // If 1000 bytes were read and 200 more arrived since, 200 remain.
    counters.upBytes.fetch_sub(seen.upBytes);
    counters.downBytes.fetch_sub(seen.downBytes);
}

void Traffic::zeroLine(int line) {
    relay::LineCounters& counters = m_lines[index(line)];
    counters.upBytes.store(0);
    counters.downBytes.store(0);
}

}  // namespace core
