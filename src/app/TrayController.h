#pragma once

#include <QObject>
#include <QStringList>
#include <QSystemTrayIcon>

class QWidget;

namespace app {

// Sends the main window to the notification area and brings it back.
//
// Shown (no icon) -> hidden (icon with a tip) by the Hide button or the minimize command;
// hidden -> shown by a left press on the icon. Every other action on the icon changes
// nothing. Where the desktop has no notification area, hiding would leave no way back, so
// both routes leave the window minimized (reachable from the task bar) instead.
class TrayController : public QObject {
    Q_OBJECT
  public:
    enum class Route { HideButton, Minimize };

    // `trayAvailable` is normally systemTrayAvailable(); tests pass either value.
    TrayController(QWidget& window, bool trayAvailable, QObject* parent = nullptr);

    static bool systemTrayAvailable();
    static QString tipFor(Route route);

    // The Hide button and the minimize command. Does nothing while already in the tray.
    void hideToTray(Route route);
    // To be called when the window has just been minimized (its default handling done):
    // the window goes to the tray right after the state change has settled.
    void windowMinimized();
    // What the icon reports; only a left press (Trigger) restores the window.
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

    // Brings the window forward wherever it is: out of the notification area, off the task
    // bar, or from behind other windows (a second start of Orvane asks for this).
    void restore();

    bool inTray() const { return m_inTray; }
    bool trayAvailable() const { return m_trayAvailable; }
    // The notification area came up (or went) after the controller was made.
    void setTrayAvailable(bool available) { m_trayAvailable = available; }
    const QSystemTrayIcon& icon() const { return m_icon; }

    // Extra lines for the tip while running (each line's instance and traffic); an empty
    // list leaves the plain tip. Updates a tip that is showing.
    void setDetailLines(const QStringList& lines);
    QString toolTip() const;

  private:
    QWidget& m_window;
    QSystemTrayIcon m_icon;
    bool m_trayAvailable;
    bool m_inTray = false;
    Route m_route = Route::HideButton;
    QStringList m_detailLines;
};

}  // namespace app
