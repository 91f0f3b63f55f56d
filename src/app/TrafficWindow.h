#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <array>

#include "app/InstanceTableModel.h"
#include "app/SpeedGraph.h"
#include "app/TotalsTableModel.h"
#include "core/SpeedHistory.h"

namespace engine {
class Engine;
}

namespace app {

// The Traffic window: the speed graph with its period and its series (both kept in
// config.kfg), the table of the instances, and the totals of the last 31 days and 12 months.
// It only shows what the engine's traffic meter measured; while it is hidden nothing in it is
// drawn or laid out, and each sample while it is shown repaints the graph and the tables.
class TrafficWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TrafficWindow(engine::Engine& engine, QWidget* parent = nullptr);

    // Shows the window at its remembered place and size (or a default one), or brings it
    // forward when it is already shown.
    void showAndRaise();

    QComboBox* periodBox;
    std::array<QCheckBox*, core::SpeedSeries::kCount> seriesBoxes{};
    SpeedGraph* graph;
    QTabWidget* tables;
    QTableView* instanceTable;
    QTableView* dayTable;
    QTableView* monthTable;

    // The window's place and size as config.kfg keeps it ("x,y,width,height"), and back; an
    // empty or odd text gives no rectangle.
    static QString placeText(const QRect& place);
    static QRect placeOf(const QString& text);

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* buildSeriesBoxes();
    void sampled();
    void periodChosen(int index);
    void seriesChosen();
    void storePlace();

    engine::Engine& m_engine;
    InstanceTableModel m_instances;
    TotalsTableModel m_days;
    TotalsTableModel m_months;
    bool m_placed = false;
};

}  // namespace app
