#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "app/TrayController.h"

namespace app {

class MainWindow;

// What Orvane does once its window exists: shows it, or, started with --minimized, sends it to
// the notification area as the Hide button does; then presses Start when "Press Start when
// Orvane starts" is ticked.
//
// At login the notification area may come up a few seconds after Orvane: a minimized start
// looks for it every poll interval until the wait is over, and only then leaves the window
// minimized on the task bar instead. The window is not shown meanwhile.
class StartupRoutine : public QObject {
    Q_OBJECT
  public:
    struct Options {
        bool minimized = false;
        int trayWaitMs = 10000;
        int trayPollMs = 250;
        // Whether the desktop has a notification area now.
        std::function<bool()> trayAvailable = &TrayController::systemTrayAvailable;
    };

    StartupRoutine(MainWindow& window, Options options, QObject* parent = nullptr);

    void run();

    // One look for the notification area while a minimized start waits for it.
    void trayPollTimer();
    bool waitingForTray() const { return m_looksLeft > 0; }

    QTimer trayPoll;

  private:
    void hideWhenTrayAppears();

    MainWindow& m_window;
    Options m_options;
    int m_looksLeft = 0;
};

}  // namespace app
