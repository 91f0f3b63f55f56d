#pragma once

namespace relay {

// Which addresses a line listens on. Loopback keeps the line to programs of this machine;
// AnyIPv4 lets every machine that reaches one of its IPv4 addresses use the line.
enum class ListenScope { Loopback, AnyIPv4 };

}  // namespace relay
