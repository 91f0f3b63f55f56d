#pragma once

#include <QObject>

class QSocketNotifier;

namespace sim {

// Turns SIGTERM and SIGINT into a Qt signal on the event loop, so that the program can end
// cleanly instead of dying inside a handler.
class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignals(QObject* parent = nullptr);

  signals:
    void terminationRequested(int signalNumber);

  private:
    static void onSignal(int signalNumber);
    void readPipe();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace sim
