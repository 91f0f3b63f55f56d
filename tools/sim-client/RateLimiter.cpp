/*
 * Meters bytes with a token bucket. available() credits the time passed and says how much a reader
 * may move, consume() takes that off, and waitForTokens() queues a reader that got nothing. One
 * single-shot timer serves the whole queue: armWake() sets it for the moment a slice is due, and
 * wakeWaiters() resumes readers in order, then arms it again.
 */
#include "RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr qint64 kMinimumBurst = 64 * 1024;
constexpr qint64 kMinimumSlice = 4 * 1024;

}  // namespace

RateLimiter::RateLimiter(QObject* parent) : QObject(parent) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &RateLimiter::wakeWaiters);
    clock_.start();
}

qint64 RateLimiter::burstOf(qint64 bytesPerSecond) {
    // The floor holds up to 655,360 bytes per second; at 1,000,000 the burst is 100,000 bytes.
    return std::max(kMinimumBurst, bytesPerSecond / 10);
}

qint64 RateLimiter::slice() const {
    return std::min(capacity_, std::max(kMinimumSlice, rate_ / 50));
}

void RateLimiter::setRate(qint64 bytesPerSecond) {
    bytesPerSecond = std::max<qint64>(0, bytesPerSecond);
    if (bytesPerSecond == rate_) {
        return;
    }
    const bool wasLimited = isLimited();
    // Time up to now is credited at the old rate; once rate_ changes, refill() would count it at
    // the new one.
    if (wasLimited) {
        refill();
    }
    rate_ = bytesPerSecond;
    if (isLimited()) {
        capacity_ = burstOf(rate_);
        tokens_ = wasLimited ? std::min(tokens_, double(capacity_)) : double(capacity_);
        refilledAtNs_ = clock_.nsecsElapsed();
    }
    // The waiters' next turn comes sooner or later now.
    wake_.stop();
    armWake();
}

void RateLimiter::refill() {
    const qint64 now = clock_.nsecsElapsed();
    tokens_ =
        std::min(double(capacity_), tokens_ + double(rate_) * double(now - refilledAtNs_) / 1e9);
    refilledAtNs_ = now;
}

qint64 RateLimiter::available() {
    if (!waiters_.empty() && !inTurn_) {
        return 0;  // others were first: this reader queues up behind them
    }
    refill();
    return std::min(slice(), static_cast<qint64>(std::floor(tokens_)));
}

void RateLimiter::consume(qint64 bytes) {
    if (isLimited()) {
        tokens_ -= double(bytes);
    }
}

void RateLimiter::waitForTokens(QObject* context, std::function<void()> resume) {
    waiters_.push_back({context, std::move(resume)});
    armWake();
}

void RateLimiter::armWake() {
    if (wake_.isActive() || waiters_.empty()) {
        return;
    }
    if (!isLimited()) {
        wake_.start(0);
        return;
    }
    refill();
    // At 100,000 bytes per second a slice is 4096 bytes; with 1096 tokens left, 3000 are missing
    // and the wake comes in 30 ms.
    const double missing = std::max(0.0, double(slice()) - tokens_);
    wake_.start(static_cast<int>(std::ceil(missing * 1000.0 / double(rate_))));
}

void RateLimiter::wakeWaiters() {
    // Those queued now, in order, each for a whole slice: the first one's slice is what the
    // wake waited for, and a reader that asks again goes to the back.
    bool first = true;
    for (std::size_t turns = waiters_.size(); turns > 0 && !waiters_.empty(); --turns) {
        if (isLimited()) {
            refill();
            if (tokens_ < (first ? 1.0 : double(slice()))) {
                break;
            }
        }
        first = false;
        Waiter waiter = std::move(waiters_.front());
        waiters_.pop_front();
        if (waiter.context) {
            // Lets available() past its queue check while others still wait.
            inTurn_ = true;
            waiter.resume();
            inTurn_ = false;
        }
    }
    armWake();
}

}  // namespace sim
