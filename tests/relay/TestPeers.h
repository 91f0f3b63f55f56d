#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <cstdint>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackOrigin.h"

// Fails the running test case with the place and the condition that did not hold.
#define RELAY_CHECK(condition)                                                   \
    do {                                                                         \
        if (!(condition)) {                                                      \
            throw ::relaytest::CheckFailure(__FILE__, __LINE__, #condition, ""); \
        }                                                                        \
    } while (false)

#define RELAY_CHECK_EQ(actual, expected)                                                  \
    do {                                                                                  \
        const auto& actualValue = (actual);                                               \
        const auto& expectedValue = (expected);                                           \
        if (!(actualValue == expectedValue)) {                                            \
            std::ostringstream values;                                                    \
            values << "got " << actualValue << ", expected " << expectedValue;            \
            throw ::relaytest::CheckFailure(__FILE__, __LINE__, #actual " == " #expected, \
                                            values.str());                                \
        }                                                                                 \
    } while (false)

namespace relaytest {

using asio::ip::tcp;

class CheckFailure : public std::runtime_error {
  public:
    CheckFailure(const char* file, int line, const char* condition, const std::string& detail)
        : std::runtime_error(std::string(file) + ":" + std::to_string(line) + ": " + condition +
                             (detail.empty() ? "" : " (" + detail + ")")) {}
};

// Bytes from a seeded generator, so that a failure repeats.
std::vector<char> randomBytes(std::size_t size, std::uint32_t seed);

// The server behind the line in these tests.
using testsupport::LoopbackOrigin;

// A blocking client connection to 127.0.0.1:port.
tcp::socket connectTo(asio::io_context& context, std::uint16_t port);

// Reads until the peer ends its sending; gives what arrived. Fails the test after `timeoutMs`.
std::vector<char> readToEnd(tcp::socket& socket, int timeoutMs = 20000);

// True when the peer closes the connection (end of stream or reset) within `timeoutMs`
// without sending anything.
bool closedByPeer(tcp::socket& socket, int timeoutMs = 5000);

// Writes everything and reads back `size` bytes.
std::vector<char> roundTrip(tcp::socket& socket, const std::vector<char>& data);

// Waits (briefly polling) until `condition` holds; false after `timeoutMs`.
bool eventually(const std::function<bool()>& condition, int timeoutMs = 10000);

// A port on which nothing listens now.
std::uint16_t unusedPort();

}  // namespace relaytest
