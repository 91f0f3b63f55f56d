#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/DeviceFigures.h"
#include "core/InstanceStatus.h"
#include "core/LineUse.h"
#include "core/Outcome.h"
#include "relay/ClientRegistry.h"
#include "relay/InstanceChooser.h"
#include "relay/IoPool.h"
#include "relay/Line.h"
#include "relay/LineCredentials.h"
#include "relay/LineError.h"
#include "relay/ProxyHealth.h"

namespace core {

class InstallationLayout;
class RuntimeState;
class Traffic;

// The two relay lines (1997 and 1998), counting into the traffic counters: each connection's
// bytes into its line's counters, the total and the counters of the instance that carries it.
// They alone move a line between closed, waiting and serving, so the relay targets and the
// line's state in the run-time state always agree. Errors of the relay come back as failed
// outcomes with the relay's text, for the error report.
class RelayLines {
  public:
    RelayLines(RuntimeState& state, Traffic& traffic, const InstallationLayout& layout,
               relay::ListenScope scope = relay::ListenScope::Loopback);
    ~RelayLines();

    // Starts listening; the line then waits for an instance. Fails, with openFailureText's
    // message, when the port cannot be had.
    Outcome open(int line);
    // What the user reads when a line cannot be opened, in the user's language; a refusal
    // other than a port in use keeps the system's own description.
    static QString openFailureText(const relay::LineError& error);
    // Stops listening and ends the line's connections.
    void close(int line);
    // Points the line at instance `instance`'s proxy; new connections go there.
    void serve(int line, int instance);
    // The line waits for another instance; its target and open connections stay as they are.
    void release(int line);
    // The line serves every instance of `instances` at once, its new connections spread as
    // `use` says (`One`: the lowest-numbered of them alone, as `serve`); a website stays on
    // its instance for `siteMemory` after its last connection (the `sitememory` setting,
    // passed at each call: a changed value applies from the next connection on). An
    // instance dropped from the list is lost to the line: its websites are given anew at
    // their next connection, while connections open on it keep it. An empty list makes the
    // line wait, relaying meanwhile as it did. The same list and use again changes nothing.
    void serveAll(int line, std::vector<int> instances, LineUse use,
                  std::chrono::minutes siteMemory = std::chrono::minutes(30));
    // Open connections through the lines to instance `instance`, over both lines.
    std::size_t openConnections(int instance) const;

    relay::Target target(int line) const;
    // What the lines' connections saw of instance `instance`'s proxy, over every line that
    // served it since the program started.
    const relay::ProxyHealth& proxyHealth(int instance) const;
    relay::ProxyHealth& proxyHealth(int instance) {
        return const_cast<relay::ProxyHealth&>(std::as_const(*this).proxyHealth(instance));
    }
    // The port of instance `instance`'s proxy.
    std::uint16_t proxyPort(int instance) const;
    bool isOpen(int line) const;
    std::uint16_t localPort(int line) const;
    std::string localAddress(int line) const;

    // Where the lines listen from their next opening on: loopback only, or every IPv4
    // interface when they are shared on the local network. Shared, they admit only the local
    // network, whose subnets are read from this machine's interfaces here.
    void setListenScope(relay::ListenScope scope);

    // Who used the lines since Start (the first open after both were closed), in the order
    // they first came; each new one but this computer is told in the O-Log and by the run-time
    // state's newDevice.
    std::vector<DeviceFigures> devices() const;
    // Closes `address`'s connections on both lines and refuses it until Stop, or until
    // unblocked; an address that has not connected yet is refused when it comes.
    void block(const QString& address);
    void unblock(const QString& address);
    // The local date now: on a new day every device's bytes count from 0 again.
    void noteDate(const QDate& today);
    // What the lines shared on the local network ask of clients that are not this computer,
    // from their next connection on; an empty password asks nothing.
    void setLanCredentials(const QString& user, const QString& password);

    // The IPv4 subnets of this machine's interfaces that are up.
    static std::vector<relay::Subnet> interfaceSubnets();

  private:
    relay::Line& lineAt(int line) const;
    relay::Target targetOf(int instance) const;
    // Logs the clients that line `line` refused, on the window thread.
    void logRefusals(int line);
    // Logs that line `line` could not accept a connection (at most once a minute: the relay
    // keeps to that), on the window thread.
    void logAcceptFailure(int line, const relay::AcceptFailure& failure);
    // Logs and announces a device's first connection, on the window thread.
    void tellNewDevice(int line, const QString& address);
    // Logs the clients that line `line` closed for what they sent, on the window thread.
    void logInputFaults(int line);

    RuntimeState& m_state;
    Traffic& m_traffic;
    const InstallationLayout& m_layout;
    relay::ListenScope m_scope;
    std::vector<relay::Subnet> m_ownSubnets;
    // Where the relay's threads hand refusals to the window thread.
    QObject m_windowThread;
    std::unique_ptr<relay::IoPool> m_pool;
    // Shared by both lines: the open connections per instance and the websites' instances.
    std::shared_ptr<relay::InstanceChooser> m_chooser;
    // Shared by both lines: who uses them and whom the user blocked.
    std::shared_ptr<relay::ClientRegistry> m_clients;
    QDate m_deviceDay;
    // Read by both lines' new connections.
    std::shared_ptr<relay::LineCredentials> m_lanCredentials;
    std::array<std::unique_ptr<relay::Line>, kLineCount> m_lines;
    std::array<std::shared_ptr<relay::ProxyHealth>, kInstanceCount> m_health;
};

}  // namespace core
