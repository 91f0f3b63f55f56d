/*
 * Runs a one-connection-at-a-time server on its own thread, which accepts, reads and answers until
 * the destructor raises the stop flag. The request head is shared with the test's thread under a
 * mutex, the counter and the flag are atomic.
 */
#include "LoopbackOrigin.h"

LoopbackOrigin::LoopbackOrigin(Mode mode) : mode_(mode), listener_(plain::openTcp()) {
    port_ = plain::listenLoopback(listener_);
    thread_ = std::thread([this] { run(); });
}

LoopbackOrigin::~LoopbackOrigin() {
    stopping_ = true;
    // Joined before the listener closes, since the thread still polls it. An idle thread sees the
    // flag within about 50 ms; one inside serve() finishes that client first.
    thread_.join();
    plain::close(listener_);
}

QByteArray LoopbackOrigin::lastRequestHead() const {
    std::lock_guard lock(mutex_);
    return lastHead_;
}

void LoopbackOrigin::run() {
    while (!stopping_) {
        const plain::Handle client = plain::acceptWithin(listener_, 50);
        if (client == plain::kInvalid) {
            continue;
        }
        ++accepted_;
        plain::setTimeouts(client, 10000);
        serve(client);
        plain::close(client);
    }
}

void LoopbackOrigin::serve(plain::Handle client) {
    QByteArray received;
    char chunk[64 * 1024];
    for (;;) {
        if (mode_ == Mode::HttpAnswer && received.contains("\r\n\r\n")) {
            break;
        }
        const qint64 count = plain::receive(client, chunk, sizeof chunk);
        if (count <= 0) {
            break;
        }
        received.append(chunk, count);
    }
    QByteArray answer = received;
    // The head is stored before the answer goes out, so a test that has read the answer finds it.
    if (mode_ == Mode::HttpAnswer) {
        {
            std::lock_guard lock(mutex_);
            lastHead_ = received.left(received.indexOf("\r\n\r\n") + 4);
        }
        answer = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + answerBody();
    }
    qsizetype sent = 0;
    while (sent < answer.size()) {
        const qint64 count = plain::send(client, answer.constData() + sent, answer.size() - sent);
        if (count <= 0) {
            return;
        }
        sent += count;
    }
}
