/*
 * Gives tests blocking, all-or-stop reads and writes on top of the plain socket calls. The
 * constructor settles the outcome of connecting, and a failed one leaves the invalid handle, on
 * which later sends and receives simply fail. The reads gather 64 KiB chunks until their own
 * stopping condition holds.
 */
#include "BlockingSocket.h"

BlockingSocket::BlockingSocket(quint16 port, int timeoutMs) : socket_(plain::openTcp()) {
    if (socket_ == plain::kInvalid) {
        return;
    }
    // Set before connecting, so no later call on this socket can block without a limit.
    plain::setTimeouts(socket_, timeoutMs);
    if (!plain::connectLoopback(socket_, port)) {
        plain::close(socket_);
        socket_ = plain::kInvalid;
    }
}

BlockingSocket::~BlockingSocket() {
    plain::close(socket_);
}

bool BlockingSocket::sendAll(const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const qint64 count = plain::send(socket_, bytes.constData() + sent, bytes.size() - sent);
        if (count <= 0) {
            return false;
        }
        sent += count;
    }
    return true;
}

void BlockingSocket::shutdownWrite() {
    plain::shutdownSending(socket_);
}

QByteArray BlockingSocket::readUntil(const QByteArray& marker) {
    QByteArray received;
    char chunk[64 * 1024];
    while (!received.contains(marker)) {
        const qint64 count = plain::receive(socket_, chunk, sizeof chunk);
        if (count <= 0) {
            break;
        }
        received.append(chunk, count);
    }
    return received;
}

QByteArray BlockingSocket::readToEnd(bool* ended) {
    QByteArray received;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 count = plain::receive(socket_, chunk, sizeof chunk);
        if (count > 0) {
            received.append(chunk, count);
            continue;
        }
        // The reset question reads the error of the last socket call, so nothing may come between
        // the receive and this test.
        if (ended != nullptr) {
            *ended = count == 0 || plain::lastFailureWasReset();
        }
        return received;
    }
}
