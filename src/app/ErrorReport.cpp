#include "app/ErrorReport.h"

namespace app {

QString ErrorReport::reportText(const QString& message) {
    if (message.endsWith(QLatin1Char('.'))) {
        return message;
    }
    return message + QLatin1Char('.');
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
