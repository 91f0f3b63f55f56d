#pragma once

#include <QObject>

class QSocketNotifier;

namespace sim {

// Turns process signals into Qt signals on the event loop: SIGTERM and SIGINT end the program
// cleanly instead of inside a handler; SIGUSR1 makes the pretend tunnel fail now, so that a test
// can choose the moment of a fallback.
class ProcessSignals : public QObject {
    Q_OBJECT
  public:
    explicit ProcessSignals(QObject* parent = nullptr);

  signals:
    void terminationRequested();
    void fallbackRequested();

  private:
    static void onSignal(int signalNumber);
    void readPipe();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace sim
