#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include "NativeSocket.h"

class QSocketNotifier;

namespace sim {

class RateLimiter;

// Copies bytes both ways between two connected non-blocking sockets. An end of stream on one
// side is passed on as a half-close (shutdown for writing) of the other side once everything
// read before it has been written, so either direction may go on alone. It owns both
// descriptors and closes them when both directions have ended or when either side fails.
class ByteRelay : public QObject {
    Q_OBJECT
  public:
    // pendingToSecond: bytes already read from the first socket that the second must receive
    // before anything else.
    ByteRelay(net::Socket first, net::Socket second, QByteArray pendingToSecond,
              QObject* parent = nullptr);
    ~ByteRelay() override;

    ByteRelay(const ByteRelay&) = delete;
    ByteRelay& operator=(const ByteRelay&) = delete;

    // Begins relaying; connect to finished() first, since a failure may end the relay at once.
    void start();

    // Closes both sockets at once.
    void abort();

    // Adds the bytes written to the second socket to *toSecond and those written to the first
    // to *toFirst from now on; the counters must outlive the relay.
    void countInto(qint64* toSecond, qint64* toFirst) {
        forward_.written = toSecond;
        backward_.written = toFirst;
    }

    // Draws what is read from the first socket from toSecond and what is read from the second
    // from toFirst (either may be null: no limit); the limiters must outlive the relay. Call
    // before start().
    void limitBy(RateLimiter* toSecond, RateLimiter* toFirst);

  signals:
    void finished();

  private:
    struct Direction {
        net::Socket from = net::kNoSocket;
        net::Socket to = net::kNoSocket;
        QByteArray buffer;
        bool endOfStream = false;
        bool shutDown = false;
        QSocketNotifier* readable = nullptr;
        QSocketNotifier* writable = nullptr;
        qint64* written = nullptr;
        RateLimiter* limiter = nullptr;
        bool throttled = false;  // reading waits for the limiter's next tokens
    };

    void setUp(Direction& direction, net::Socket from, net::Socket to);
    void readFrom(Direction& direction);
    void flush(Direction& direction);
    void finishIfDone();
    void closeAll();

    Direction forward_;  // first -> second
    // Looks at both sockets now and then besides the notifiers; see start().
    QTimer recheck_;
    Direction backward_;  // second -> first
    bool closed_ = false;
};

}  // namespace sim
