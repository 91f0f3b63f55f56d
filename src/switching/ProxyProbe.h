#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>

namespace switching {

// Checks an instance's tunnel: asks for the check addresses in turn through its HTTP proxy,
// one request at a time, until one answers or the check's time is over, and tells how it
// ended. The requests go straight to the instance's proxy port, never through a line, so that
// their bytes are never counted as a line's traffic.
class ProxyProbe {
  public:
    enum class Outcome {
        Passed,  // a status line came back from a check address through the tunnel
        // The others say how the last address asked for failed.
        TimedOut,          // no status line within the time allowed
        Refused,           // the proxy port refused the connection (or it failed)
        ClosedUnanswered,  // the proxy closed the connection without a status line
        GatewayError,      // the proxy answered 502, 503 or 504: the tunnel did not reach it
    };
    using Done = std::function<void(Outcome)>;

    virtual ~ProxyProbe() = default;

    // Starts the check of instance `instance` through the proxy at 127.0.0.1:`port`, asking
    // for `urls` in their order within `timeout` in all; `done` is called once, later, on the
    // calling thread, unless the check is cancelled first. A check already running for the
    // instance is cancelled.
    virtual void start(int instance, std::uint16_t port, const QStringList& urls,
                       std::chrono::milliseconds timeout, Done done) = 0;
    // Ends the instance's check without calling its `done`.
    virtual void cancel(int instance) = 0;
    // Whether `url` is an address this probe can ask for; a check of any other would fail
    // whatever the tunnel's health.
    virtual bool canCheck(const QString& url) const = 0;
};

// How a check reads in the log: "the check through its proxy timed out", and so on.
QString describeFailure(ProxyProbe::Outcome outcome);

}  // namespace switching
