#include "app/ErrorReport.h"

#include <QCoreApplication>

namespace app {

QString ErrorReport::reportText(const QString& message) {
    // The full stop of the user's language ("。" in Chinese); a message that ends with it, or
    // with a point, has one.
    //: The full stop that ends a sentence.
    const QString fullStop = QCoreApplication::translate("app::ErrorReport", ".");
    if (message.endsWith(QLatin1Char('.')) || message.endsWith(fullStop)) {
        return message;
    }
    return message + fullStop;
}

void ErrorReport::showNotice(const core::Notice& notice) {
    if (notice.kind == core::Notice::Kind::Error) {
        m_sink->showError(notice.text);
    } else {
        m_sink->showPlain(notice.text);
    }
}

bool ErrorReport::report(const QString& message) {
    const QString text = reportText(message);
    if (m_open) {
        if (text != m_openText && !m_waiting.contains(text)) {
            m_waiting << text;
        }
        return false;
    }
    m_open = true;
    struct Closer {
        ErrorReport& report;
        ~Closer() {
            report.m_open = false;
            report.m_openText.clear();
        }
    } closer{*this};
    m_openText = text;
    m_sink->showError(text);
    while (!m_waiting.isEmpty()) {
        m_openText = m_waiting.takeFirst();
        m_sink->showError(m_openText);
    }
    return true;
}

}  // namespace app
