#pragma once

#include "ClientConfig.h"
#include "NoticeWriter.h"
#include "ServerCandidates.h"
#include "SimBehaviour.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

namespace sim {

class HttpProxyServer;

// The pretend client's life: start-up notices, connection attempts, the tunnel coming up (the
// proxy then serves, and the periodic notices of a connected tunnel begin), the tunnel dying
// silently, falling back to connecting and reconnecting, and the scripted exit, crash or panic.
// Notices of the script follow each other at the configured pacing.
class TunnelSimulation : public QObject {
    Q_OBJECT
  public:
    TunnelSimulation(NoticeWriter& notices, HttpProxyServer& proxy, SimBehaviour behaviour,
                     ClientConfig config, QObject* parent = nullptr);

    void start();

    // Lets the tunnel fail at once when it is up (a fallback at a moment of the caller's choice).
    void fallBackNow();
    // Lets an up tunnel die silently at once: the proxy stops working, nothing is printed.
    void dieNow();
    // Reads the rate limits of sim.json at simJsonPath again and holds the tunnel to them from
    // now on, printing TrafficRateLimits with the new figures when they changed while a tunnel
    // is up. A file that cannot be read or is not valid keeps the limits as they are and says
    // why in a warning notice. The other keys of the file take effect at the next start only.
    void reloadRateLimits(const QString& simJsonPath);
    // Ends as the real client does when asked to: a tunnel that is up is reported gone
    // (`Tunnels` count 0), then `Exiting`, then the client ends with exit code 0.
    void shutDown();

  signals:
    // The script says the client ends now, with this exit code.
    void exitRequested(int exitCode);

  private:
    enum class Phase { Starting, Connecting, Up, FallenBack };

    void enqueue(std::function<void()> step);
    void runNextStep();

    void startUp();
    void attempt();
    bool attemptSucceeds() const;
    void comeUp(const ServerCandidate& server);
    void printRateLimits(const ServerCandidate& server);
    void tunnelUp(const ServerCandidate& server);
    void fallBack();
    void die();
    void bytesTick();
    void floodTick();

    QJsonObject serverData(const ServerCandidate& server) const;
    QString addressOf(const ServerCandidate& server) const;
    QString warningType() const;

    NoticeWriter& notices_;
    HttpProxyServer& proxy_;
    SimBehaviour behaviour_;
    ClientConfig config_;
    ServerCandidates servers_;

    std::deque<std::function<void()>> steps_;
    QTimer pace_;
    bool insideStep_ = false;

    Phase phase_ = Phase::Starting;
    int attemptsInPhase_ = 0;
    bool reconnectDue_ = false;
    bool everUp_ = false;
    ServerCandidate server_;  // the server of the tunnel, once one came up

    QTimer fallbackTimer_;
    QTimer deadTimer_;
    QTimer bytesTimer_;
    QTimer reconnectTimer_;
    QTimer exitTimer_;
    QTimer crashTimer_;
    QTimer panicTimer_;
    QTimer floodTimer_;
    QElapsedTimer floodClock_;
    qint64 floodWritten_ = 0;
};

}  // namespace sim
