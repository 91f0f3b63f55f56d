#include "core/RelayLines.h"

#include "core/OrvaneError.h"
#include "core/RuntimeState.h"

namespace core {

RelayLines::RelayLines(RuntimeState& state, std::array<std::uint16_t, kLineCount> ports,
                       relay::ListenScope scope)
    : m_ports(ports), m_scope(scope), m_pool(std::make_unique<relay::IoPool>()) {
    for (int line = 1; line <= kLineCount; ++line) {
        m_lines[static_cast<std::size_t>(line - 1)] =
            std::make_unique<relay::Line>(*m_pool, state.lineCounters(line), state.totalBytes());
    }
}

RelayLines::~RelayLines() {
    for (auto& line : m_lines) {
        line->close();
    }
}

relay::Line& RelayLines::lineAt(int line) const {
    Q_ASSERT(line >= 1 && line <= kLineCount);
    return *m_lines[static_cast<std::size_t>(line - 1)];
}

void RelayLines::open(int line) {
    try {
        lineAt(line).open(m_ports[static_cast<std::size_t>(line - 1)], m_scope);
    } catch (const relay::LineError& error) {
        throw OrvaneError(QString::fromUtf8(error.what()));
    }
}

void RelayLines::close(int line) {
    lineAt(line).close();
}

void RelayLines::setTarget(int line, const QString& host, std::uint16_t port) {
    lineAt(line).setTarget(host.toStdString(), port);
}

relay::Target RelayLines::target(int line) const {
    return lineAt(line).target();
}

bool RelayLines::isOpen(int line) const {
    return lineAt(line).isOpen();
}

std::uint16_t RelayLines::localPort(int line) const {
    return lineAt(line).localPort();
}

}  // namespace core
