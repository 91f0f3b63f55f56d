/*
 * Reads one request head from an accepted client socket, then either answers it here or connects
 * to a loopback upstream and hands both sockets to a ByteRelay. The forwarding path runs through
 * readHead, handle, connectUpstream and upstreamReady, with checkUpstream in between when the
 * connection takes time. Answers and refusals go through sendAndClose and drain to finish. This
 * object closes the sockets until relay_ exists; from then on the relay does. Both paths end in
 * deleteLater.
 */
#include "ProxyConnection.h"

#include "ByteRelay.h"

#include <QHostAddress>
#include <QSocketNotifier>

namespace sim {

namespace {

// Checked only while the head is incomplete and after a chunk of up to 16 KiB was added, so
// received_ can reach 80 KiB at most.
constexpr qsizetype kMaxHead = 64 * 1024;

QByteArray plainAnswer(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

ProxyConnection::ProxyConnection(net::Socket clientSocket, QByteArray instanceText,
                                 Answering answering, RelayedBytes* relayed, TunnelLimits limits,
                                 QObject* parent)
    : QObject(parent),
      client_(clientSocket),
      instanceText_(std::move(instanceText)),
      answering_(answering),
      relayed_(relayed),
      limits_(limits) {
    clientReadable_ = new QSocketNotifier(client_, QSocketNotifier::Read, this);
    connect(clientReadable_, &QSocketNotifier::activated, this, &ProxyConnection::readHead);
    drainLimit_.setSingleShot(true);
    // Bounds the wait for a client that never closes its side; sendAndClose starts it.
    drainLimit_.setInterval(2000);
    connect(&drainLimit_, &QTimer::timeout, this, &ProxyConnection::finish);
}

ProxyConnection::~ProxyConnection() {
    // With a relay both descriptors are its own. Closing them here too could hit a number the
    // system has since given to another connection.
    if (relay_ == nullptr) {
        net::close(client_);
        net::close(upstream_);
    }
}

namespace {

// "localhost" and the names under it, which name this machine (RFC 6761).
bool isLocalhostName(const QString& host) {
    // The suffix alone has 10 characters, so ".localhost" is refused and "a.localhost" with 11 is
    // accepted.
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           (host.size() > 10 && host.endsWith(QLatin1String(".localhost"), Qt::CaseInsensitive));
}

}  // namespace

bool ProxyConnection::isLoopbackHost(const QString& host) {
    if (isLocalhostName(host)) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void ProxyConnection::readHead() {
    char chunk[16 * 1024];
    const net::Transfer got = net::receive(client_, chunk, sizeof chunk);
    if (got.outcome == net::Transfer::Outcome::WouldBlock) {
        return;
    }
    // The client closed or failed before its head was complete, so there is nobody to answer.
    if (got.outcome != net::Transfer::Outcome::Moved) {
        finish();
        return;
    }
    if (answering_ == Answering::Silent) {
        return;  // read and dropped: the connection stays open until the client gives up
    }
    received_.append(chunk, got.bytes);
    // A negative length means the end of the head has not arrived yet; the bytes stay in received_
    // for the next call.
    const qsizetype length = RequestHead::headLength(received_);
    if (length < 0) {
        if (received_.size() > kMaxHead) {
            respondAndClose("431 Request Header Fields Too Large", "request head too large\n");
        }
        return;
    }
    // From here on further client bytes wait in the socket, until the relay reads them or
    // sendAndClose turns the notifier on again to drain them.
    clientReadable_->setEnabled(false);
    if (answering_ == Answering::BadGateway) {
        respondAndClose("502 Bad Gateway", "the tunnel carries no traffic\n");
        return;
    }
    QString error;
    const std::optional<RequestHead> request = RequestHead::parse(received_.left(length), error);
    if (!request) {
        respondAndClose("400 Bad Request", error.toUtf8() + '\n');
        return;
    }
    // What came in behind the head goes along: with 200 bytes received and a head of 120, the last
    // 80 are passed on.
    handle(*request, received_.mid(length));
}

void ProxyConnection::handle(const RequestHead& request, QByteArray rest) {
    // Every name ending in the instance host ("site3-orvane-instance.test") is answered as it
    // is, so that a test has as many websites of their own as it needs.
    if (request.host.endsWith(QLatin1String(kInstanceHost), Qt::CaseInsensitive)) {
        const qsizetype query = request.originTarget.indexOf('?');
        // The query is cut off before comparing, so the check path matches with or without one.
        const QByteArray path =
            query < 0 ? request.originTarget : request.originTarget.first(query);
        if (!request.isConnect() && path == kCheckPath) {
            sendAndClose(
                "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        // A CONNECT to the instance host ends here as well: it gets the text, not a tunnel.
        respondAndClose("200 OK", instanceText_);
        return;
    }
    if (!isLoopbackHost(request.host)) {
        // It reaches loopback hosts only: any other is a website it cannot reach.
        closeWithoutAnswer();
        return;
    }
    connectUpstream(request, std::move(rest));
}

void ProxyConnection::connectUpstream(const RequestHead& request, QByteArray rest) {
    // Names under localhost do not parse as addresses, so they are mapped by hand; any other host
    // has passed isLoopbackHost and is numeric.
    const QHostAddress address = isLocalhostName(request.host)
                                     ? QHostAddress(QHostAddress::LocalHost)
                                     : QHostAddress(request.host);
    if (request.isConnect()) {
        // Only stored here and sent once the upstream stands, so a failed connect never follows a
        // 200.
        answerOnConnect_ = "HTTP/1.1 200 OK\r\n\r\n";
        pendingToUpstream_ = std::move(rest);
    } else {
        // The upstream answers a plain request itself, so answerOnConnect_ stays empty and the
        // rewritten head leads what the relay writes first.
        pendingToUpstream_ = request.forwardedHead() + rest;
    }
    bool connected = false;
    // A returned value is an error text. The socket may be open even then; sendAndClose closes it.
    if (net::startConnect(address, request.port, upstream_, connected)) {
        closeWithoutAnswer();
        return;
    }
    if (connected) {
        upstreamReady();
        return;
    }
    upstreamWritable_ = new QSocketNotifier(upstream_, QSocketNotifier::Write, this);
    connect(upstreamWritable_, &QSocketNotifier::activated, this, &ProxyConnection::checkUpstream);
    connectCheck_.setInterval(20);
    connect(&connectCheck_, &QTimer::timeout, this, &ProxyConnection::checkUpstream);
    connectCheck_.start();
}

// Called by both the write notifier and the timer. Whichever first sees a result stops the other,
// so the outcome is handled once.
void ProxyConnection::checkUpstream() {
    QByteArray error;
    const net::ConnectState state = net::connectState(upstream_, error);
    if (state == net::ConnectState::Pending) {
        return;
    }
    connectCheck_.stop();
    upstreamWritable_->setEnabled(false);
    // This may be running inside the notifier's own signal, so its deletion waits for the event
    // loop.
    upstreamWritable_->deleteLater();
    upstreamWritable_ = nullptr;
    if (state == net::ConnectState::Failed) {
        closeWithoutAnswer();
        return;
    }
    upstreamReady();
}

void ProxyConnection::upstreamReady() {
    if (!answerOnConnect_.isEmpty()) {
        // The first bytes on a fresh socket: the send buffer always takes them whole.
        net::send(client_, answerOnConnect_.constData(), answerOnConnect_.size());
    }
    delete clientReadable_;
    clientReadable_ = nullptr;
    relay_ = new ByteRelay(client_, upstream_, std::move(pendingToUpstream_), this);
    // Bytes written upstream count as sent and bytes written to the client as received, straight
    // into totals shared with other connections.
    relay_->countInto(&relayed_->sent, &relayed_->received);
    relay_->limitBy(limits_.upstream, limits_.downstream);
    // The relay is a child of this object and emits finished from its own code, so deleting both
    // must wait until that code has returned.
    connect(relay_, &ByteRelay::finished, this, &QObject::deleteLater);
    relay_->start();
}

void ProxyConnection::respondAndClose(const QByteArray& status, const QByteArray& body) {
    sendAndClose(plainAnswer(status, body));
}

void ProxyConnection::closeWithoutAnswer() {
    sendAndClose({});
}

// Ends the exchange with the client; an empty answer sends nothing but the end of stream. It needs
// clientReadable_, so it can serve only until upstreamReady deletes that notifier.
void ProxyConnection::sendAndClose(const QByteArray& answer) {
    if (!answer.isEmpty()) {
        net::send(client_, answer.constData(), answer.size());
    }
    net::shutdownSending(client_);
    net::close(upstream_);
    // Keeps the destructor from closing the same descriptor a second time.
    upstream_ = net::kNoSocket;
    // Read what the client still sends until it closes: closing a socket with unread data would
    // reset the connection and could destroy the answer before the client has read it.
    clientReadable_->disconnect(this);
    connect(clientReadable_, &QSocketNotifier::activated, this, &ProxyConnection::drain);
    clientReadable_->setEnabled(true);
    drainLimit_.start();
}

// What is read is thrown away. Data or a read that would block just waits for the next activation;
// only an end or a failure finishes before the time limit.
void ProxyConnection::drain() {
    char chunk[16 * 1024];
    const net::Transfer got = net::receive(client_, chunk, sizeof chunk);
    if (got.outcome == net::Transfer::Outcome::EndOfStream ||
        got.outcome == net::Transfer::Outcome::Failed) {
        finish();
    }
}

void ProxyConnection::finish() {
    if (clientReadable_ != nullptr) {
        // A socket at its end of stream stays readable and would keep activating the notifier
        // until the deletion happens.
        clientReadable_->setEnabled(false);
    }
    deleteLater();
}

}  // namespace sim
