#include "relay/SocksReply.h"

namespace relay {

namespace {

constexpr char kSocks4Granted = 90;
constexpr char kSocks4Rejected = 91;

}  // namespace

std::string SocksReply::toRequest(int version, Code code) {
    if (version == 4) {
        // Version 0 of the reply, the code, then a port and an address that mean nothing.
        std::string reply(8, '\0');
        reply[1] = code == Code::Succeeded ? kSocks4Granted : kSocks4Rejected;
        return reply;
    }
    // Version, code, a reserved byte, then the IPv4 address 0.0.0.0 and port 0.
    std::string reply(10, '\0');
    reply[0] = 5;
    reply[1] = static_cast<char>(code);
    reply[3] = 0x01;
    return reply;
}

std::string SocksReply::toGreeting(SocksHandshake::Method method) {
    return {char{5}, static_cast<char>(method)};
}

std::string SocksReply::toCredentials(bool accepted) {
    return {char{1}, accepted ? char{0} : char{1}};
}

std::string SocksReply::connectRequest(const SocksHandshake::Reading& request) {
    std::string authority = request.addressType == SocksHandshake::AddressType::IPv6
                                ? "[" + request.host + "]"
                                : request.host;
    authority += ':';
    authority += std::to_string(request.port);
    return "CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n\r\n";
}

std::size_t SocksReply::answerHeadEnd(std::string_view answer) {
    const std::size_t crlf = answer.find("\r\n\r\n");
    const std::size_t lf = answer.find("\n\n");
    const std::size_t crlfEnd = crlf == std::string_view::npos ? 0 : crlf + 4;
    const std::size_t lfEnd = lf == std::string_view::npos ? 0 : lf + 2;
    if (crlfEnd == 0 || lfEnd == 0) {
        return crlfEnd + lfEnd;
    }
    return crlfEnd < lfEnd ? crlfEnd : lfEnd;
}

SocksReply::Code SocksReply::forAnswer(std::string_view head) {
    // "HTTP/1.x NNN ..."
    constexpr std::string_view kPrefix = "HTTP/1.";
    if (head.size() < kPrefix.size() + 5 || head.substr(0, kPrefix.size()) != kPrefix ||
        head[kPrefix.size() + 1] != ' ') {
        return Code::GeneralFailure;
    }
    const std::string_view status = head.substr(kPrefix.size() + 2, 3);
    for (const char c : status) {
        if (c < '0' || c > '9') {
            return Code::GeneralFailure;
        }
    }
    if (status[0] == '2') {
        return Code::Succeeded;
    }
    if (status == "403" || status == "405") {
        return Code::NotAllowed;
    }
    // A gateway that could not reach the website, or gave up waiting for it.
    if (status == "502") {
        return Code::ConnectionRefused;
    }
    if (status == "504") {
        return Code::HostUnreachable;
    }
    return Code::GeneralFailure;
}

}  // namespace relay
