#pragma once

#include <QString>

namespace settings {

// What the upstream proxy fields may hold before they are written into the client
// configuration files, so that typed text can never alter the JSON around it or give an
// address the clients cannot use:
// - host: a host name (letters, digits, "-" and "_" in dot-separated labels of at most 63
//   characters, 253 in all) or an IPv4 address; so no quotes, backslashes, blanks, control
//   characters or colons;
// - port: a decimal number from 1 to 65535.
class UpstreamProxyCheck {
  public:
    static bool isValidHost(const QString& host);
    static bool isValidPort(const QString& port);

    // Throws core::OrvaneError with a message that names the bad field.
    static void check(const QString& host, const QString& port);
};

}  // namespace settings
