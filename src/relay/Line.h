#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "relay/ClientRegistry.h"
#include "relay/InputFaults.h"
#include "relay/InstanceChooser.h"
#include "relay/IoPool.h"
#include "relay/LineCounters.h"
#include "relay/LineError.h"
#include "relay/LineOptions.h"
#include "relay/ListenScope.h"
#include "relay/LocalNetwork.h"
#include "relay/Target.h"
#include "relay/TargetSet.h"

namespace relay {

class AcceptFailures;
class ConnectionSet;
class InputFaults;
class Listener;
class Refusals;

// A local TCP relay: every client that connects to the line's port is joined, byte for byte,
// to a connection that the line opens to its target at that moment. Each block is counted
// into the line's upload or download counter and into the shared total before it is passed
// on; the counters belong to the caller and must outlive the line.
//
// open, close, setTarget and serveAll are meant for one controlling thread; the connections
// are served on the pool's threads, as many at once as descriptors allow.
//
// Lines that share a `chooser` count their open connections per instance together, and a
// balancing line spreads its new connections by those counts and the chooser's site memory.
//
// Every client is noted by address in `clients`, which lines may share (each tells its
// `number` with a new address); a line given none keeps its own, forgotten at each open.
class Line {
  public:
    Line(IoPool& pool, LineCounters& counters, std::atomic<std::uint64_t>& totalBytes,
         LineOptions options = {}, std::shared_ptr<InstanceChooser> chooser = nullptr,
         std::shared_ptr<ClientRegistry> clients = nullptr, int number = 1);
    ~Line();

    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    // Starts listening on `port` (0: a free port the system picks, see localPort()).
    // Throws LineError, with the text for the user, when the port cannot be had. Opening an
    // open line changes nothing. Shared on every IPv4 interface, the line admits only clients
    // of the local network (see LocalNetwork; `ownSubnets` are those of this machine's
    // interfaces) and closes any other at once.
    void open(std::uint16_t port, ListenScope scope = ListenScope::Loopback,
              const std::vector<Subnet>& ownSubnets = {});
    // Stops listening, ends every connection of the line (both sides) and forgets the
    // listening address, so that the next open starts afresh. Returns when all are gone.
    void close();
    bool isOpen() const { return m_listener != nullptr; }
    // The port listened on while open, 0 while closed.
    std::uint16_t localPort() const;
    // The address the line listens on ("127.0.0.1", "0.0.0.0"); empty while closed.
    std::string localAddress() const;

    // The line's (first) listening socket while open, for tests that read its options.
    std::intptr_t listeningSocket() const;

    // Read once by each connection when its client connects; connections already open keep
    // the target they have. The connections tell `health`, when given, how the target answers.
    void setTarget(std::string host, std::uint16_t port,
                   std::shared_ptr<ProxyHealth> health = nullptr);
    void setTarget(Target target);
    // Spreads the new connections over `targets` (each with its instance), as `spread` says;
    // connections already open keep the target they have.
    void serveAll(std::vector<Target> targets, Spread spread);
    // The one target of a line that does not balance; the first of a balancing line's.
    Target target() const;
    // What new connections are sent to now.
    std::shared_ptr<const TargetSet> targets() const;
    InstanceChooser& chooser() { return *m_chooser; }

    // Connections of the line that are open now (connecting or relaying).
    std::size_t connectionCount() const;

    // Who has used the line (and the lines sharing its registry).
    ClientRegistry& clients() { return *m_clients; }
    // Closes the open connections from `address` and refuses it from now on, until unblocked
    // or until the registry is cleared; on a shared registry the other lines refuse it too
    // (their open connections are closed by their own block).
    void block(const std::string& address);
    void unblock(const std::string& address);

    // The addresses of the clients refused since the last call, each at most once a minute
    // (LineOptions::onRefusal tells when there are some).
    std::vector<std::string> takeRefusals();
    // The clients closed for what they sent since the last call, each address at most once a
    // minute (LineOptions::onInputFault tells when there are some).
    std::vector<InputFaults::Note> takeInputFaults();

  private:
    IoPool& m_pool;
    LineCounters& m_counters;
    std::atomic<std::uint64_t>& m_totalBytes;
    LineOptions m_options;
    mutable std::mutex m_targetMutex;
    std::shared_ptr<const TargetSet> m_targets;
    std::shared_ptr<InstanceChooser> m_chooser;
    std::shared_ptr<ClientRegistry> m_clients;
    bool m_ownClients;
    int m_number;
    std::shared_ptr<ConnectionSet> m_connections;
    std::shared_ptr<Refusals> m_refusals;
    std::shared_ptr<InputFaults> m_inputFaults;
    // Outlives each opening, so that a line reopened meanwhile still tells once a minute.
    std::shared_ptr<AcceptFailures> m_acceptFailures;
    std::shared_ptr<Listener> m_listener;
};

}  // namespace relay
