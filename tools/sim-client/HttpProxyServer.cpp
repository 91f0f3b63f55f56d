#include "HttpProxyServer.h"

#include "ProxyConnection.h"

#include <fcntl.h>
#include <unistd.h>

namespace sim {

HttpProxyServer::HttpProxyServer(QObject* parent) : QTcpServer(parent) {}

bool HttpProxyServer::listenOnLoopback(quint16 port) {
    return listen(QHostAddress(QHostAddress::LocalHost), port);
}

void HttpProxyServer::setServing(bool serving) {
    serving_ = serving;
    if (!serving) {
        qDeleteAll(findChildren<ProxyConnection*>(Qt::FindDirectChildrenOnly));
    }
}

void HttpProxyServer::incomingConnection(qintptr socketDescriptor) {
    const int socket = static_cast<int>(socketDescriptor);
    if (!serving_) {
        ::close(socket);
        return;
    }
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    ::fcntl(socket, F_SETFD, FD_CLOEXEC);
    new ProxyConnection(socket, instanceText_, this);
}

}  // namespace sim
