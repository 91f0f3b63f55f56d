#include "relay/SiteOfHost.h"

#include <libpsl.h>

namespace relay {

namespace {

// Digits and dots only: an IPv4 address in any of its spellings, never a domain (no
// top-level domain is numeric).
bool isAddressLiteral(std::string_view host) {
    if (host.find(':') != std::string_view::npos) {
        return true;  // IPv6
    }
    for (const char c : host) {
        if ((c < '0' || c > '9') && c != '.') {
            return false;
        }
    }
    return true;
}

bool isAscii(std::string_view host) {
    for (const char c : host) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\0') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string siteOfHost(std::string_view host) {
    while (!host.empty() && host.back() == '.') {
        host.remove_suffix(1);
    }
    if (host.empty() || isAddressLiteral(host) || !isAscii(host)) {
        return std::string(host);
    }
    const std::string name(host);
    // The list compiled into the library: nothing is read from disk on this path.
    const char* domain = psl_registrable_domain(psl_builtin(), name.c_str());
    return domain != nullptr ? std::string(domain) : name;
}

}  // namespace relay
