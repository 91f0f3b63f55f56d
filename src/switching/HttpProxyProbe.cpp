#include "switching/HttpProxyProbe.h"

#include <QCoreApplication>

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <optional>

namespace switching {

namespace {

// A status line longer than this is not waited for further: its code is at the start.
constexpr qsizetype kStatusLineLimit = 64;

}  // namespace

QString describeFailure(ProxyProbe::Outcome outcome) {
    switch (outcome) {
        case ProxyProbe::Outcome::TimedOut:
            return QCoreApplication::translate("switching",
                                               "the check through its proxy timed out");
        case ProxyProbe::Outcome::Refused:
            return QCoreApplication::translate("switching",
                                               "the check through its proxy was refused");
        case ProxyProbe::Outcome::ClosedUnanswered:
            return QCoreApplication::translate(
                "switching", "the check through its proxy was closed without an answer");
        case ProxyProbe::Outcome::GatewayError:
            return QCoreApplication::translate("switching",
                                               "the check through its proxy got a gateway error");
        case ProxyProbe::Outcome::Passed:
            break;
    }
    return QCoreApplication::translate("switching", "the check through its proxy passed");
}

namespace {

// Deleted later, not at once: an address's request ends inside the socket's own signals.
struct SocketDeleter {
    void operator()(QTcpSocket* socket) const {
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    }
};

}  // namespace

struct HttpProxyProbe::Check {
    std::unique_ptr<QTcpSocket, SocketDeleter> socket;
    QTimer timer;
    std::uint16_t port = 0;
    QList<QByteArray> requests;  // one an address, in the order they are asked for
    qsizetype next = 0;          // the request to send on the next connection
    QByteArray answer;
    Done done;
};

HttpProxyProbe::HttpProxyProbe(QObject* parent) : QObject(parent) {}

HttpProxyProbe::~HttpProxyProbe() = default;

QByteArray HttpProxyProbe::requestFor(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))) {
        return {};
    }
    const QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    const int port = url.port(scheme == QStringLiteral("https") ? 443 : 80);
    const QByteArray hostAndPort = host + ':' + QByteArray::number(port);
    if (scheme == QStringLiteral("https")) {
        return "CONNECT " + hostAndPort + " HTTP/1.1\r\nHost: " + hostAndPort + "\r\n\r\n";
    }
    QUrl target = url;
    target.setFragment(QString());
    const QByteArray hostHeader = url.port() == -1 ? host : hostAndPort;
    return "GET " + target.toEncoded() + " HTTP/1.1\r\nHost: " + hostHeader +
           "\r\nUser-Agent: Orvane\r\nAccept: */*\r\nConnection: close\r\n\r\n";
}

bool HttpProxyProbe::canCheck(const QString& url) const {
    return !requestFor(QUrl(url)).isEmpty();
}

std::optional<ProxyProbe::Outcome> HttpProxyProbe::outcomeOf(const QByteArray& answerStart) {
    const qsizetype lineEnd = answerStart.indexOf('\n');
    if (lineEnd < 0 && answerStart.size() < kStatusLineLimit) {
        return std::nullopt;
    }
    const QByteArray line = answerStart.left(lineEnd < 0 ? kStatusLineLimit : lineEnd).trimmed();
    // "HTTP/1.1 204 No Content": any status but a gateway error shows the tunnel reached the
    // address (or the address answered for itself).
    const QList<QByteArray> parts = line.split(' ');
    bool isNumber = false;
    const int code = parts.size() >= 2 ? parts[1].toInt(&isNumber) : 0;
    if (!line.startsWith("HTTP/") || !isNumber || code < 100 || code > 999) {
        // Something answered, but not as an HTTP proxy: the tunnel cannot be trusted.
        return Outcome::ClosedUnanswered;
    }
    if (code == 502 || code == 503 || code == 504) {
        return Outcome::GatewayError;
    }
    return Outcome::Passed;
}

void HttpProxyProbe::start(int instance, std::uint16_t port, const QStringList& urls,
                           std::chrono::milliseconds timeout, Done done) {
    Q_ASSERT(instance >= 1 && instance <= core::kInstanceCount);
    cancel(instance);
    auto& slot = m_checks[static_cast<std::size_t>(instance - 1)];
    slot = std::make_unique<Check>();
    Check& check = *slot;
    check.done = std::move(done);
    check.port = port;
    for (const QString& url : urls) {
        if (QByteArray request = requestFor(QUrl(url)); !request.isEmpty()) {
            check.requests << std::move(request);
        }
    }

    check.timer.setSingleShot(true);
    // A coarse timer may end a 5 s wait a quarter of a second late: the wait is the check's
    // promise of when a dead tunnel is found.
    check.timer.setTimerType(Qt::PreciseTimer);
    connect(&check.timer, &QTimer::timeout, this,
            [this, instance] { finish(instance, Outcome::TimedOut); });
    check.timer.start(timeout);
    // No address to check: nothing can answer, as for a tunnel that never does.
    if (!check.requests.isEmpty()) {
        askNext(instance);
    }
}

void HttpProxyProbe::askNext(int instance) {
    Check& check = *m_checks[static_cast<std::size_t>(instance - 1)];
    check.answer.clear();
    check.socket.reset(new QTcpSocket);
    QTcpSocket& socket = *check.socket;
    const QByteArray request = check.requests.at(check.next++);
    connect(&socket, &QTcpSocket::connected, this, [&socket, request] { socket.write(request); });
    connect(&socket, &QTcpSocket::readyRead, this, [this, instance, &socket, &check] {
        check.answer += socket.read(kStatusLineLimit - check.answer.size() + 1);
        if (const auto outcome = outcomeOf(check.answer)) {
            addressEnded(instance, *outcome);
        }
    });
    connect(&socket, &QTcpSocket::errorOccurred, this,
            [this, instance, &socket, &check](QAbstractSocket::SocketError error) {
                if (error == QAbstractSocket::RemoteHostClosedError ||
                    socket.state() == QAbstractSocket::ConnectedState || !check.answer.isEmpty()) {
                    addressEnded(instance, Outcome::ClosedUnanswered);
                } else {
                    addressEnded(instance, Outcome::Refused);
                }
            });
    connect(&socket, &QTcpSocket::disconnected, this,
            [this, instance] { addressEnded(instance, Outcome::ClosedUnanswered); });
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), check.port);
}

void HttpProxyProbe::addressEnded(int instance, Outcome outcome) {
    const Check* check = m_checks[static_cast<std::size_t>(instance - 1)].get();
    if (!check) {
        return;
    }
    // A refused connection is the proxy's, whatever the address: no other can pass.
    if (outcome != Outcome::Passed && outcome != Outcome::Refused &&
        check->next < check->requests.size()) {
        askNext(instance);
        return;
    }
    finish(instance, outcome);
}

void HttpProxyProbe::cancel(int instance) {
    m_checks[static_cast<std::size_t>(instance - 1)].reset();
}

void HttpProxyProbe::finish(int instance, Outcome outcome) {
    auto& slot = m_checks[static_cast<std::size_t>(instance - 1)];
    if (!slot) {
        return;
    }
    // The check is gone before its caller hears of it, so the caller may start the next one.
    const std::unique_ptr<Check> check = std::move(slot);
    check->timer.stop();
    if (check->done) {
        check->done(outcome);
    }
}

}  // namespace switching
