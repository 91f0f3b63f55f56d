#include "app/ErrorReport.h"

namespace app {

QString ErrorReport::reportText(const QString& message) {
    if (message.endsWith(QLatin1Char('.'))) {
        return message;
    }
    return message + QLatin1Char('.');
}

bool ErrorReport::report(const QString& message) {
    if (m_open) {
        return false;
    }
    m_open = true;
    struct Closer {
        bool& open;
        ~Closer() { open = false; }
    } closer{m_open};
    m_sink->showError(reportText(message));
    return true;
}

}  // namespace app
