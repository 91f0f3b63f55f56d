/*
 * Shows the window or hides it to the tray, then queues the Start click without waiting for the
 * tray. A minimized start looks for the tray at once, then on each trayPoll tick while m_looksLeft
 * lasts.
 */
#include "app/StartupRoutine.h"

#include <algorithm>

#include "app/MainWindow.h"

namespace app {

StartupRoutine::StartupRoutine(MainWindow& window, Options options, QObject* parent)
    : QObject(parent), m_window(window), m_options(std::move(options)) {
    if (!m_options.trayAvailable) {
        // Calling an empty std::function would throw, so a missing check counts as no tray.
        m_options.trayAvailable = [] { return false; };
    }
    trayPoll.setObjectName(QStringLiteral("trayPoll"));
    trayPoll.setInterval(m_options.trayPollMs);
    connect(&trayPoll, &QTimer::timeout, this, [this] { trayPollTimer(); });
}

void StartupRoutine::run() {
    if (m_options.minimized) {
        hideWhenTrayAppears();
    } else {
        m_window.show();
    }
    if (m_window.engine().settings().pressStart) {
        // Once the event loop runs, as a click would come: the same handler, the same
        // messages.
        QTimer::singleShot(0, m_window.startBtn, &QPushButton::click);
    }
}

void StartupRoutine::hideWhenTrayAppears() {
    if (m_options.trayAvailable()) {
        m_window.tray().setTrayAvailable(true);
        m_window.hideBtnClick();
        return;
    }
    const int poll = std::max(1, m_options.trayPollMs);
    // Rounds up: 10000 ms at 250 ms gives 40 looks, 100 ms still gives one, and no wait gives
    // none.
    m_looksLeft = (std::max(0, m_options.trayWaitMs) + poll - 1) / poll;
    if (m_looksLeft == 0) {
        m_window.showMinimized();
        return;
    }
    trayPoll.start();
}

void StartupRoutine::trayPollTimer() {
    if (m_looksLeft <= 0) {
        trayPoll.stop();
        return;
    }
    // Counted before looking, so the last look can still find the tray before the window is
    // minimized.
    --m_looksLeft;
    if (m_options.trayAvailable()) {
        m_looksLeft = 0;
        trayPoll.stop();
        m_window.tray().setTrayAvailable(true);
        m_window.hideBtnClick();
    } else if (m_looksLeft == 0) {
        // No notification area: hiding would leave no way back to the window.
        trayPoll.stop();
        m_window.showMinimized();
    }
}

}  // namespace app
