/*
 * Decides whether typed proxy fields form a usable host and port. The check tests the host before
 * the port and throws at the first failure, so one message is given at a time. The text is tested
 * as it stands, without trimming, so a blank at either end fails.
 */
#include "settings/UpstreamProxyCheck.h"

#include <QCoreApplication>

#include <QHostAddress>
#include <QStringList>
#include <algorithm>

#include "core/OrvaneError.h"

namespace settings {
namespace {

// ASCII only, unlike QChar::isDigit, which also accepts the digits of other scripts.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isLabelCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || isAsciiDigit(c) || c == u'-' ||
           c == u'_';
}

// Refusing empty labels rules out leading, trailing and doubled dots: a..b splits into a, an empty
// label and b.
bool isHostLabel(const QString& label) {
    return !label.isEmpty() && label.size() <= 63 && !label.startsWith(u'-') &&
           !label.endsWith(u'-') && std::all_of(label.begin(), label.end(), isLabelCharacter);
}

}  // namespace

bool UpstreamProxyCheck::isValidHost(const QString& host) {
    if (host.isEmpty() || host.size() > 253) {
        return false;
    }
    const QStringList labels = host.split(u'.');
    if (!std::all_of(labels.begin(), labels.end(), isHostLabel)) {
        return false;
    }
    // A name whose last label is all digits can only be meant as an IPv4 address, so it
    // must be a proper one (no 10.0.0.999).
    const QString& last = labels.last();
    // The label count is tested separately, so a short form such as 10.1 is refused whatever
    // setAddress makes of it.
    if (std::all_of(last.begin(), last.end(), isAsciiDigit)) {
        QHostAddress address;
        return labels.size() == 4 && address.setAddress(host) &&
               address.protocol() == QAbstractSocket::IPv4Protocol;
    }
    return true;
}

bool UpstreamProxyCheck::isValidPort(const QString& port) {
    // Five digits at most keep toInt from overflowing: 99999 converts, then fails the range test.
    // Leading zeros pass, so 00080 counts as 80.
    if (port.isEmpty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), isAsciiDigit)) {
        return false;
    }
    const int value = port.toInt();
    return value >= 1 && value <= 65535;
}

void UpstreamProxyCheck::check(const QString& host, const QString& port) {
    if (host.isEmpty()) {
        throw core::OrvaneError(QCoreApplication::translate(
            "settings",
            "The upstream proxy host is empty: type a host name or an IPv4 address, or untick "
            "Upstream Proxy."));
    }
    if (!isValidHost(host)) {
        throw core::OrvaneError(QCoreApplication::translate(
            "settings",
            "The upstream proxy host must be a host name or an IPv4 address, without quotes, "
            "backslashes, blanks or control characters."));
    }
    if (!isValidPort(port)) {
        throw core::OrvaneError(QCoreApplication::translate(
            "settings", "The upstream proxy port must be a number from 1 to 65535."));
    }
}

}  // namespace settings
