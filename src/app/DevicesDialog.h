#pragma once

#include <QDialog>
#include <QTimer>

#include "app/DeviceTableModel.h"

class QPushButton;
class QTableView;

namespace engine {
class Engine;
}  // namespace engine

namespace app {

// "Devices": who used the lines since Start, with a Block or Unblock action for the address
// chosen. It reads the engine's figures once a second while it is shown, and nothing while it
// is hidden. Nothing of it is kept beyond the run.
class DevicesDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kRefreshMs = 1000;

    explicit DevicesDialog(engine::Engine& engine, QWidget* parent = nullptr);

    void showAndRaise();
    // The refresh timer's tick: the figures as they are now.
    void refresh();

    DeviceTableModel& model() { return m_model; }
    QTableView* table() const { return m_table; }
    QPushButton* blockButton() const { return m_block; }
    const QTimer& refreshTimer() const { return m_refresh; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // The action follows the chosen address: "Block", or "Unblock" for a blocked one.
    void showAction();
    void blockClicked();
    int chosenRow() const;

    engine::Engine& m_engine;
    DeviceTableModel m_model;
    QTableView* m_table;
    QPushButton* m_block;
    QTimer m_refresh;
};

}  // namespace app
