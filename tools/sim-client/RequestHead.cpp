/*
 * Turns the raw head of a proxy request into a RequestHead, and that into the head for the origin
 * server. headLength() finds where the head ends in a buffer, and parse() expects a head that is
 * complete. parse() handles CONNECT and absolute URIs apart, but both get host and port from
 * splitAuthority(). forwardedHead() then rebuilds the text from the parsed fields, so it needs the
 * originTarget that parse() fills in for requests other than CONNECT.
 */
#include "RequestHead.h"

namespace sim {

namespace {

// Splits "host:port", "[v6]:port" or "host" (then defaultPort applies).
bool splitAuthority(QByteArray authority, int defaultPort, QString& host, quint16& port) {
    // Drops user information: "user:pw@host:81" becomes "host:81". Otherwise its colon could be
    // taken for the one before the port.
    const qsizetype at = authority.lastIndexOf('@');
    if (at >= 0) {
        authority = authority.mid(at + 1);
    }
    QByteArray portText;
    if (authority.startsWith('[')) {
        const qsizetype close = authority.indexOf(']');
        if (close < 0) {
            return false;
        }
        // For "[::1]:80" close is 4, so the host is "::1" and rest is ":80".
        host = QString::fromLatin1(authority.mid(1, close - 1));
        const QByteArray rest = authority.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(':')) {
                return false;
            }
            portText = rest.mid(1);
        }
    } else {
        const qsizetype colon = authority.lastIndexOf(':');
        host = QString::fromLatin1(colon >= 0 ? authority.left(colon) : authority);
        if (colon >= 0) {
            portText = authority.mid(colon + 1);
        }
    }
    if (host.isEmpty()) {
        return false;
    }
    // "host:" counts as having no port. CONNECT passes -1 as the default and is refused here.
    if (portText.isEmpty()) {
        if (defaultPort < 0) {
            return false;
        }
        port = static_cast<quint16>(defaultPort);
        return true;
    }
    bool ok = false;
    const uint value = portText.toUInt(&ok);
    // The range is checked before narrowing to 16 bits, where 65616 would turn into port 80.
    if (!ok || value == 0 || value > 65535) {
        return false;
    }
    port = static_cast<quint16>(value);
    return true;
}

bool isHopByHop(const QByteArray& name) {
    const QByteArray lower = name.toLower();
    return lower == "connection" || lower == "proxy-connection" || lower == "keep-alive" ||
           lower == "proxy-authorization";
}

}  // namespace

qsizetype RequestHead::headLength(const QByteArray& buffer) {
    // Whichever blank line comes first ends the head, so a "\n\n" inside a body that follows does
    // not move the end.
    const qsizetype crlf = buffer.indexOf("\r\n\r\n");
    const qsizetype lf = buffer.indexOf("\n\n");
    if (crlf >= 0 && (lf < 0 || crlf < lf)) {
        return crlf + 4;
    }
    return lf >= 0 ? lf + 2 : -1;
}

std::optional<RequestHead> RequestHead::parse(const QByteArray& head, QString& error) {
    // Splitting at LF and cutting a trailing CR gives the same lines for both line endings. The
    // closing blank line leaves empty entries, which the header loop skips.
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    const QList<QByteArray> parts = lines.value(0).split(' ');
    // A doubled space yields an extra empty part, so such a request line is refused as well.
    if (parts.size() != 3 || parts[0].isEmpty() || !parts[2].startsWith("HTTP/")) {
        error = QStringLiteral("malformed request line");
        return std::nullopt;
    }
    RequestHead request;
    request.method = parts[0];
    request.version = parts[2];
    const QByteArray& target = parts[1];
    if (request.isConnect()) {
        if (!splitAuthority(target, -1, request.host, request.port)) {
            error = QStringLiteral("CONNECT needs host:port, got \"%1\"")
                        .arg(QString::fromLatin1(target));
            return std::nullopt;
        }
    } else {
        if (!target.toLower().startsWith("http://")) {
            error = QStringLiteral(
                        "this is a proxy: send CONNECT host:port or an absolute http:// URI, "
                        "got \"%1\"")
                        .arg(QString::fromLatin1(target));
            return std::nullopt;
        }
        const QByteArray rest = target.mid(7);
        // The authority runs to the first of the three characters, or to the end. In
        // "example.test?x=1" it ends at 12, and the target "?x=1" becomes "/?x=1" below.
        qsizetype end = rest.size();
        for (const char stop : {'/', '?', '#'}) {
            const qsizetype at = rest.indexOf(stop);
            if (at >= 0 && at < end) {
                end = at;
            }
        }
        if (!splitAuthority(rest.left(end), 80, request.host, request.port)) {
            error = QStringLiteral("bad host or port in \"%1\"").arg(QString::fromLatin1(target));
            return std::nullopt;
        }
        request.originTarget = rest.mid(end);
        // The fragment goes before the slash is added, so "#top" becomes empty and then "/".
        const qsizetype fragment = request.originTarget.indexOf('#');
        if (fragment >= 0) {
            request.originTarget.truncate(fragment);
        }
        if (!request.originTarget.startsWith('/')) {
            request.originTarget.prepend('/');
        }
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.isEmpty()) {
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // Position 0 is refused too, since the header would have no name.
        if (colon <= 0) {
            error = QStringLiteral("malformed header line \"%1\"").arg(QString::fromLatin1(line));
            return std::nullopt;
        }
        request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return request;
}

// Headers keep the client's order. Its own Host header is passed on as it came; one is made from
// the URI's host and port if there is none.
QByteArray RequestHead::forwardedHead() const {
    QByteArray out = method + ' ' + originTarget + ' ' + version + "\r\n";
    bool hasHost = false;
    for (const auto& [name, value] : headers) {
        if (isHopByHop(name)) {
            continue;
        }
        hasHost = hasHost || name.compare("host", Qt::CaseInsensitive) == 0;
        out += name + ": " + value + "\r\n";
    }
    if (!hasHost) {
        // A colon can only come from an IPv6 literal, whose brackets parse() removed: "::1" with
        // port 8080 gives "Host: [::1]:8080".
        const bool v6 = host.contains(QLatin1Char(':'));
        out += "Host: " + (v6 ? '[' + host.toLatin1() + ']' : host.toLatin1()) + ':' +
               QByteArray::number(port) + "\r\n";
    }
    // The client's own Connection header was filtered out above, so it cannot contradict this one.
    out += "Connection: close\r\n\r\n";
    return out;
}

}  // namespace sim
