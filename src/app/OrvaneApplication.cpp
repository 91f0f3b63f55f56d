#include "app/OrvaneApplication.h"

#include <exception>

#include "platform/ProductNames.h"

namespace app {

OrvaneApplication::OrvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The name of the per-user folders. The product's name is each window's own caption. No
    // display name is set: Qt would append it to every dialog's caption, after a dash.
    setApplicationName(QString::fromLatin1(platform::product::kApplicationName));
    setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    // Lets a Wayland desktop match the window to its menu entry and icon.
    setDesktopFileName(QString::fromLatin1(platform::product::kAppId));
}

OrvaneApplication* OrvaneApplication::instance() {
    return qobject_cast<OrvaneApplication*>(QCoreApplication::instance());
}

bool OrvaneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        m_errorReport.report(QString::fromUtf8(error.what()));
    } catch (...) {
        m_errorReport.report(tr("An unexpected error occurred"));
    }
    return false;
}

bool OrvaneApplication::event(QEvent* event) {
    if (event->type() == QEvent::Quit) {
        emit quitRequested();
    }
    return QApplication::event(event);
}

}  // namespace app
