#pragma once

#include "ProxyConnection.h"
#include "RateLimiter.h"
#include "SimBehaviour.h"

#include <QByteArray>
#include <QTcpServer>
#include <QTimer>

namespace sim {

// The client's local HTTP proxy port. It listens from start-up; while the pretend tunnel is down
// it accepts each connection and closes it without a word, and while it is up it serves every
// connection as a proxy (ProxyConnection). A tunnel that died silently makes it fail the way
// its DeadTunnelKind says, until the tunnel is down or up again.
class HttpProxyServer : public QTcpServer {
    Q_OBJECT
  public:
    explicit HttpProxyServer(QObject* parent = nullptr);
    ~HttpProxyServer() override;

    // Listens on 127.0.0.1 at port (0: any free port).
    bool listenOnLoopback(quint16 port);

    // The answer body for requests to the reserved instance host.
    void setInstanceText(const QByteArray& text) { instanceText_ = text; }

    // Serving or not. Either ends a silent death: connections kept open by it are closed and a
    // port that stopped listening listens again. Switching serving off closes every connection
    // that is being served.
    void setServing(bool serving);
    bool isServing() const { return state_ == State::Serving; }

    // The tunnel died without a word: closes every connection being served, then treats new
    // connections as kind says.
    void dieSilently(DeadTunnelKind kind);
    bool isDead() const { return state_ == State::Dead; }

    // The tunnel's rate limits in bytes per second (0: none), for the traffic of all its
    // connections together; a change holds for the connections already open too.
    void setRateLimits(qint64 upstreamBytesPerSecond, qint64 downstreamBytesPerSecond);

    // The bytes relayed both ways since the last call.
    RelayedBytes takeRelayedBytes();

  protected:
    void incomingConnection(qintptr socketDescriptor) override;

  private:
    enum class State { Down, Serving, Dead };

    void closeConnections();
    void listenAgain();

    QByteArray instanceText_;
    State state_ = State::Down;
    DeadTunnelKind deadKind_ = DeadTunnelKind::Close;
    quint16 port_ = 0;
    RelayedBytes relayed_;
    RateLimiter upstream_;
    RateLimiter downstream_;
    // Listening again on the same port can fail for a moment on some systems: retried.
    QTimer relisten_;
};

}  // namespace sim
