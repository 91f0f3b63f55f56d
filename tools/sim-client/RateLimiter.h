#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

namespace sim {

// The throttle a Psiphon server puts on one direction of a tunnel: a token bucket that every
// connection through the tunnel draws from, so that together they move no more than the rate
// on average, with a burst of 64 KiB or 100 ms worth, whichever is larger. A rate of 0 lets
// everything through, and then nothing here is ever asked for the time.
//
// Readers that found the bucket empty queue up and are woken in turn, each for at most one
// slice (20 ms worth, at least 4 KiB) before the next, and no reader takes tokens past those
// that queue: connections sharing the tunnel share its rate instead of the busiest one taking
// it all.
class RateLimiter : public QObject {
    Q_OBJECT
  public:
    explicit RateLimiter(QObject* parent = nullptr);

    // Bytes per second, 0: no limit. A new limit starts with a full bucket; one that changes
    // keeps what the bucket holds, up to the new burst.
    void setRate(qint64 bytesPerSecond);
    qint64 rate() const { return rate_; }
    bool isLimited() const { return rate_ > 0; }

    // The largest burst of a rate.
    static qint64 burstOf(qint64 bytesPerSecond);

    // The bytes one reader may move now in one turn: what the bucket holds, at most a slice,
    // and nothing while others queue for their turn (the reader then queues up behind them).
    // Only while limited; take what was moved with consume().
    qint64 available();
    void consume(qint64 bytes);

    // Calls resume once it is this reader's turn and the bucket holds a slice again (at once
    // when the limit is lifted meanwhile), unless context is gone by then.
    void waitForTokens(QObject* context, std::function<void()> resume);

  private:
    struct Waiter {
        QPointer<QObject> context;
        std::function<void()> resume;
    };

    qint64 slice() const;
    void refill();
    void armWake();
    void wakeWaiters();

    qint64 rate_ = 0;
    qint64 capacity_ = 0;
    double tokens_ = 0;
    qint64 refilledAtNs_ = 0;
    QElapsedTimer clock_;
    QTimer wake_;
    std::deque<Waiter> waiters_;
    bool inTurn_ = false;  // a waiter's turn is being served
};

}  // namespace sim
