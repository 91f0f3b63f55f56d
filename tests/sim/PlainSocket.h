#pragma once

#include <QtGlobal>

// The blocking socket calls the simulated client's tests make, on POSIX sockets and on Winsock
// alike: loopback TCP only.
namespace plain {

#ifdef _WIN32
using Handle = quintptr;  // SOCKET
#else
using Handle = int;
#endif
constexpr Handle kInvalid = static_cast<Handle>(-1);

// A TCP socket, not inherited by child processes; kInvalid on failure.
Handle openTcp();
void close(Handle socket);
// Time limits of blocking receives and sends.
void setTimeouts(Handle socket, int milliseconds);
bool connectLoopback(Handle socket, quint16 port);
// Listens on 127.0.0.1 at a port the system picks; returns it, 0 on failure.
quint16 listenLoopback(Handle socket);
// Waits up to `milliseconds` for a connection to accept; kInvalid when none came.
Handle acceptWithin(Handle listener, int milliseconds);
// Bytes moved (> 0), 0 at the end of the stream, < 0 on failure or time-out.
qint64 receive(Handle socket, char* buffer, qint64 capacity);
qint64 send(Handle socket, const char* data, qint64 size);
void shutdownSending(Handle socket);
// Whether the last failed call failed because the peer reset the connection.
bool lastFailureWasReset();

}  // namespace plain
