#include "BlockingSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

BlockingSocket::BlockingSocket(quint16 port, int timeoutMs) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

BlockingSocket::~BlockingSocket() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool BlockingSocket::sendAll(const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = ::send(fd_, bytes.constData() + sent,
                                     static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (count <= 0) {
            return false;
        }
        sent += count;
    }
    return true;
}

void BlockingSocket::shutdownWrite() {
    ::shutdown(fd_, SHUT_WR);
}

QByteArray BlockingSocket::readUntil(const QByteArray& marker) {
    QByteArray received;
    char chunk[64 * 1024];
    while (!received.contains(marker)) {
        const ssize_t count = ::recv(fd_, chunk, sizeof chunk, 0);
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
        const ssize_t count = ::recv(fd_, chunk, sizeof chunk, 0);
        if (count > 0) {
            received.append(chunk, count);
            continue;
        }
        if (ended != nullptr) {
            *ended = count == 0 || errno == ECONNRESET;
        }
        return received;
    }
}
