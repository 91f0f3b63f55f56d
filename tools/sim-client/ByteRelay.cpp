#include "ByteRelay.h"

#include "RateLimiter.h"

#include <QSocketNotifier>

#include <algorithm>

namespace sim {

namespace {

constexpr qsizetype kChunk = 64 * 1024;
// Stop reading a side while this much of its data still waits to be written to the other.
constexpr qsizetype kBufferLimit = 256 * 1024;

}  // namespace

ByteRelay::ByteRelay(net::Socket first, net::Socket second, QByteArray pendingToSecond,
                     QObject* parent)
    : QObject(parent) {
    setUp(forward_, first, second);
    setUp(backward_, second, first);
    forward_.buffer = std::move(pendingToSecond);
    forward_.readable->setEnabled(false);
    backward_.readable->setEnabled(false);
}

void ByteRelay::start() {
    // Windows announces a socket's data, room and end of stream once each, and Qt's event
    // loop does not hand on an announcement that comes while the notifier is paused: a relay
    // that waits for notifiers alone can stall there. It also looks every few milliseconds;
    // reads and writes that find nothing to do cost one system call.
    recheck_.setInterval(25);
    connect(&recheck_, &QTimer::timeout, this, [this] {
        for (Direction* direction : {&forward_, &backward_}) {
            readFrom(*direction);
            flush(*direction);
        }
    });
    recheck_.start();
    flush(forward_);
    flush(backward_);
}

ByteRelay::~ByteRelay() {
    blockSignals(true);
    closeAll();
}

void ByteRelay::setUp(Direction& direction, net::Socket from, net::Socket to) {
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

void ByteRelay::limitBy(RateLimiter* toSecond, RateLimiter* toFirst) {
    forward_.limiter = toSecond;
    backward_.limiter = toFirst;
}

void ByteRelay::readFrom(Direction& direction) {
    if (closed_ || direction.endOfStream || direction.throttled) {
        return;
    }
    // Reads until the socket has nothing more or the buffer is full. Windows announces data
    // and the end of stream once each (until the next read), so a read that stopped early
    // would never be told again. Under a rate limit it reads no more than its turn allows and
    // then waits for the next: the data waits in the socket, and its sender is slowed down.
    // Without one the path is as before: one flag looked at, no clock.
    const bool limited = direction.limiter != nullptr && direction.limiter->isLimited();
    qint64 allowance = limited ? direction.limiter->available() : kChunk;
    char chunk[kChunk];
    while (direction.buffer.size() < kBufferLimit) {
        if (limited && allowance <= 0) {
            direction.throttled = true;
            direction.limiter->waitForTokens(this, [this, &direction] {
                direction.throttled = false;
                readFrom(direction);
            });
            break;
        }
        const qint64 wanted = limited ? std::min<qint64>(allowance, kChunk) : kChunk;
        const net::Transfer got = net::receive(direction.from, chunk, wanted);
        if (got.outcome == net::Transfer::Outcome::Moved) {
            direction.buffer.append(chunk, got.bytes);
            if (limited) {
                direction.limiter->consume(got.bytes);
                allowance -= got.bytes;
            }
            continue;
        }
        if (got.outcome == net::Transfer::Outcome::Failed) {
            closeAll();
            return;
        }
        if (got.outcome == net::Transfer::Outcome::EndOfStream) {
            direction.endOfStream = true;
        }
        break;
    }
    flush(direction);
}

void ByteRelay::flush(Direction& direction) {
    if (closed_) {
        return;
    }
    while (!direction.buffer.isEmpty()) {
        const net::Transfer sent =
            net::send(direction.to, direction.buffer.constData(), direction.buffer.size());
        if (sent.outcome == net::Transfer::Outcome::WouldBlock) {
            break;
        }
        if (sent.outcome != net::Transfer::Outcome::Moved) {
            closeAll();
            return;
        }
        direction.buffer.remove(0, sent.bytes);
        if (direction.written != nullptr) {
            *direction.written += sent.bytes;
        }
    }
    direction.writable->setEnabled(!direction.buffer.isEmpty());
    const bool readAgain =
        !direction.endOfStream && !direction.throttled && direction.buffer.size() < kBufferLimit;
    if (readAgain && !direction.readable->isEnabled()) {
        // What arrived while reading was paused is not announced again on every system: look.
        QMetaObject::invokeMethod(
            this, [this, &direction] { readFrom(direction); }, Qt::QueuedConnection);
    }
    direction.readable->setEnabled(readAgain);
    if (direction.endOfStream && direction.buffer.isEmpty() && !direction.shutDown) {
        direction.shutDown = true;
        net::shutdownSending(direction.to);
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
    recheck_.stop();
    for (Direction* direction : {&forward_, &backward_}) {
        direction->readable->setEnabled(false);
        direction->writable->setEnabled(false);
    }
    net::close(forward_.from);
    net::close(forward_.to);
    emit finished();
}

}  // namespace sim
