#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QtGlobal>
#include <optional>

// The few raw socket calls the proxy needs and Qt's sockets do not offer (a half-close above
// all), on POSIX sockets and on Winsock alike. Sockets are the values QSocketNotifier takes.
namespace sim::net {

using Socket = qintptr;
constexpr Socket kNoSocket = -1;

// What a receive or send did: bytes moved (> 0), the peer's end of stream (0, receive only),
// nothing for now (would block), or a failure.
struct Transfer {
    enum class Outcome { Moved, EndOfStream, WouldBlock, Failed };
    Outcome outcome = Outcome::Failed;
    qint64 bytes = 0;
};

// A socket accepted by a Qt server, made non-blocking and not inherited by child processes.
void adopt(Socket socket);
void close(Socket socket);
Transfer receive(Socket socket, char* buffer, qint64 capacity);
Transfer send(Socket socket, const char* data, qint64 size);
// Ends the sending direction; the other one goes on.
void shutdownSending(Socket socket);

// Opens a non-blocking socket and starts connecting it. On success `socket` is set and
// `connected` tells whether the connection already stands (otherwise see connectState). On
// failure returns the error text.
std::optional<QByteArray> startConnect(const QHostAddress& address, quint16 port, Socket& socket,
                                       bool& connected);
// How a connection started by startConnect stands now, without waiting; `error` receives the
// reason of a failure. A write notifier tells when a connection stands, but a failed one is
// not reported by every system's event loop (Windows reports it apart), so callers also ask.
enum class ConnectState { Pending, Connected, Failed };
ConnectState connectState(Socket socket, QByteArray& error);

}  // namespace sim::net
