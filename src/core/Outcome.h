#pragma once

#include <QString>
#include <utility>

#include "core/OrvaneError.h"

namespace core {

// How an operation of the engine ended: done, or failed with the message the error report
// shows. An operation that fails stops at that point; what it did before stays done.
class [[nodiscard]] Outcome {
  public:
    static Outcome done() { return Outcome(); }
    static Outcome failure(QString message) { return Outcome(std::move(message)); }
    // Ends the operation like a failure, with nothing to report (it was reported before).
    static Outcome quietEnd() { return Outcome(QString()); }

    bool failed() const { return m_failed; }
    // Whether there is something to show: a failure with a message.
    bool needsReport() const { return m_failed && !m_message.isEmpty(); }
    const QString& message() const { return m_message; }

  private:
    Outcome() = default;
    explicit Outcome(QString message) : m_message(std::move(message)), m_failed(true) {}

    QString m_message;
    bool m_failed = false;
};

// Runs `work`, which may throw core::OrvaneError from deep inside (a file that cannot be read,
// a text that is no number), and gives its end as an Outcome, so that no exception leaves the
// engine.
template <typename Work>
Outcome attempt(Work&& work) {
    try {
        if constexpr (std::is_same_v<decltype(work()), Outcome>) {
            return work();
        } else {
            work();
            return Outcome::done();
        }
    } catch (const OrvaneError& error) {
        return Outcome::failure(error.message());
    }
}

// Where failed operations are reported: the application's error report (an error box with
// the message and a full stop), or a test's record.
class ErrorSink {
  public:
    virtual ~ErrorSink() = default;
    virtual void reportFailure(const QString& message) = 0;
};

}  // namespace core
