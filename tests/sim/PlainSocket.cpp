/*
 * Puts loopback TCP on Winsock and on POSIX behind one set of functions, with handles kept as
 * plain integers so that callers need no system socket header. A server goes through openTcp,
 * listenLoopback and acceptWithin in that order, a client through openTcp and connectLoopback;
 * both then move bytes with send and receive. Failures come back as kInvalid, false, 0 or a
 * negative count. No object here owns a handle, so the caller must close each one it is given.
 */
#include "PlainSocket.h"

#include "support/SocketWaits.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace plain {

namespace {

#ifdef _WIN32
using Native = SOCKET;
constexpr int kSendFlags = 0;
#else
using Native = int;
// Without this flag, sending to a connection the peer has closed raises SIGPIPE, which by default
// ends the whole process; with it, send just returns -1.
constexpr int kSendFlags = MSG_NOSIGNAL;
#endif

Native native(Handle socket) {
    return static_cast<Native>(socket);
}

sockaddr_in loopback(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

}  // namespace

Handle openTcp() {
#ifdef _WIN32
    // The static initializer runs WSAStartup once, on the first call, even when several threads
    // arrive together; later calls reuse its result.
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!started) {
        return kInvalid;
    }
    const SOCKET socket = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                                     WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    return socket == INVALID_SOCKET ? kInvalid : static_cast<Handle>(socket);
#else
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return socket < 0 ? kInvalid : socket;
#endif
}

void close(Handle socket) {
    if (socket == kInvalid) {
        return;
    }
#ifdef _WIN32
    ::closesocket(native(socket));
#else
    ::close(native(socket));
#endif
}

void setTimeouts(Handle socket, int milliseconds) {
    testsupport::limitBlockingWaits(socket, std::chrono::milliseconds(milliseconds));
}

bool connectLoopback(Handle socket, quint16 port) {
    const sockaddr_in address = loopback(port);
    return ::connect(native(socket), reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
           0;
}

quint16 listenLoopback(Handle socket) {
    // Port 0 lets the system choose; the number is known only after bind, so getsockname reads it
    // back.
    sockaddr_in address = loopback(0);
    if (::bind(native(socket), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(native(socket), 16) != 0) {
        return 0;
    }
    socklen_t length = sizeof address;
    ::getsockname(native(socket), reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

Handle acceptWithin(Handle listener, int milliseconds) {
#ifdef _WIN32
    WSAPOLLFD waiting{native(listener), POLLRDNORM, 0};
    // Zero (time ran out) and a negative result (the poll failed) both end as kInvalid.
    if (WSAPoll(&waiting, 1, milliseconds) <= 0) {
        return kInvalid;
    }
    const SOCKET client = ::accept(native(listener), nullptr, nullptr);
    if (client == INVALID_SOCKET) {
        return kInvalid;
    }
    // Accepted sockets take over the listener's overlapped flag; inheritance is switched off.
    ::SetHandleInformation(reinterpret_cast<HANDLE>(client), HANDLE_FLAG_INHERIT, 0);
    return static_cast<Handle>(client);
#else
    pollfd waiting{native(listener), POLLIN, 0};
    if (::poll(&waiting, 1, milliseconds) <= 0) {
        return kInvalid;
    }
    const int client = ::accept4(native(listener), nullptr, nullptr, SOCK_CLOEXEC);
    return client < 0 ? kInvalid : client;
#endif
}

qint64 receive(Handle socket, char* buffer, qint64 capacity) {
    return ::recv(native(socket), buffer, static_cast<int>(capacity), 0);
}

qint64 send(Handle socket, const char* data, qint64 size) {
    return ::send(native(socket), data, static_cast<int>(size), kSendFlags);
}

void shutdownSending(Handle socket) {
#ifdef _WIN32
    ::shutdown(native(socket), SD_SEND);
#else
    ::shutdown(native(socket), SHUT_WR);
#endif
}

bool lastFailureWasReset() {
#ifdef _WIN32
    return WSAGetLastError() == WSAECONNRESET;
#else
    // Ask straight after the failed call: a later one on the same thread may overwrite the error.
    return errno == ECONNRESET;
#endif
}

}  // namespace plain
