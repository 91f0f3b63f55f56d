#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace relay {

// What a SOCKS client has said so far on a line: SOCKS5's greeting, its user name and password
// (RFC 1929) where the line asks for them, and its request; or SOCKS4's request, which a
// SOCKS4a client ends with a host name. Only reads; read again from the start as more bytes
// arrive. Each step is reported once its bytes are all there, so that the line can answer it
// before the client sends the next; a step never changes once it is read.
//
// A host name is kept as a name (the line never resolves it) and is plain ASCII of the
// characters a name may hold, so that it is safe to write into the proxy request it becomes.
class SocksHandshake {
  public:
    // The most bytes a handshake takes: a greeting with every method, the longest user name
    // and password, and a request with the longest name (SOCKS4a's user and name are bound
    // the same way).
    static constexpr std::size_t kMaxSize = (2 + 255) + (3 + 255 + 255) + (6 + 1 + 255);

    enum class Status {
        // The next step's bytes are not all there yet.
        Incomplete,
        // The whole request is read: command, host and port.
        Request,
        // Bytes that break the protocol their first byte names; see `reply` for its answer.
        Malformed,
    };

    // How a SOCKS5 client is to authenticate, chosen from the methods its greeting offers.
    enum class Method : std::uint8_t {
        NoAuthentication = 0x00,
        UserPassword = 0x02,
        // None of the offered methods will do: the line says so and closes.
        NoneAcceptable = 0xff,
    };

    enum class AddressType : std::uint8_t { IPv4, Name, IPv6 };

    // The commands of a request as both versions number them.
    static constexpr std::uint8_t kConnect = 1;
    static constexpr std::uint8_t kBind = 2;
    static constexpr std::uint8_t kUdpAssociate = 3;

    struct Reading {
        Status status = Status::Incomplete;
        // 4 or 5, the first byte; 0 when there is none yet.
        int version = 0;
        // SOCKS5: the end of the greeting once it is read (0 before), and the method chosen.
        std::size_t greetingEnd = 0;
        Method method = Method::NoneAcceptable;
        // SOCKS5 with UserPassword: the end of the credentials once read (0 before), and them.
        std::size_t credentialsEnd = 0;
        std::string user;
        std::string password;
        // The request once read: its end (any bytes after it are the client's first data).
        std::size_t requestEnd = 0;
        std::uint8_t command = 0;
        AddressType addressType = AddressType::IPv4;
        // An address in its usual text form ("192.0.2.7", "2001:db8::1") or a name.
        std::string host;
        std::uint16_t port = 0;
        // Malformed SOCKS5 after its greeting: the reply code to answer with (general
        // failure, address type not supported); 0 where the protocol has no answer.
        std::uint8_t reply = 0;
    };

    // Whether a client's first byte opens a SOCKS handshake (4 or 5); anything else is HTTP.
    static bool opensHandshake(char first) { return first == 4 || first == 5; }

    // `credentialsWanted`: the line asks SOCKS5 clients for a user name and password.
    static Reading read(std::string_view bytes, bool credentialsWanted);
};

}  // namespace relay
