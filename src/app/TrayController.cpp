/*
 * Moves a window between the screen and the notification area, with m_inTray recording which of
 * the two holds. Hiding sets the flag and restoring clears it; a repeated hide request or a press
 * on the icon while the window is shown changes nothing. The tip joins the text of the last route
 * with the stored detail lines.
 */
#include "app/TrayController.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace app {

TrayController::TrayController(QWidget& window, bool trayAvailable, QObject* parent)
    : QObject(parent), m_window(window), m_trayAvailable(trayAvailable) {
    // A tray icon needs a picture to be seen and pressed, so a window without one borrows a
    // standard icon from the style.
    QIcon icon = window.windowIcon();
    if (icon.isNull()) {
        icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    }
    m_icon.setIcon(icon);
    connect(&m_icon, &QSystemTrayIcon::activated, this, &TrayController::iconActivated);
}

bool TrayController::systemTrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QString TrayController::tipFor(Route route) {
    return route == Route::HideButton ? tr("Orvane, Smart Multi Psiphon Manager")
                                      : tr("Orvane XE, Smart Multi Psiphon Manager");
}

void TrayController::hideToTray(Route route) {
    if (m_inTray) {
        return;
    }
    if (!m_trayAvailable) {
        // No notification area: hiding would strand the window.
        if (!m_window.isMinimized()) {
            m_window.showMinimized();
        }
        return;
    }
    // Set before the tip is built, because toolTip() reads m_route.
    m_route = route;
    m_window.hide();
    m_icon.setToolTip(toolTip());
    m_icon.show();
    m_inTray = true;
}

void TrayController::windowMinimized() {
    if (!m_trayAvailable || m_inTray) {
        return;
    }
    // Hiding from inside the state change confuses some window managers; hide once it is
    // done, and only if the window is still minimized by then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Being queued on this object, the call is dropped if the controller is destroyed
            // first. Two queued calls hide once, since hideToTray() checks m_inTray.
            if (m_window.isMinimized()) {
                hideToTray(Route::Minimize);
            }
        },
        Qt::QueuedConnection);
}

void TrayController::iconActivated(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger && m_inTray) {
        restore();
    }
}

void TrayController::restore() {
    m_icon.hide();
    m_inTray = false;
    if (m_window.isMinimized()) {
        // Clears only the minimized bit, so a window that was maximized before comes back
        // maximized.
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    }
    if (m_window.isHidden()) {
        m_window.show();
    }
    m_window.raise();
    m_window.activateWindow();
}

void TrayController::setDetailLines(const QStringList& lines) {
    m_detailLines = lines;
    if (m_inTray) {
        m_icon.setToolTip(toolTip());
    }
}

QString TrayController::toolTip() const {
    QStringList parts{tipFor(m_route)};
    parts.append(m_detailLines);
    return parts.join(QLatin1Char('\n'));
}

}  // namespace app
