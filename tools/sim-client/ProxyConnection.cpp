#include "ProxyConnection.h"

#include "ByteRelay.h"

#include <QHostAddress>
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace sim {

namespace {

constexpr qsizetype kMaxHead = 64 * 1024;

QByteArray plainAnswer(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

ProxyConnection::ProxyConnection(int clientSocket, QByteArray instanceText, QObject* parent)
    : QObject(parent), client_(clientSocket), instanceText_(std::move(instanceText)) {
    clientReadable_ = new QSocketNotifier(client_, QSocketNotifier::Read, this);
    connect(clientReadable_, &QSocketNotifier::activated, this, &ProxyConnection::readHead);
    drainLimit_.setSingleShot(true);
    drainLimit_.setInterval(2000);
    connect(&drainLimit_, &QTimer::timeout, this, &ProxyConnection::finish);
}

ProxyConnection::~ProxyConnection() {
    if (relay_ == nullptr) {
        if (client_ >= 0) {
            ::close(client_);
        }
        if (upstream_ >= 0) {
            ::close(upstream_);
        }
    }
}

bool ProxyConnection::isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void ProxyConnection::readHead() {
    char chunk[16 * 1024];
    const ssize_t count = ::recv(client_, chunk, sizeof chunk, 0);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;
    }
    if (count <= 0) {
        finish();
        return;
    }
    received_.append(chunk, count);
    const qsizetype length = RequestHead::headLength(received_);
    if (length < 0) {
        if (received_.size() > kMaxHead) {
            respondAndClose("431 Request Header Fields Too Large", "request head too large\n");
        }
        return;
    }
    clientReadable_->setEnabled(false);
    QString error;
    const std::optional<RequestHead> request = RequestHead::parse(received_.left(length), error);
    if (!request) {
        respondAndClose("400 Bad Request", error.toUtf8() + '\n');
        return;
    }
    handle(*request, received_.mid(length));
}

void ProxyConnection::handle(const RequestHead& request, QByteArray rest) {
    if (request.host.compare(QLatin1String(kInstanceHost), Qt::CaseInsensitive) == 0) {
        respondAndClose("200 OK", instanceText_);
        return;
    }
    if (!isLoopbackHost(request.host)) {
        respondAndClose("403 Forbidden",
                        "the simulated client forwards only to loopback hosts (127.0.0.0/8, ::1, "
                        "localhost); \"" +
                            request.host.toUtf8() + "\" is not one\n");
        return;
    }
    connectUpstream(request, std::move(rest));
}

void ProxyConnection::connectUpstream(const RequestHead& request, QByteArray rest) {
    const QHostAddress address =
        request.host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
            ? QHostAddress(QHostAddress::LocalHost)
            : QHostAddress(request.host);
    target_ = QStringLiteral("%1:%2").arg(request.host).arg(request.port);
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(request.port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&v6->sin6_addr, bytes.c, sizeof bytes.c);
        length = sizeof *v6;
    } else {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(request.port);
        v4->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof *v4;
    }
    upstream_ = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (upstream_ < 0) {
        const int failure = errno;
        respondAndClose("502 Bad Gateway",
                        "cannot open a socket: " + QByteArray(std::strerror(failure)) + '\n');
        return;
    }
    if (request.isConnect()) {
        answerOnConnect_ = "HTTP/1.1 200 OK\r\n\r\n";
        pendingToUpstream_ = std::move(rest);
    } else {
        pendingToUpstream_ = request.forwardedHead() + rest;
    }
    if (::connect(upstream_, reinterpret_cast<sockaddr*>(&storage), length) == 0) {
        upstreamReady();
        return;
    }
    if (const int failure = errno; failure != EINPROGRESS) {
        respondAndClose("502 Bad Gateway", "cannot reach " + target_.toUtf8() + ": " +
                                               QByteArray(std::strerror(failure)) + '\n');
        return;
    }
    upstreamWritable_ = new QSocketNotifier(upstream_, QSocketNotifier::Write, this);
    connect(upstreamWritable_, &QSocketNotifier::activated, this, &ProxyConnection::upstreamReady);
}

void ProxyConnection::upstreamReady() {
    if (upstreamWritable_ != nullptr) {
        upstreamWritable_->setEnabled(false);
        upstreamWritable_->deleteLater();
        upstreamWritable_ = nullptr;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(upstream_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
        error = errno;
    }
    if (error != 0) {
        respondAndClose("502 Bad Gateway", "cannot reach " + target_.toUtf8() + ": " +
                                               QByteArray(std::strerror(error)) + '\n');
        return;
    }
    if (!answerOnConnect_.isEmpty()) {
        // The first bytes on a fresh socket: the send buffer always takes them whole.
        ::send(client_, answerOnConnect_.constData(), static_cast<size_t>(answerOnConnect_.size()),
               MSG_NOSIGNAL);
    }
    delete clientReadable_;
    clientReadable_ = nullptr;
    relay_ = new ByteRelay(client_, upstream_, std::move(pendingToUpstream_), this);
    connect(relay_, &ByteRelay::finished, this, &QObject::deleteLater);
    relay_->start();
}

void ProxyConnection::respondAndClose(const QByteArray& status, const QByteArray& body) {
    const QByteArray answer = plainAnswer(status, body);
    ::send(client_, answer.constData(), static_cast<size_t>(answer.size()), MSG_NOSIGNAL);
    ::shutdown(client_, SHUT_WR);
    if (upstream_ >= 0) {
        ::close(upstream_);
        upstream_ = -1;
    }
    // Read what the client still sends until it closes: closing a socket with unread data would
    // reset the connection and could destroy the answer before the client has read it.
    clientReadable_->disconnect(this);
    connect(clientReadable_, &QSocketNotifier::activated, this, &ProxyConnection::drain);
    clientReadable_->setEnabled(true);
    drainLimit_.start();
}

void ProxyConnection::drain() {
    char chunk[16 * 1024];
    const ssize_t count = ::recv(client_, chunk, sizeof chunk, 0);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        finish();
    }
}

void ProxyConnection::finish() {
    if (clientReadable_ != nullptr) {
        clientReadable_->setEnabled(false);
    }
    deleteLater();
}

}  // namespace sim
