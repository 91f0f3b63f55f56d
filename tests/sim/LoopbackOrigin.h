#pragma once

#include <QByteArray>

#include "PlainSocket.h"

#include <atomic>
#include <mutex>
#include <thread>

// A server on 127.0.0.1 that the proxy forwards to, run on a thread of its own with blocking
// sockets. It serves connections one after the other:
// - EchoAfterEnd reads until the client half-closes, then sends everything back and closes, so
//   that an answer arriving proves the relay kept the other direction open;
// - HttpAnswer reads one request head, keeps it, and answers "HTTP/1.0 200 OK" with a body.
class LoopbackOrigin {
  public:
    enum class Mode { EchoAfterEnd, HttpAnswer };

    explicit LoopbackOrigin(Mode mode);
    ~LoopbackOrigin();

    LoopbackOrigin(const LoopbackOrigin&) = delete;
    LoopbackOrigin& operator=(const LoopbackOrigin&) = delete;

    quint16 port() const { return port_; }
    QByteArray lastRequestHead() const;
    int accepted() const { return accepted_; }

    static QByteArray answerBody() { return "hello through the line\n"; }

  private:
    void run();
    void serve(plain::Handle client);

    Mode mode_;
    plain::Handle listener_ = plain::kInvalid;
    quint16 port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    mutable std::mutex mutex_;
    QByteArray lastHead_;
    std::thread thread_;
};
