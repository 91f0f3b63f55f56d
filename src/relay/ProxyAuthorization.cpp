#include "relay/ProxyAuthorization.h"

#include <cstdint>

namespace relay {

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lower(text[i]) != lower(prefix[i])) {
            return false;
        }
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// Standard base64 with its padding; none for anything else.
std::optional<std::string> decodeBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    std::string decoded;
    decoded.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        const int value = base64Value(text[i]);
        if (value < 0) {
            return std::nullopt;
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            decoded.push_back(static_cast<char>((bits >> held) & 0xff));
        }
    }
    return decoded;
}

// The credentials of a header's value ("Basic dXNlcjpwYXNz"); none when it is no Basic one.
std::optional<ProxyAuthorization::Credentials> basicCredentials(std::string_view value) {
    constexpr std::string_view kScheme = "basic ";
    if (!startsWithIgnoringCase(value, kScheme)) {
        return std::nullopt;
    }
    const std::optional<std::string> decoded = decodeBase64(trimmed(value.substr(kScheme.size())));
    if (!decoded) {
        return std::nullopt;
    }
    const std::size_t colon = decoded->find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    return ProxyAuthorization::Credentials{decoded->substr(0, colon), decoded->substr(colon + 1)};
}

}  // namespace

ProxyAuthorization::Reading ProxyAuthorization::read(std::string_view bytes) {
    Reading reading;
    constexpr std::string_view kName = "proxy-authorization:";
    // The request line, then a header a line, up to the empty line.
    std::size_t from = bytes.find('\n');
    if (from == std::string_view::npos) {
        return reading;
    }
    ++from;
    for (;;) {
        const std::size_t end = bytes.find('\n', from);
        if (end == std::string_view::npos) {
            return reading;
        }
        const std::string_view line = bytes.substr(from, end - from);
        if (line.empty() || line == "\r") {
            reading.status = Status::Read;
            reading.headEnd = end + 1;
            return reading;
        }
        if (startsWithIgnoringCase(line, kName)) {
            reading.lines.emplace_back(from, end + 1);
            if (reading.lines.size() == 1) {
                reading.credentials = basicCredentials(trimmed(line.substr(kName.size())));
            }
        }
        from = end + 1;
    }
}

std::string ProxyAuthorization::withoutCredentials(std::string_view bytes, const Reading& reading) {
    std::string kept;
    kept.reserve(bytes.size());
    std::size_t at = 0;
    for (const auto& [begin, end] : reading.lines) {
        kept.append(bytes.substr(at, begin - at));
        at = end;
    }
    kept.append(bytes.substr(at));
    return kept;
}

std::string ProxyAuthorization::refusal() {
    return "HTTP/1.1 407 Proxy Authentication Required\r\n"
           "Proxy-Authenticate: Basic realm=\"Orvane\"\r\n"
           "Content-Length: 0\r\n"
           "Connection: close\r\n"
           "\r\n";
}

}  // namespace relay
