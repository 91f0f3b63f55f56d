#include "relay/ZeroCopyPipe.h"

#include <asio/error.hpp>

namespace relay {

// No zero-copy forwarding here: the relay always copies through its buffer.
ZeroCopyPipe::~ZeroCopyPipe() = default;

bool ZeroCopyPipe::available() {
    return false;
}

std::size_t ZeroCopyPipe::fill(NativeSocket, asio::error_code& ec) {
    ec = asio::error::operation_not_supported;
    return 0;
}

std::size_t ZeroCopyPipe::drain(NativeSocket, asio::error_code& ec) {
    ec = asio::error::operation_not_supported;
    return 0;
}

void ZeroCopyPipe::release() {}

}  // namespace relay
