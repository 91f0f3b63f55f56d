#pragma once

#include <QApplication>

#include "app/ErrorReport.h"
#include "app/MessageBoxSink.h"

namespace app {

// The application object. Its notify() is the one place where an error that escapes a
// handler or a timer tick is caught: the handler ends there, the error is reported, and
// the program and its timers go on.
class OrvaneApplication : public QApplication {
    Q_OBJECT
  public:
    OrvaneApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    ErrorReport& errorReport() { return m_errorReport; }
    MessageBoxSink& messageBoxes() { return m_messageBoxes; }

    static OrvaneApplication* instance();

  signals:
    // The system ends the program (Windows ends the session, a session manager tells it to
    // die): emitted before Qt asks the windows to close.
    void quitRequested();

  protected:
    bool event(QEvent* event) override;

  private:
    MessageBoxSink m_messageBoxes;
    ErrorReport m_errorReport{m_messageBoxes};
};

}  // namespace app
