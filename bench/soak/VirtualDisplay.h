// A virtual X display (Xvfb) for the whole program's window, on a display number Xvfb picks
// itself among the free ones, so that runs side by side never meet.
#pragma once

#include <QProcess>
#include <QString>

namespace soak {

class VirtualDisplay {
  public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Starts Xvfb and waits until it serves; false when it could not.
    bool start();
    // ":N", once started.
    QString name() const { return m_name; }

  private:
    QProcess m_server;
    QString m_name;
};

}  // namespace soak
