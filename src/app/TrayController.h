#pragma once

#include <QAction>
#include <QMenu>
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
//
// The icon's context menu offers "Show", "Traffic", "Devices", "Start"/"Stop" and "Quit" (only
// while idle, as closing the window is); the window acts on what it asks for.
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

    // The most the shell shows of a tip: 128 UTF-16 units with the closing zero.
    static constexpr int kTipLimit = 127;

    // Extra lines for the tip while running: each line's instance and traffic (`figures`)
    // and each serving line's speeds (`speeds`). Where the title and both do not fit within
    // kTipLimit, the speeds stand in place of the figures (which the Traffic window shows);
    // whatever does not fit even so is cut. Empty lists leave the plain tip. Updates a tip
    // that is showing.
    void setDetailLines(const QStringList& figures, const QStringList& speeds = {});
    QString toolTip() const;

    // A device other than this computer used line `line` for the first time since Start:
    // told as a message from the icon while the window is in the tray. Whether it was shown.
    bool tellNewDevice(const QString& address, int line);

    // The menu's "Start"/"Stop" follows the running state; "Quit" is offered only while idle.
    void setRunning(bool running);
    const QMenu& menu() const { return m_menu; }
    QAction* showAction() const { return m_show; }
    QAction* trafficAction() const { return m_traffic; }
    QAction* devicesAction() const { return m_devices; }
    QAction* startStopAction() const { return m_startStop; }
    QAction* quitAction() const { return m_quit; }

  signals:
    void trafficAsked();
    void devicesAsked();
    void startStopAsked();
    void quitAsked();

  private:
    QWidget& m_window;
    QSystemTrayIcon m_icon;
    bool m_trayAvailable;
    bool m_inTray = false;
    Route m_route = Route::HideButton;
    QStringList m_figureLines;
    QStringList m_speedLines;
    QMenu m_menu;
    QAction* m_show;
    QAction* m_traffic;
    QAction* m_devices;
    QAction* m_startStop;
    QAction* m_quit;
};

}  // namespace app
