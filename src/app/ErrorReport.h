#pragma once

#include <QString>

#include "core/MessageSink.h"

namespace app {

// The application's one error report: what escapes a handler or a timer tick is shown here
// in a modal error box. While a report is open, further errors (a timer that keeps failing
// ticks on under the modal box) are dropped rather than stacked on top of it.
class ErrorReport {
  public:
    explicit ErrorReport(core::MessageSink& sink) : m_sink(&sink) {}

    void setSink(core::MessageSink& sink) { m_sink = &sink; }

    // Shows `message` with a full stop added when it has none. Returns false when the
    // report was dropped because another one is still open.
    bool report(const QString& message);

    bool isOpen() const { return m_open; }

    static QString reportText(const QString& message);

  private:
    core::MessageSink* m_sink;
    bool m_open = false;
};

}  // namespace app
