// Loopback helpers of the tests that run real clients: a fetch through an HTTP proxy (a line or
// an instance's own port) and ports of their own for four clients.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include "core/InstanceStatus.h"

namespace testsupport {

// The body of a GET of `url` made through the HTTP proxy at 127.0.0.1:`port`; empty when the
// connection was closed without an answer.
inline QByteArray fetchThrough(quint16 port, const QByteArray& url) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000)) {
        return {};
    }
    socket.write("GET " + url + " HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    while (socket.waitForReadyRead(10000)) {
        answer += socket.readAll();
    }
    answer += socket.readAll();
    const qsizetype bodyAt = answer.indexOf("\r\n\r\n");
    return bodyAt < 0 ? QByteArray() : answer.mid(bodyAt + 4);
}

// The first of four consecutive free loopback ports, so that the clients do not meet the
// demo or other tests on 2001..2004.
inline int freePortBase() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            continue;
        }
        const int base = probe.serverPort();
        probe.close();
        if (base > 60000) {
            continue;
        }
        bool allFree = true;
        for (int n = 1; n <= core::kInstanceCount && allFree; ++n) {
            QTcpServer server;
            allFree = server.listen(QHostAddress::LocalHost, quint16(base + n));
        }
        if (allFree) {
            return base;
        }
    }
    return 0;
}

}  // namespace testsupport
