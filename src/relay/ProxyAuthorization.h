#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace relay {

// The `Proxy-Authorization: Basic` credentials of a client's first HTTP request, read from the
// request's head before anything is forwarded, and the head without them, so that the
// password never travels on. Only the head is read; the bytes after it are the client's own.
class ProxyAuthorization {
  public:
    enum class Status {
        // The head has not ended yet.
        Incomplete,
        // The head is all there: `headEnd` is the end of its empty line.
        Read,
    };

    struct Credentials {
        std::string user;
        std::string password;
    };

    struct Reading {
        Status status = Status::Incomplete;
        std::size_t headEnd = 0;
        // The first Proxy-Authorization header's Basic credentials; none when there is no
        // such header or it is no well-formed Basic one.
        std::optional<Credentials> credentials;
        // Every Proxy-Authorization line of the head: its first byte and the byte after its
        // line end.
        std::vector<std::pair<std::size_t, std::size_t>> lines;
    };

    static Reading read(std::string_view bytes);

    // `bytes` with the Proxy-Authorization lines of `reading` taken out; every other byte
    // stays as it was, in its order.
    static std::string withoutCredentials(std::string_view bytes, const Reading& reading);

    // The answer to a request without the right credentials, after which the line closes.
    static std::string refusal();
};

}  // namespace relay
