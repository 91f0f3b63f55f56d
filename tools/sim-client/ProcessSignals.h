#pragma once

#include <QObject>

namespace sim {

// Turns requests from outside into Qt signals on the event loop. On POSIX: SIGTERM and SIGINT
// end the program cleanly instead of inside a handler, SIGUSR1 makes the pretend tunnel fail now,
// so that a test can choose the moment of a fallback, SIGUSR2 makes it die silently now and
// SIGHUP makes it read its rate limits again. On Windows: Ctrl+C, Ctrl+Break and closing the
// console end it, and the named events of FallbackRequest.h make it fall back, die silently or
// read its rate limits again.
class ProcessSignals : public QObject {
    Q_OBJECT
  public:
    explicit ProcessSignals(QObject* parent = nullptr);
    ~ProcessSignals() override;

  signals:
    void terminationRequested();
    void fallbackRequested();
    void deadTunnelRequested();
    void rateReloadRequested();

  private:
    void setUp();
};

}  // namespace sim
