#pragma once

#include <string>
#include <string_view>

namespace relay {

// What the first bytes a client sends through a line say of the website it wants: the host
// of `CONNECT host:port`, of an absolute-URI request (`GET http://host/path HTTP/1.1`), or
// else of its Host header. Only reads; the bytes are forwarded unchanged whatever it finds.
//
// Read again from the start as more bytes arrive: it needs the request line and, only for a
// request that names no host in it, the headers up to the Host header.
class FirstRequest {
  public:
    enum class Status {
        // The bytes so far are the beginning of a request that has not named its host yet.
        Incomplete,
        // The request names `host`: lowercase ASCII, without port, brackets or final dot.
        Found,
        // Not an HTTP request, or one that names no usable host.
        NoHost,
    };

    struct Reading {
        Status status = Status::Incomplete;
        std::string host;
    };

    static Reading read(std::string_view bytes);
};

}  // namespace relay
