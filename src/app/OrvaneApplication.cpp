#include "app/OrvaneApplication.h"

#include <exception>

namespace app {

OrvaneApplication::OrvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

OrvaneApplication* OrvaneApplication::instance() {
    return qobject_cast<OrvaneApplication*>(QCoreApplication::instance());
}

bool OrvaneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        m_errorReport.report(QString::fromUtf8(error.what()));
    } catch (...) {
        m_errorReport.report(QStringLiteral("An unexpected error occurred"));
    }
    return false;
}

}  // namespace app
