#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "relay/SocksHandshake.h"

namespace relay {

// What a line answers a SOCKS client, and the proxy request its SOCKS request becomes.
class SocksReply {
  public:
    // SOCKS5's reply codes (SOCKS4 has only granted and rejected).
    enum class Code : std::uint8_t {
        Succeeded = 0x00,
        GeneralFailure = 0x01,
        NotAllowed = 0x02,
        HostUnreachable = 0x04,
        ConnectionRefused = 0x05,
        CommandNotSupported = 0x07,
        AddressTypeNotSupported = 0x08,
    };

    // The answer to a request of SOCKS `version` (4 or 5) with `code`. The bound address it
    // names is none (0.0.0.0:0): the connection is made by the instance's proxy, not here.
    static std::string toRequest(int version, Code code);
    // The answer to a SOCKS5 greeting, naming the method chosen.
    static std::string toGreeting(SocksHandshake::Method method);
    // The answer to RFC 1929 credentials.
    static std::string toCredentials(bool accepted);

    // `CONNECT host:port HTTP/1.1` with its Host header, for the request read (an IPv6
    // address in brackets).
    static std::string connectRequest(const SocksHandshake::Reading& request);

    // The end of the head of the proxy's answer to that request (after its empty line), or 0
    // while it is not all there.
    static std::size_t answerHeadEnd(std::string_view answer);
    // What the head of the proxy's answer means for the client: success for a 2xx status,
    // otherwise the failure that comes closest to what the proxy said.
    static Code forAnswer(std::string_view head);
};

}  // namespace relay
