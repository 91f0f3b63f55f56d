#pragma once

#include <QObject>

namespace app {

// Gives a widget that has no click signal (a label) one: a left-button release inside the
// widget after a press on it, as a click on a button is counted.
class ClickFilter : public QObject {
    Q_OBJECT
  public:
    // Watches `target`; the filter is owned by it.
    static ClickFilter* install(QWidget* target);

  signals:
    void clicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit ClickFilter(QWidget* target);
    bool m_pressed = false;
};

}  // namespace app
