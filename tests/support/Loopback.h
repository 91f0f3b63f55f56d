// Loopback helpers of the tests that run real clients: a fetch through an HTTP proxy (a line or
// an instance's own port) and ports of their own for four clients.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QHostAddress>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <vector>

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

// The first of four consecutive free loopback ports for one test's clients, so that they meet
// neither the demo on 2001..2004 nor the clients of tests running beside this one.
//
// The bases come from below the systems' ranges of ports given out to outgoing connections and
// to listeners on port 0 (32768 and up on Linux, 49152 and up on Windows): a port from there can
// be taken by any connection of another test between this check and the client's start, and a
// client that cannot listen ends at once. The bases are multiples of 8, so that two bases never
// share a port, and each is held for the rest of the test program by a lock file that every
// test program honours.
inline int freePortBase() {
    constexpr int kLowest = 20000;
    constexpr int kStride = 8;
    constexpr int kBases = (32760 - kLowest) / kStride;
    static std::vector<std::unique_ptr<QLockFile>> held;
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int base = kLowest + kStride * QRandomGenerator::global()->bounded(kBases);
        auto lock = std::make_unique<QLockFile>(
            QDir(QDir::tempPath()).filePath(QStringLiteral("orvane-test-ports-%1.lock").arg(base)));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            continue;
        }
        bool allFree = true;
        for (int n = 1; n <= core::kInstanceCount && allFree; ++n) {
            QTcpServer server;
            allFree = server.listen(QHostAddress::LocalHost, quint16(base + n));
        }
        if (allFree) {
            held.push_back(std::move(lock));
            return base;
        }
    }
    return 0;
}

}  // namespace testsupport
