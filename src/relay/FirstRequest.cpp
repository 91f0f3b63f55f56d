#include "relay/FirstRequest.h"

#include <asio/ip/address_v6.hpp>
#include <cstddef>
#include <optional>

namespace relay {

namespace {

using Status = FirstRequest::Status;
using Reading = FirstRequest::Reading;

// No method of HTTP is longer; a longer first word is no request.
constexpr std::size_t kMaxMethod = 24;

Reading incomplete() {
    return {Status::Incomplete, {}};
}

Reading noHost() {
    return {Status::NoHost, {}};
}

bool isTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    switch (c) {
        case '!':
        case '#':
        case '$':
        case '%':
        case '&':
        case '\'':
        case '*':
        case '+':
        case '-':
        case '.':
        case '^':
        case '_':
        case '`':
        case '|':
        case '~':
            return true;
        default:
            return false;
    }
}

// A character of a request target: visible ASCII.
bool isTargetChar(char c) {
    return c > ' ' && c < 0x7f;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// A character of a host name or an IPv4 address as a request names it.
bool isHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

bool isV6Char(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' ||
           c == '.';
}

bool isDigits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The host of an authority ("host", "host:port", "[v6]:port", after any "user@"), or none
// when it is no valid one.
std::optional<std::string> hostOfAuthority(std::string_view authority) {
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host;
    std::string_view rest;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = authority.substr(1, close - 1);
        rest = authority.substr(close + 1);
        for (const char c : host) {
            if (!isV6Char(c)) {
                return std::nullopt;
            }
        }
        asio::error_code ec;
        (void)asio::ip::make_address_v6(std::string(host), ec);
        if (ec) {
            return std::nullopt;
        }
    } else {
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
        for (const char c : host) {
            if (!isHostChar(c)) {
                return std::nullopt;
            }
        }
        while (!host.empty() && host.back() == '.') {
            host.remove_suffix(1);
        }
        if (host.empty()) {
            return std::nullopt;
        }
    }
    if (!rest.empty() && (rest.front() != ':' || !isDigits(rest.substr(1)))) {
        return std::nullopt;
    }
    std::string lowered(host);
    for (char& c : lowered) {
        c = lower(c);
    }
    return lowered;
}

Reading found(std::optional<std::string> host) {
    if (!host) {
        return noHost();
    }
    return {Status::Found, std::move(*host)};
}

// The host of an absolute URI ("scheme://authority/path..."); none for another form.
std::optional<std::string_view> authorityOfUri(std::string_view target) {
    const std::size_t scheme = target.find("://");
    if (scheme == std::string_view::npos || scheme == 0) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < scheme; ++i) {
        const char c = target[i];
        const bool schemeChar =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
            (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!schemeChar) {
            return std::nullopt;
        }
    }
    std::string_view authority = target.substr(scheme + 3);
    return authority.substr(0, authority.find_first_of("/?#"));
}

// The end of the line that starts at `from` (the index of its '\n'), or npos.
std::size_t lineEnd(std::string_view bytes, std::size_t from) {
    return bytes.find('\n', from);
}

// A line without its final "\r".
std::string_view lineAt(std::string_view bytes, std::size_t from, std::size_t end) {
    std::string_view line = bytes.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The Host header among the header lines that begin at `from`.
Reading readHostHeader(std::string_view bytes, std::size_t from) {
    for (;;) {
        const std::size_t end = lineEnd(bytes, from);
        if (end == std::string_view::npos) {
            return incomplete();
        }
        const std::string_view line = lineAt(bytes, from, end);
        if (line.empty()) {
            // The headers ended without a Host.
            return noHost();
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) {
            return noHost();
        }
        const std::string_view name = line.substr(0, colon);
        for (const char c : name) {
            if (!isTokenChar(c)) {
                return noHost();
            }
        }
        if (equalsIgnoringCase(name, "host")) {
            return found(hostOfAuthority(trimmed(line.substr(colon + 1))));
        }
        from = end + 1;
    }
}

}  // namespace

FirstRequest::Reading FirstRequest::read(std::string_view bytes) {
    // The method: a token, then one space.
    std::size_t at = 0;
    while (at < bytes.size() && isTokenChar(bytes[at])) {
        ++at;
    }
    if (at > kMaxMethod) {
        return noHost();
    }
    if (at == bytes.size()) {
        return incomplete();
    }
    if (at == 0 || bytes[at] != ' ') {
        return noHost();
    }
    const std::string_view method = bytes.substr(0, at);
    // The target: visible characters up to the next space.
    const std::size_t targetBegin = ++at;
    while (at < bytes.size() && isTargetChar(bytes[at])) {
        ++at;
    }
    if (at == bytes.size()) {
        return incomplete();
    }
    if (at == targetBegin || bytes[at] != ' ') {
        return noHost();
    }
    const std::string_view target = bytes.substr(targetBegin, at - targetBegin);
    // The version, then the end of the line.
    constexpr std::string_view kVersion = "HTTP/1.1";
    const std::string_view version = bytes.substr(at + 1, kVersion.size());
    for (std::size_t i = 0; i < version.size(); ++i) {
        const char expected = kVersion[i];
        const char c = version[i];
        const bool fits =
            expected >= '0' && expected <= '9' ? (c >= '0' && c <= '9') : c == expected;
        if (!fits) {
            return noHost();
        }
    }
    if (version.size() < kVersion.size()) {
        return incomplete();
    }
    const std::size_t afterVersion = at + 1 + kVersion.size();
    if (afterVersion == bytes.size() ||
        (bytes[afterVersion] == '\r' && afterVersion + 1 == bytes.size())) {
        return incomplete();
    }
    const bool crlf = bytes[afterVersion] == '\r' && bytes[afterVersion + 1] == '\n';
    if (!crlf && bytes[afterVersion] != '\n') {
        return noHost();
    }
    if (method == "CONNECT") {
        return found(hostOfAuthority(target));
    }
    if (const auto authority = authorityOfUri(target)) {
        return found(hostOfAuthority(*authority));
    }
    return readHostHeader(bytes, afterVersion + (crlf ? 2 : 1));
}

}  // namespace relay
