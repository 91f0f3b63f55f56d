#include "app/DevicesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "engine/Engine.h"

namespace app {

DevicesDialog::DevicesDialog(engine::Engine& engine, QWidget* parent)
    : QDialog(parent), m_engine(engine), m_model(this) {
    setObjectName(QStringLiteral("Devices"));
    setWindowTitle(tr("Devices"));
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("deviceTable"));
    m_table->setModel(&m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setToolTip(
        tr("Each address that used a line since Start: its open connections, "
           "its traffic today and when it was last seen."));

    m_block = new QPushButton(tr("Block"));
    m_block->setObjectName(QStringLiteral("blockBtn"));
    m_block->setToolTip(
        tr("Closes the connections of the address chosen and refuses it "
           "until Stop, or until it is unblocked."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->addButton(m_block, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_block, &QPushButton::clicked, this, [this] { blockClicked(); });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { showAction(); });
    connect(&m_model, &QAbstractItemModel::dataChanged, this, [this] { showAction(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(520, 300);

    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, [this] { refresh(); });
    showAction();
}

void DevicesDialog::showAndRaise() {
    show();
    raise();
    activateWindow();
}

void DevicesDialog::refresh() {
    m_model.setDevices(m_engine.devices());
}

void DevicesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    refresh();
    m_refresh.start();
}

void DevicesDialog::hideEvent(QHideEvent* event) {
    m_refresh.stop();
    QDialog::hideEvent(event);
}

int DevicesDialog::chosenRow() const {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void DevicesDialog::showAction() {
    const int row = chosenRow();
    const bool blocked = row >= 0 && m_model.device(row).blocked;
    m_block->setText(blocked ? tr("Unblock") : tr("Block"));
    m_block->setEnabled(row >= 0);
}

void DevicesDialog::blockClicked() {
    const int row = chosenRow();
    if (row < 0) {
        return;
    }
    const core::DeviceFigures& device = m_model.device(row);
    if (device.blocked) {
        m_engine.unblockDevice(device.address);
    } else {
        m_engine.blockDevice(device.address);
    }
    refresh();
}

}  // namespace app
