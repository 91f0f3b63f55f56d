#pragma once

#include <asio/error_code.hpp>
#include <asio/ip/tcp.hpp>

namespace relay {

// Makes the open, not yet bound `socket` hold its port alone. Windows lets another program
// bind a port beside a listener, and then take connections meant for it, unless the listener
// asks for the port exclusively (SO_EXCLUSIVEADDRUSE); POSIX systems never share a port with
// a socket that did not ask to share it, so there nothing is to be done.
asio::error_code claimPortExclusively(asio::ip::tcp::acceptor::native_handle_type socket);

// Whether a failed bind means that another socket holds the port. Besides "address in use",
// Windows answers "access denied" when the holder claimed the port exclusively or when this
// socket claims it exclusively beside a holder bound to every address.
bool portHeldElsewhere(const asio::error_code& bindError);

}  // namespace relay
