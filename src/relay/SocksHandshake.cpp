#include "relay/SocksHandshake.h"

#include <asio/ip/address_v4.hpp>
#include <asio/ip/address_v6.hpp>

namespace relay {

namespace {

using Reading = SocksHandshake::Reading;
using Status = SocksHandshake::Status;
using Method = SocksHandshake::Method;
using AddressType = SocksHandshake::AddressType;

// SOCKS5's reply codes for a request that cannot be read.
constexpr std::uint8_t kGeneralFailure = 0x01;
constexpr std::uint8_t kAddressTypeNotSupported = 0x08;
// SOCKS4's code of a request rejected or failed.
constexpr std::uint8_t kSocks4Rejected = 91;
// SOCKS4's user id and SOCKS4a's name end with a zero byte within this many bytes.
constexpr std::size_t kMaxSocks4Field = 255;

std::uint8_t byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

std::uint16_t portAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>((byteAt(bytes, at) << 8) | byteAt(bytes, at + 1));
}

// A name as a request may carry it: letters, digits, '-', '.', '_'; given in lowercase.
bool takeName(std::string_view name, std::string& host) {
    if (name.empty()) {
        return false;
    }
    host.clear();
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
        if (!allowed) {
            return false;
        }
        host.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return true;
}

std::string ipv4At(std::string_view bytes, std::size_t at) {
    asio::ip::address_v4::bytes_type raw{};
    for (std::size_t i = 0; i < raw.size(); ++i) {
        raw[i] = byteAt(bytes, at + i);
    }
    return asio::ip::address_v4(raw).to_string();
}

Reading malformed(Reading reading, std::uint8_t reply) {
    reading.status = Status::Malformed;
    reading.reply = reply;
    return reading;
}

Method chooseMethod(std::string_view methods, bool credentialsWanted) {
    bool none = false;
    bool userPassword = false;
    for (const char method : methods) {
        none = none || static_cast<std::uint8_t>(method) == 0x00;
        userPassword = userPassword || static_cast<std::uint8_t>(method) == 0x02;
    }
    if (credentialsWanted) {
        return userPassword ? Method::UserPassword : Method::NoneAcceptable;
    }
    // A client set up with a user name and password is let in without them being asked.
    if (none) {
        return Method::NoAuthentication;
    }
    return userPassword ? Method::UserPassword : Method::NoneAcceptable;
}

// The request of SOCKS5 that begins at `at`.
Reading readSocks5Request(std::string_view bytes, std::size_t at, Reading reading) {
    if (bytes.size() < at + 5) {
        return reading;
    }
    if (byteAt(bytes, at) != 5) {
        return malformed(std::move(reading), kGeneralFailure);
    }
    const std::uint8_t command = byteAt(bytes, at + 1);
    const std::uint8_t type = byteAt(bytes, at + 3);
    std::size_t addressEnd = 0;
    switch (type) {
        case 0x01:
            addressEnd = at + 4 + 4;
            break;
        case 0x03:
            addressEnd = at + 5 + byteAt(bytes, at + 4);
            break;
        case 0x04:
            addressEnd = at + 4 + 16;
            break;
        default:
            return malformed(std::move(reading), kAddressTypeNotSupported);
    }
    if (bytes.size() < addressEnd + 2) {
        return reading;
    }
    if (type == 0x01) {
        reading.addressType = AddressType::IPv4;
        reading.host = ipv4At(bytes, at + 4);
    } else if (type == 0x03) {
        reading.addressType = AddressType::Name;
        if (!takeName(bytes.substr(at + 5, addressEnd - (at + 5)), reading.host)) {
            reading.host.clear();
            return malformed(std::move(reading), kGeneralFailure);
        }
    } else {
        reading.addressType = AddressType::IPv6;
        asio::ip::address_v6::bytes_type raw{};
        for (std::size_t i = 0; i < raw.size(); ++i) {
            raw[i] = byteAt(bytes, at + 4 + i);
        }
        reading.host = asio::ip::address_v6(raw).to_string();
    }
    reading.command = command;
    reading.port = portAt(bytes, addressEnd);
    reading.requestEnd = addressEnd + 2;
    reading.status = Status::Request;
    return reading;
}

Reading readSocks5(std::string_view bytes, bool credentialsWanted, Reading reading) {
    // The greeting: version, the number of methods, the methods.
    if (bytes.size() < 2 || bytes.size() < 2u + byteAt(bytes, 1)) {
        return reading;
    }
    const std::size_t greetingEnd = 2u + byteAt(bytes, 1);
    reading.greetingEnd = greetingEnd;
    reading.method = chooseMethod(bytes.substr(2, greetingEnd - 2), credentialsWanted);
    if (reading.method == Method::NoneAcceptable) {
        // Nothing more is read: the line answers so and closes.
        return reading;
    }
    std::size_t at = greetingEnd;
    if (reading.method == Method::UserPassword) {
        // Version 1 of the sub-negotiation, then the user name and password, each after its
        // length.
        if (bytes.size() < at + 2) {
            return reading;
        }
        if (byteAt(bytes, at) != 1) {
            return malformed(std::move(reading), 0);
        }
        const std::size_t userEnd = at + 2 + byteAt(bytes, at + 1);
        if (bytes.size() < userEnd + 1 || bytes.size() < userEnd + 1 + byteAt(bytes, userEnd)) {
            return reading;
        }
        const std::size_t passwordEnd = userEnd + 1 + byteAt(bytes, userEnd);
        reading.user.assign(bytes.substr(at + 2, userEnd - (at + 2)));
        reading.password.assign(bytes.substr(userEnd + 1, passwordEnd - (userEnd + 1)));
        reading.credentialsEnd = passwordEnd;
        at = passwordEnd;
    }
    return readSocks5Request(bytes, at, std::move(reading));
}

Reading readSocks4(std::string_view bytes, Reading reading) {
    // Version, command, port, address, then the user id ended by a zero byte.
    constexpr std::size_t kFixed = 8;
    if (bytes.size() < kFixed) {
        return reading;
    }
    const std::size_t userEnd = bytes.find('\0', kFixed);
    if (userEnd == std::string_view::npos) {
        return bytes.size() - kFixed > kMaxSocks4Field
                   ? malformed(std::move(reading), kSocks4Rejected)
                   : reading;
    }
    if (userEnd - kFixed > kMaxSocks4Field) {
        return malformed(std::move(reading), kSocks4Rejected);
    }
    std::size_t end = userEnd + 1;
    // SOCKS4a: the address 0.0.0.x (x not 0) says a name follows the user id.
    const bool named = byteAt(bytes, 4) == 0 && byteAt(bytes, 5) == 0 && byteAt(bytes, 6) == 0 &&
                       byteAt(bytes, 7) != 0;
    if (named) {
        const std::size_t nameEnd = bytes.find('\0', end);
        if (nameEnd == std::string_view::npos) {
            return bytes.size() - end > kMaxSocks4Field
                       ? malformed(std::move(reading), kSocks4Rejected)
                       : reading;
        }
        if (nameEnd - end > kMaxSocks4Field ||
            !takeName(bytes.substr(end, nameEnd - end), reading.host)) {
            reading.host.clear();
            return malformed(std::move(reading), kSocks4Rejected);
        }
        reading.addressType = AddressType::Name;
        end = nameEnd + 1;
    } else {
        reading.addressType = AddressType::IPv4;
        reading.host = ipv4At(bytes, 4);
    }
    reading.command = byteAt(bytes, 1);
    reading.port = portAt(bytes, 2);
    reading.requestEnd = end;
    reading.status = Status::Request;
    return reading;
}

}  // namespace

SocksHandshake::Reading SocksHandshake::read(std::string_view bytes, bool credentialsWanted) {
    Reading reading;
    if (bytes.empty()) {
        return reading;
    }
    reading.version = byteAt(bytes, 0);
    if (reading.version == 5) {
        return readSocks5(bytes, credentialsWanted, std::move(reading));
    }
    if (reading.version == 4) {
        return readSocks4(bytes, std::move(reading));
    }
    return malformed(std::move(reading), 0);
}

}  // namespace relay
