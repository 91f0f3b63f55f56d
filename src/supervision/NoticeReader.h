#pragma once

#include <QString>

#include "supervision/NoServerWatch.h"
#include "supervision/RunEnd.h"

namespace core {
class JsonMembers;
class RuntimeState;
}  // namespace core

namespace supervision {

// Turns the notice lines that the clients print into the log, the instance statuses and the
// KickStart watch flags of the run-time state.
//
// A client announces its status through JSON notices, one per line: after every fifth
// connection attempt ("ConnectingServer") the instance counts as "Connecting" (and is watched
// by the kickstart watcher), as it does at once when the client reports that no tunnel is
// left ("Tunnels" with count 0); an "ActiveTunnel" notice, or a "Tunnels" count of 1 or more,
// makes it "Connected". The count is what a client with its diagnostic notices off still
// prints: it names no server and reports no attempt, but says when a tunnel comes and goes.
// Every notice that names a server is logged. The server's region and protocol
// ("ConnectingServer", "ConnectedServer") and the tunnel's rate limits ("TrafficRateLimits")
// go into the instance's information; a lost tunnel clears it. The regions a client lists as
// available ("AvailableEgressRegions") are reported through the run-time state, and its count
// of servers to try ("CandidateServers") goes to the no-server watch. The message of an "Error"
// notice is kept in the run-time state, so that the launcher can say why a client stopped
// right after its start. A line that is not a
// notice (plain text, a crash trace, a member of the wrong type) ends its own handling
// quietly, keeping what was done before the failing read: a client in trouble must not
// bury the user in message boxes.
class NoticeReader {
  public:
    // `noServerRun`: told of each run whose client found no server in its region.
    explicit NoticeReader(core::RuntimeState& state, NoServerWatch::RunFailed noServerRun = {});

    // Whether each instance's client found servers in its region.
    NoServerWatch& noServerWatch() { return m_noServer; }

    // One line of instance 1..4, in output order, on the window thread. Only whole lines
    // (output type 0) are read: the beginning of a line comes again whole, and reading both
    // would count one notice twice.
    void handleLine(int instance, const QString& text, int outputType);

    void DosCommand1NewLine(const QString& text, int outputType) {
        handleLine(1, text, outputType);
    }
    void DosCommand2NewLine(const QString& text, int outputType) {
        handleLine(2, text, outputType);
    }
    void DosCommand3NewLine(const QString& text, int outputType) {
        handleLine(3, text, outputType);
    }
    void DosCommand4NewLine(const QString& text, int outputType) {
        handleLine(4, text, outputType);
    }

    // The client of instance 1..4 ended by itself (its runner has delivered all of its lines).
    // While running, the instance has lost its tunnel as surely as one that falls back: it
    // reads "Connecting" with its KickStart button shown, so that its line moves and the
    // kickstart watcher restarts it, and the log says how it ended. Idle, nothing changes.
    void clientEnded(int instance, const RunEnd& end);

    // Connection attempts after which an instance without a tunnel counts as connecting again.
    static constexpr int kAddressNoticesPerConnecting = 5;
    // The notice of a connection attempt, the one address notice that counts.
    static constexpr QLatin1String kConnectionAttempt{"ConnectingServer"};

  private:
    void readNotice(int instance, const QString& text);
    void countConnectionAttempt(int instance);
    void setConnected(int instance);
    // The instance has no tunnel (`reason`: the log line that says why, if any); its
    // connection attempts count from 0 again.
    void setConnecting(int instance, const QString& reason = {});
    // The client reports its tunnel lost or has ended: what it said of them is void.
    void setTunnelLost(int instance, const QString& reason = {});
    void readTunnelCount(int instance, const core::JsonMembers& notice);
    void readServer(int instance, const core::JsonMembers& notice);
    void readRateLimits(int instance, const core::JsonMembers& notice);
    void readCandidates(int instance, const core::JsonMembers& notice);

    core::RuntimeState& m_state;
    NoServerWatch m_noServer;
};

}  // namespace supervision
