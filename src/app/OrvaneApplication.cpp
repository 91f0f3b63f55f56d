#include "app/OrvaneApplication.h"

#include <exception>

namespace app {

OrvaneApplication::OrvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The name of the per-user folders (~/.local/share/Orvane, ~/.config/Orvane). The title
    // "Orvane XE" is each window's own caption. No display name is set: Qt would append it to
    // every dialog's caption ("Information — Orvane XE").
    setApplicationName(QStringLiteral("Orvane"));
    setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    // Lets a Wayland desktop match the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral(ORVANE_APP_ID));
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
