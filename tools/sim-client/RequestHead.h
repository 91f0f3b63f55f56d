#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace sim {

// The head of one request sent to the HTTP proxy: "CONNECT host:port" or a request for an
// absolute http:// URI.
struct RequestHead {
    QByteArray method;
    QByteArray version;
    QString host;  // without brackets for IPv6 literals
    quint16 port = 0;
    QByteArray originTarget;  // path and query for a forwarded request; empty for CONNECT
    QList<QPair<QByteArray, QByteArray>> headers;

    bool isConnect() const { return method == "CONNECT"; }

    // The length of the head in buffer, blank line included, or -1 while it is incomplete.
    static qsizetype headLength(const QByteArray& buffer);

    // Parses a complete head. On failure returns nothing and sets error to a message for the
    // answer's body.
    static std::optional<RequestHead> parse(const QByteArray& head, QString& error);

    // The head to send to the origin server: origin-form request line, the proxy's own headers
    // removed, and "Connection: close", since one connection carries one request.
    QByteArray forwardedHead() const;
};

}  // namespace sim
