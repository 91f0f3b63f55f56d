/*
 * Does nothing here: the socket handed in is left unchanged.
 */
#include "relay/ChildProcesses.h"

namespace relay {

void keepFromChildProcesses(asio::ip::tcp::socket::native_handle_type) noexcept {}

}  // namespace relay
