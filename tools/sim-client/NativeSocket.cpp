#include "NativeSocket.h"

#include <cstring>
#include <optional>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace sim::net {

namespace {

#ifdef _WIN32
using Native = SOCKET;
constexpr int kSendFlags = 0;
int lastError() {
    return WSAGetLastError();
}
bool isTransient(int error) {
    return error == WSAEWOULDBLOCK || error == WSAEINTR;
}
bool isConnectPending(int error) {
    return error == WSAEWOULDBLOCK || error == WSAEINPROGRESS;
}
void closeNative(Native s) {
    ::closesocket(s);
}
void setNonBlocking(Native s) {
    u_long on = 1;
    ::ioctlsocket(s, FIONBIO, &on);
    ::SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
}
#else
using Native = int;
constexpr int kSendFlags = MSG_NOSIGNAL;
int lastError() {
    return errno;
}
bool isTransient(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}
bool isConnectPending(int error) {
    return error == EINPROGRESS;
}
void closeNative(Native s) {
    ::close(s);
}
void setNonBlocking(Native s) {
    ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL) | O_NONBLOCK);
    ::fcntl(s, F_SETFD, FD_CLOEXEC);
}
#endif

Native native(Socket socket) {
    return static_cast<Native>(socket);
}

// The system's text for an error number (qt_error_string knows Winsock's numbers too).
QByteArray errorText(int error) {
    return qt_error_string(error).toUtf8();
}

Transfer outcomeOf(qint64 count, bool receiving) {
    if (count > 0) {
        return {Transfer::Outcome::Moved, count};
    }
    if (count == 0 && receiving) {
        return {Transfer::Outcome::EndOfStream, 0};
    }
    if (count == 0) {
        return {Transfer::Outcome::WouldBlock, 0};
    }
    return {isTransient(lastError()) ? Transfer::Outcome::WouldBlock : Transfer::Outcome::Failed,
            0};
}

}  // namespace

void adopt(Socket socket) {
    setNonBlocking(native(socket));
}

void close(Socket socket) {
    if (socket != kNoSocket) {
        closeNative(native(socket));
    }
}

Transfer receive(Socket socket, char* buffer, qint64 capacity) {
    const auto count = ::recv(native(socket), buffer, static_cast<int>(capacity), 0);
    return outcomeOf(count, true);
}

Transfer send(Socket socket, const char* data, qint64 size) {
    const auto count = ::send(native(socket), data, static_cast<int>(size), kSendFlags);
    return outcomeOf(count, false);
}

void shutdownSending(Socket socket) {
#ifdef _WIN32
    ::shutdown(native(socket), SD_SEND);
#else
    ::shutdown(native(socket), SHUT_WR);
#endif
}

std::optional<QByteArray> startConnect(const QHostAddress& address, quint16 port, Socket& socket,
                                       bool& connected) {
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&v6->sin6_addr, bytes.c, sizeof bytes.c);
        length = sizeof *v6;
    } else {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        v4->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof *v4;
    }
    const Native opened = ::socket(storage.ss_family, SOCK_STREAM, 0);
#ifdef _WIN32
    if (opened == INVALID_SOCKET) {
#else
    if (opened < 0) {
#endif
        return "cannot open a socket: " + errorText(lastError());
    }
    setNonBlocking(opened);
    socket = static_cast<Socket>(opened);
    connected = ::connect(opened, reinterpret_cast<sockaddr*>(&storage), length) == 0;
    if (connected) {
        return std::nullopt;
    }
    if (const int error = lastError(); !isConnectPending(error)) {
        return errorText(error);
    }
    return std::nullopt;
}

ConnectState connectState(Socket socket, QByteArray& error) {
#ifdef _WIN32
    // A failed connection shows in the exception set of select, not as writable.
    fd_set writable;
    fd_set failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(native(socket), &writable);
    FD_SET(native(socket), &failed);
    timeval now{0, 0};
    if (::select(0, nullptr, &writable, &failed, &now) <= 0) {
        return ConnectState::Pending;
    }
#else
    pollfd waiting{native(socket), POLLOUT, 0};
    if (::poll(&waiting, 1, 0) <= 0) {
        return ConnectState::Pending;
    }
#endif
    int code = 0;
    socklen_t length = sizeof code;
    if (::getsockopt(native(socket), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&code),
                     &length) != 0) {
        code = lastError();
    }
#ifdef _WIN32
    if (code == 0 && FD_ISSET(native(socket), &failed)) {
        code = WSAECONNREFUSED;
    }
#endif
    if (code == 0) {
        return ConnectState::Connected;
    }
    error = errorText(code);
    return ConnectState::Failed;
}

}  // namespace sim::net
