#pragma once

#include <QByteArray>

#include "PlainSocket.h"

// A plain blocking TCP client on 127.0.0.1 with a receive time limit, for talking to the
// simulated client's proxy byte by byte, half-close included.
class BlockingSocket {
  public:
    explicit BlockingSocket(quint16 port, int timeoutMs = 10000);
    ~BlockingSocket();

    BlockingSocket(const BlockingSocket&) = delete;
    BlockingSocket& operator=(const BlockingSocket&) = delete;

    bool isConnected() const { return socket_ != plain::kInvalid; }
    bool sendAll(const QByteArray& bytes);
    void shutdownWrite();

    // Reads until the text contains marker (returns all read so far), or until the end of the
    // stream, a reset or the time limit.
    QByteArray readUntil(const QByteArray& marker);
    // Reads until the end of the stream; ended says whether the peer closed (end of stream or
    // reset) rather than the time limit running out.
    QByteArray readToEnd(bool* ended = nullptr);

  private:
    plain::Handle socket_ = plain::kInvalid;
};
