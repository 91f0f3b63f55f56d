#pragma once

#include <QList>
#include <QString>
#include <type_traits>
#include <utility>

#include "core/Notice.h"
#include "core/OrvaneError.h"

namespace core {

// How an operation of the engine ended: done, or failed with the message the error report
// shows. An operation that fails stops at that point; what it did before stays done. Either
// way it may carry notices for the user, shown (before any failure) once its steps are done.
class [[nodiscard]] Outcome {
  public:
    static Outcome done() { return Outcome(); }
    static Outcome doneWith(Notice notice) {
        Outcome outcome;
        outcome.add(std::move(notice));
        return outcome;
    }
    static Outcome failure(QString message) { return Outcome(std::move(message)); }
    // Ends the operation like a failure, with nothing to report (it was reported before).
    static Outcome quietEnd() { return Outcome(QString()); }

    bool failed() const { return m_failed; }
    // Whether there is something to show: a failure with a message.
    bool needsReport() const { return m_failed && !m_message.isEmpty(); }
    const QString& message() const { return m_message; }

    void add(Notice notice) { m_notices.push_back(std::move(notice)); }
    void add(const QList<Notice>& notices) { m_notices.append(notices); }
    const QList<Notice>& notices() const { return m_notices; }

  private:
    Outcome() = default;
    explicit Outcome(QString message) : m_message(std::move(message)), m_failed(true) {}

    QString m_message;
    bool m_failed = false;
    QList<Notice> m_notices;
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

// Where the outcomes of operations are shown: the application's one report (an error box with
// the message and a full stop for a failure, a message box for each notice), or a test's
// record.
class OutcomeSink : public NoticeSink {
  public:
    virtual void reportFailure(const QString& message) = 0;

    void showNotices(const Outcome& outcome) {
        for (const Notice& notice : outcome.notices()) {
            showNotice(notice);
        }
    }
    // The outcome's notices in order, then its failure when there is something to report.
    void show(const Outcome& outcome) {
        showNotices(outcome);
        if (outcome.needsReport()) {
            reportFailure(outcome.message());
        }
    }
};

}  // namespace core
