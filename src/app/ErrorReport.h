#pragma once

#include <QString>
#include <QStringList>

#include "core/MessageSink.h"
#include "core/Outcome.h"

namespace app {

// The application's one error report: what escapes a handler or a timer tick, and what an
// operation of the engine reports once its steps are done, is shown here in a modal box. Errors
// that arrive while a report is open (a timer ticks on under the modal box) wait and are shown, one
// at a time, once it is closed; an error already open or waiting is not queued a second time, so a
// timer that keeps failing the same way does not pile up boxes.
class ErrorReport final : public core::OutcomeSink {
  public:
    explicit ErrorReport(core::MessageSink& sink) : m_sink(&sink) {}

    void setSink(core::MessageSink& sink) { m_sink = &sink; }

    // Shows `message` with a full stop added when it has none, then whatever came in
    // meanwhile. Returns false when another report is open: the message then waits for it
    // (or is dropped as a repeat of one open or waiting).
    bool report(const QString& message);
    // core::OutcomeSink: a failed operation of the engine, and the notices of one, shown as
    // they are (a plain message, or an error box with the notice's own text).
    void reportFailure(const QString& message) override { report(message); }
    void showNotice(const core::Notice& notice) override;

    bool isOpen() const { return m_open; }

    static QString reportText(const QString& message);

  private:
    core::MessageSink* m_sink;
    bool m_open = false;
    QString m_openText;
    QStringList m_waiting;
};

}  // namespace app
