#include "HttpProxyServer.h"

#include "NativeSocket.h"
#include "ProxyConnection.h"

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
    if (!serving_) {
        net::close(socketDescriptor);
        return;
    }
    net::adopt(socketDescriptor);
    new ProxyConnection(socketDescriptor, instanceText_, this);
}

}  // namespace sim
