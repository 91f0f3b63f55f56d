#include "ByteRelay.h"

#include <QSocketNotifier>


namespace sim {

namespace {

constexpr qsizetype kChunk = 64 * 1024;
// Stop reading a side while this much of its data still waits to be written to the other.
constexpr qsizetype kBufferLimit = 256 * 1024;

}  // namespace

ByteRelay::ByteRelay(net::Socket first, net::Socket second, QByteArray pendingToSecond, QObject* parent)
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

void ByteRelay::readFrom(Direction& direction) {
    if (closed_) {
        return;
    }
    char chunk[kChunk];
    const net::Transfer got = net::receive(direction.from, chunk, sizeof chunk);
    switch (got.outcome) {
        case net::Transfer::Outcome::Moved:
            direction.buffer.append(chunk, got.bytes);
            flush(direction);
            return;
        case net::Transfer::Outcome::WouldBlock:
            return;
        case net::Transfer::Outcome::Failed:
            closeAll();
            return;
        case net::Transfer::Outcome::EndOfStream:
            break;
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
    }
    direction.writable->setEnabled(!direction.buffer.isEmpty());
    direction.readable->setEnabled(!direction.endOfStream &&
                                   direction.buffer.size() < kBufferLimit);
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
    for (Direction* direction : {&forward_, &backward_}) {
        direction->readable->setEnabled(false);
        direction->writable->setEnabled(false);
    }
    net::close(forward_.from);
    net::close(forward_.to);
    emit finished();
}

}  // namespace sim
