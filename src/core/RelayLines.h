#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/InstanceStatus.h"
#include "relay/IoPool.h"
#include "relay/Line.h"

namespace core {

class RuntimeState;

// The two relay lines (1997 and 1998) counting into the run-time state's counters.
// Errors of the relay come back as OrvaneError so that the error report shows them.
class RelayLines {
  public:
    static constexpr std::array<std::uint16_t, kLineCount> kDefaultPorts{1997, 1998};

    explicit RelayLines(RuntimeState& state,
                        std::array<std::uint16_t, kLineCount> ports = kDefaultPorts,
                        relay::ListenScope scope = relay::ListenScope::Loopback);
    ~RelayLines();

    void open(int line);
    void close(int line);
    void setTarget(int line, const QString& host, std::uint16_t port);
    relay::Target target(int line) const;
    bool isOpen(int line) const;
    std::uint16_t localPort(int line) const;

    void setListenScope(relay::ListenScope scope) { m_scope = scope; }

  private:
    relay::Line& lineAt(int line) const;

    std::array<std::uint16_t, kLineCount> m_ports;
    relay::ListenScope m_scope;
    std::unique_ptr<relay::IoPool> m_pool;
    std::array<std::unique_ptr<relay::Line>, kLineCount> m_lines;
};

}  // namespace core
