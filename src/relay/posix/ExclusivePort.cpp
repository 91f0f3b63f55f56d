/*
 * Reports success without touching the socket, and reads only address_in_use as a held port.
 */
#include "relay/ExclusivePort.h"

namespace relay {

asio::error_code claimPortExclusively(asio::ip::tcp::acceptor::native_handle_type) {
    return {};
}

bool portHeldElsewhere(const asio::error_code& bindError) {
    return bindError == asio::error::address_in_use;
}

}  // namespace relay
