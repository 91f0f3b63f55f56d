/*
 * Accepts connections on one loopback port and gives each to a ProxyConnection, or closes it at
 * once, as the current state demands. The byte totals and both rate limiters live here and are
 * lent to the connections by pointer, so the connections must be deleted before them.
 * listenOnLoopback has to succeed first, because the port it records is the one that is reopened
 * after a refusing death.
 */
#include "HttpProxyServer.h"

#include "NativeSocket.h"

#include <utility>

namespace sim {

HttpProxyServer::HttpProxyServer(QObject* parent) : QTcpServer(parent) {
    relisten_.setInterval(50);
    connect(&relisten_, &QTimer::timeout, this, &HttpProxyServer::listenAgain);
}

HttpProxyServer::~HttpProxyServer() {
    // Before the limiters they draw from go.
    closeConnections();
}

void HttpProxyServer::setRateLimits(qint64 upstreamBytesPerSecond,
                                    qint64 downstreamBytesPerSecond) {
    upstream_.setRate(upstreamBytesPerSecond);
    downstream_.setRate(downstreamBytesPerSecond);
}

bool HttpProxyServer::listenOnLoopback(quint16 port) {
    if (!listen(QHostAddress(QHostAddress::LocalHost), port)) {
        return false;
    }
    // With port 0 the system chooses, say 50123; keeping that number makes a later reopening use
    // 50123 again instead of another free port.
    port_ = serverPort();
    return true;
}

void HttpProxyServer::setServing(bool serving) {
    // Read before state_ is overwritten. Going from Down to Serving leaves connections alone,
    // while going from Dead to Serving closes those the dead state held open.
    const bool wasDead = state_ == State::Dead;
    state_ = serving ? State::Serving : State::Down;
    if (!serving || wasDead) {
        closeConnections();
    }
    listenAgain();
}

void HttpProxyServer::dieSilently(DeadTunnelKind kind) {
    state_ = State::Dead;
    deadKind_ = kind;
    // The port stops listening before the served connections end, so that whoever sees their
    // end already finds connects refused.
    if (kind == DeadTunnelKind::Refuse) {
        // A retry still pending from an earlier reopening would otherwise bring the port back.
        relisten_.stop();
        close();
    }
    closeConnections();
}

RelayedBytes HttpProxyServer::takeRelayedBytes() {
    // Hands out the totals and starts fresh ones in the same object, which open relays keep adding
    // to.
    return std::exchange(relayed_, RelayedBytes{});
}

void HttpProxyServer::closeConnections() {
    qDeleteAll(findChildren<ProxyConnection*>(Qt::FindDirectChildrenOnly));
}

void HttpProxyServer::listenAgain() {
    // A port_ of 0 means that no port was ever opened, so setServing before listenOnLoopback opens
    // none.
    if (isListening() || port_ == 0) {
        relisten_.stop();
        return;
    }
    if (listen(QHostAddress(QHostAddress::LocalHost), port_)) {
        relisten_.stop();
    } else if (!relisten_.isActive()) {
        relisten_.start();
    }
}

void HttpProxyServer::incomingConnection(qintptr socketDescriptor) {
    ProxyConnection::Answering answering = ProxyConnection::Answering::Serve;
    if (state_ == State::Dead && deadKind_ == DeadTunnelKind::BadGateway) {
        answering = ProxyConnection::Answering::BadGateway;
    } else if (state_ == State::Dead && deadKind_ == DeadTunnelKind::Silent) {
        answering = ProxyConnection::Answering::Silent;
    } else if (state_ != State::Serving) {
        // Reached when Down, and when Dead with a kind not matched above. The descriptor was never
        // wrapped in a Qt socket, so it must be closed here.
        net::close(socketDescriptor);
        return;
    }
    net::adopt(socketDescriptor);
    // The server as parent is what lets closeConnections find the connection.
    new ProxyConnection(socketDescriptor, instanceText_, answering, &relayed_,
                        TunnelLimits{&upstream_, &downstream_}, this);
}

}  // namespace sim
