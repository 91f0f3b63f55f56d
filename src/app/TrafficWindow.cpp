#include "app/TrafficWindow.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "app/Captions.h"
#include "core/TrafficMeter.h"
#include "engine/Engine.h"

namespace app {

namespace {

QTableView* tableOf(QAbstractItemModel* model, const char* name, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setModel(model);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QIcon swatch(const QColor& color) {
    QPixmap pixmap(12, 12);
    pixmap.fill(color);
    return QIcon(pixmap);
}

}  // namespace

TrafficWindow::TrafficWindow(engine::Engine& engine, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_engine(engine),
      m_instances(engine.state(), engine.trafficMeter()),
      m_days(engine.trafficMeter().totals(), TotalsTableModel::Span::Days),
      m_months(engine.trafficMeter().totals(), TotalsTableModel::Span::Months) {
    setObjectName(QStringLiteral("trafficWindow"));
    setWindowTitle(tr("Orvane: Traffic"));

    periodBox = new QComboBox(this);
    periodBox->setObjectName(QStringLiteral("periodBox"));
    periodBox->addItems(
        {tr("5 minutes"), tr("30 minutes"), tr("6 hours"), tr("12 hours"), tr("24 hours")});
    graph = new SpeedGraph(engine.trafficMeter().history(), this);

    tables = new QTabWidget(this);
    tables->setObjectName(QStringLiteral("trafficTables"));
    instanceTable = tableOf(&m_instances, "instanceTable", tables);
    dayTable = tableOf(&m_days, "dayTable", tables);
    monthTable = tableOf(&m_months, "monthTable", tables);
    tables->addTab(instanceTable, tr("Instances"));
    tables->addTab(dayTable, tr("Last 31 days"));
    tables->addTab(monthTable, tr("Last 12 months"));

    auto* periodRow = new QHBoxLayout;
    auto* periodLabel = new QLabel(tr("Period:"), this);
    periodLabel->setBuddy(periodBox);
    periodRow->addWidget(periodLabel);
    periodRow->addWidget(periodBox);
    periodRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(periodRow);
    layout->addWidget(buildSeriesBoxes());
    layout->addWidget(graph, 3);
    layout->addWidget(tables, 2);

    const core::UserSettings& settings = engine.settings();
    periodBox->setCurrentIndex(std::clamp(settings.graphPeriod, 0, core::kGraphPeriodCount - 1));
    graph->setPeriod(static_cast<core::GraphPeriod>(periodBox->currentIndex()));
    const auto mask = static_cast<unsigned>(settings.graphSeries);
    for (int s = 0; s < core::SpeedSeries::kCount; ++s) {
        seriesBoxes[static_cast<std::size_t>(s)]->setChecked((mask >> s) & 1u);
    }
    graph->setSeries(mask);

    connect(periodBox, &QComboBox::activated, this, &TrafficWindow::periodChosen);
    for (QCheckBox* box : seriesBoxes) {
        connect(box, &QCheckBox::clicked, this, &TrafficWindow::seriesChosen);
    }
    connect(&engine.trafficMeter(), &core::TrafficMeter::sampled, this, &TrafficWindow::sampled);
    resize(900, 620);
}

QWidget* TrafficWindow::buildSeriesBoxes() {
    auto* boxes = new QWidget(this);
    auto* grid = new QGridLayout(boxes);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](int series, const QString& caption, int row, int column) {
        auto* box = new QCheckBox(caption, boxes);
        box->setObjectName(QStringLiteral("series%1").arg(series));
        box->setIcon(swatch(SpeedGraph::colorOf(series)));
        seriesBoxes[static_cast<std::size_t>(series)] = box;
        grid->addWidget(box, row, column);
    };
    for (int line = 1; line <= core::kLineCount; ++line) {
        const QString name = Captions::leftToRight(QStringLiteral("#%1").arg(line));
        //: A series of the speed graph: a line's or an instance's (%1) download.
        add(core::SpeedSeries::line(line, false), tr("%1 ↓").arg(name), 0, (line - 1) * 2);
        //: A series of the speed graph: a line's or an instance's (%1) upload.
        add(core::SpeedSeries::line(line, true), tr("%1 ↑").arg(name), 0, (line - 1) * 2 + 1);
    }
    for (int instance = 1; instance <= core::kInstanceCount; ++instance) {
        const QString name = Captions::leftToRight(QStringLiteral("P%1").arg(instance));
        const int row = 1 + (instance - 1) / 2;
        const int column = ((instance - 1) % 2) * 2;
        add(core::SpeedSeries::instance(instance, false), tr("%1 ↓").arg(name), row, column);
        add(core::SpeedSeries::instance(instance, true), tr("%1 ↑").arg(name), row, column + 1);
    }
    grid->setColumnStretch(4, 1);
    return boxes;
}

void TrafficWindow::showAndRaise() {
    if (!m_placed) {
        m_placed = true;
        const QRect place = placeOf(m_engine.settings().trafficWindow);
        const QScreen* screen =
            place.isValid() ? QGuiApplication::screenAt(place.center()) : nullptr;
        if (screen) {
            setGeometry(place);
        }
    }
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

void TrafficWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    sampled();
}

void TrafficWindow::sampled() {
    if (!isVisible()) {
        return;
    }
    graph->sampled();
    m_instances.refresh();
    m_days.refresh();
    m_months.refresh();
}

void TrafficWindow::periodChosen(int index) {
    graph->setPeriod(static_cast<core::GraphPeriod>(index));
    m_engine.settingsEdited([this, index] { m_engine.settings().graphPeriod = index; });
}

void TrafficWindow::seriesChosen() {
    unsigned mask = 0;
    for (int s = 0; s < core::SpeedSeries::kCount; ++s) {
        if (seriesBoxes[static_cast<std::size_t>(s)]->isChecked()) {
            mask |= 1u << s;
        }
    }
    graph->setSeries(mask);
    m_engine.settingsEdited(
        [this, mask] { m_engine.settings().graphSeries = static_cast<int>(mask); });
}

void TrafficWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    storePlace();
}

void TrafficWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    storePlace();
}

void TrafficWindow::storePlace() {
    if (!isVisible()) {
        return;
    }
    const QString place = placeText(geometry());
    m_engine.settingsEdited([this, place] { m_engine.settings().trafficWindow = place; });
}

QString TrafficWindow::placeText(const QRect& place) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

QRect TrafficWindow::placeOf(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 4) {
        return {};
    }
    std::array<int, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        bool ok = false;
        values[i] = parts[static_cast<qsizetype>(i)].trimmed().toInt(&ok);
        if (!ok) {
            return {};
        }
    }
    const QRect place(values[0], values[1], values[2], values[3]);
    return place.width() >= 200 && place.height() >= 150 ? place : QRect();
}

}  // namespace app
