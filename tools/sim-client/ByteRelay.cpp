#include "ByteRelay.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

namespace sim {

namespace {

constexpr qsizetype kChunk = 64 * 1024;
// Stop reading a side while this much of its data still waits to be written to the other.
constexpr qsizetype kBufferLimit = 256 * 1024;

}  // namespace

ByteRelay::ByteRelay(int first, int second, QByteArray pendingToSecond, QObject* parent)
    : QObject(parent) {
    setUp(forward_, first, second);
    setUp(backward_, second, first);
    forward_.buffer = std::move(pendingToSecond);
    forward_.readable->setEnabled(false);
    backward_.readable->setEnabled(false);
}

void ByteRelay::start() {
    flush(forward_);
    flush(backward_);
}

ByteRelay::~ByteRelay() {
    blockSignals(true);
    closeAll();
}

void ByteRelay::setUp(Direction& direction, int from, int to) {
    direction.from = from;
    direction.to = to;
    direction.readable = new QSocketNotifier(from, QSocketNotifier::Read, this);
    direction.writable = new QSocketNotifier(to, QSocketNotifier::Write, this);
    direction.writable->setEnabled(false);
    connect(direction.readable, &QSocketNotifier::activated, this,
            [this, &direction] { readFrom(direction); });
    connect(direction.writable, &QSocketNotifier::activated, this,
            [this, &direction] { flush(direction); });
}

void ByteRelay::readFrom(Direction& direction) {
    if (closed_) {
        return;
    }
    char chunk[kChunk];
    const ssize_t count = ::recv(direction.from, chunk, sizeof chunk, 0);
    if (count > 0) {
        direction.buffer.append(chunk, count);
        flush(direction);
        return;
    }
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;
    }
    if (count < 0) {
        closeAll();
        return;
    }
    direction.endOfStream = true;
    direction.readable->setEnabled(false);
    flush(direction);
}

void ByteRelay::flush(Direction& direction) {
    if (closed_) {
        return;
    }
    while (!direction.buffer.isEmpty()) {
        const ssize_t count = ::send(direction.to, direction.buffer.constData(),
                                     static_cast<size_t>(direction.buffer.size()), MSG_NOSIGNAL);
        if (count < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                break;
            }
            closeAll();
            return;
        }
        direction.buffer.remove(0, count);
    }
    direction.writable->setEnabled(!direction.buffer.isEmpty());
    direction.readable->setEnabled(!direction.endOfStream &&
                                   direction.buffer.size() < kBufferLimit);
    if (direction.endOfStream && direction.buffer.isEmpty() && !direction.shutDown) {
        direction.shutDown = true;
        ::shutdown(direction.to, SHUT_WR);
        finishIfDone();
    }
}

void ByteRelay::finishIfDone() {
    if (forward_.shutDown && backward_.shutDown) {
        closeAll();
    }
}

void ByteRelay::abort() {
    closeAll();
}

void ByteRelay::closeAll() {
    if (closed_) {
        return;
    }
    closed_ = true;
    for (Direction* direction : {&forward_, &backward_}) {
        direction->readable->setEnabled(false);
        direction->writable->setEnabled(false);
    }
    ::close(forward_.from);
    ::close(forward_.to);
    emit finished();
}

}  // namespace sim
