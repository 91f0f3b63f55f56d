#pragma once

#include <QObject>

namespace sim {

// Turns requests from outside into Qt signals on the event loop. On POSIX: SIGTERM and SIGINT
// end the program cleanly instead of inside a handler, and SIGUSR1 makes the pretend tunnel fail
// now, so that a test can choose the moment of a fallback. On Windows: Ctrl+C, Ctrl+Break and
// closing the console end it, and the named event of FallbackRequest.h makes it fall back.
class ProcessSignals : public QObject {
    Q_OBJECT
  public:
    explicit ProcessSignals(QObject* parent = nullptr);
    ~ProcessSignals() override;

  signals:
    void terminationRequested();
    void fallbackRequested();

  private:
    void setUp();
};

}  // namespace sim
