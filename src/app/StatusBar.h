#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

namespace app {

// The window's status bar: four text panels side by side (computer name, local address,
// total traffic, credit). A click anywhere on it raises clicked().
class StatusBar : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kPanelCount = 4;

    explicit StatusBar(QWidget* parent = nullptr);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    QLabel* panel(int panel) const;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::array<QLabel*, kPanelCount> m_panels{};
};

}  // namespace app
