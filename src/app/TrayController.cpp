/*
 * Moves a window between the desktop and the notification area and keeps the icon's menu and tip
 * up to date. hideToTray() and restore() flip m_inTray, which the other methods check before they
 * hide, show a message or refresh the tip. Of the menu entries, "Show" acts here, while the rest
 * emit signals for their receiver to act on. Detail lines are stored at any time and turned into a
 * tip by toolTip().
 */
#include "app/TrayController.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include "app/Captions.h"

namespace app {

TrayController::TrayController(QWidget& window, bool trayAvailable, QObject* parent)
    : QObject(parent), m_window(window), m_trayAvailable(trayAvailable) {
    QIcon icon = window.windowIcon();
    // A window without an icon of its own gets a stock one from the style, since a tray icon needs
    // an image to be seen.
    if (icon.isNull()) {
        icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    }
    m_icon.setIcon(icon);
    connect(&m_icon, &QSystemTrayIcon::activated, this, &TrayController::iconActivated);

    m_show = m_menu.addAction(tr("Show"), this, [this] { restore(); });
    m_traffic = m_menu.addAction(tr("Traffic"), this, [this] { emit trafficAsked(); });
    m_devices = m_menu.addAction(tr("Devices"), this, [this] { emit devicesAsked(); });
    m_startStop = m_menu.addAction(QString(), this, [this] { emit startStopAsked(); });
    m_menu.addSeparator();
    m_quit = m_menu.addAction(tr("Quit"), this, [this] { emit quitAsked(); });
    // Gives the entry created without text its first caption, so it must come after both
    // m_startStop and m_quit are set.
    setRunning(false);
    m_icon.setContextMenu(&m_menu);
}

void TrayController::setRunning(bool running) {
    m_startStop->setText(Captions::startButton(running));
    m_quit->setEnabled(!running);
}

bool TrayController::tellNewDevice(const QString& address, int line) {
    // Outside the tray the message is dropped, not kept for later; the caller learns this from the
    // result.
    if (!m_inTray) {
        return false;
    }
    m_icon.showMessage(QStringLiteral("Orvane"),
                       tr("A device at %1 uses line %2").arg(address).arg(line));
    return true;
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
    // Stored before toolTip() runs, because the title depends on the route.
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
        // Clears only the minimized bit, so a maximized window comes back maximized. Done before
        // show(), or a window hidden while minimized would return to the task bar.
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    }
    if (m_window.isHidden()) {
        m_window.show();
    }
    m_window.raise();
    m_window.activateWindow();
}

void TrayController::setDetailLines(const QStringList& figures, const QStringList& speeds) {
    m_figureLines = figures;
    m_speedLines = speeds;
    if (m_inTray) {
        m_icon.setToolTip(toolTip());
    }
}

QString TrayController::toolTip() const {
    const QString title = tipFor(m_route);
    const auto with = [&title](const QStringList& lines) { return QStringList(title) + lines; };
    QString tip = with(m_figureLines + m_speedLines).join(QLatin1Char('\n'));
    // The figures are given up only when there are speeds to show instead; without speeds they
    // stay and are cut below.
    if (tip.size() > kTipLimit && !m_speedLines.isEmpty()) {
        tip = with(m_speedLines).join(QLatin1Char('\n'));
    }
    // The last unit kept is index 126. If that is the first half of a pair, 126 units remain
    // instead of 127.
    if (tip.size() > kTipLimit) {
        // Never half a surrogate pair.
        tip.truncate(tip.at(kTipLimit - 1).isHighSurrogate() ? kTipLimit - 1 : kTipLimit);
    }
    return tip;
}

}  // namespace app
