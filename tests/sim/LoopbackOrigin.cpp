#include "LoopbackOrigin.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackOrigin::LoopbackOrigin(Mode mode) : mode_(mode) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

LoopbackOrigin::~LoopbackOrigin() {
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

QByteArray LoopbackOrigin::lastRequestHead() const {
    std::lock_guard lock(mutex_);
    return lastHead_;
}

void LoopbackOrigin::run() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0) {
            continue;
        }
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            continue;
        }
        ++accepted_;
        timeval limit{10, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        serve(client);
        ::close(client);
    }
}

void LoopbackOrigin::serve(int client) {
    QByteArray received;
    char chunk[64 * 1024];
    for (;;) {
        if (mode_ == Mode::HttpAnswer && received.contains("\r\n\r\n")) {
            break;
        }
        const ssize_t count = ::recv(client, chunk, sizeof chunk, 0);
        if (count <= 0) {
            break;
        }
        received.append(chunk, count);
    }
    QByteArray answer = received;
    if (mode_ == Mode::HttpAnswer) {
        {
            std::lock_guard lock(mutex_);
            lastHead_ = received.left(received.indexOf("\r\n\r\n") + 4);
        }
        answer = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + answerBody();
    }
    qsizetype sent = 0;
    while (sent < answer.size()) {
        const ssize_t count = ::send(client, answer.constData() + sent,
                                     static_cast<size_t>(answer.size() - sent), MSG_NOSIGNAL);
        if (count <= 0) {
            return;
        }
        sent += count;
    }
}
