#include "app/InstanceRegionsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/RegionBox.h"

namespace app {

InstanceRegionsDialog::InstanceRegionsDialog(
    const QStringList& offered, const std::array<QString, core::kInstanceCount>& current,
    QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("InstanceRegions"));
    setWindowTitle(tr("Each instance its own region"));

    auto* note = new QLabel(
        tr("Each instance's file is written with its own region. A client sees it at its next "
           "start."));
    note->setObjectName(QStringLiteral("regionsNote"));
    note->setWordWrap(true);

    auto* form = new QFormLayout;
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        QComboBox* box = regionBoxes[at] = new QComboBox;
        box->setObjectName(QStringLiteral("regionP%1").arg(n));
        RegionBox::fill(box, offered, current[at]);
        auto* label = new QLabel(tr("Psiphon %1").arg(n));
        label->setBuddy(box);
        // Room to spare: fonts differ between systems by a few pixels.
        label->setMinimumWidth(label->sizeHint().width() * 11 / 10);
        form->addRow(label, box);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::array<QString, core::kInstanceCount> InstanceRegionsDialog::chosenCodes() const {
    std::array<QString, core::kInstanceCount> codes;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        codes[at] = RegionBox::code(regionBoxes[at]);
    }
    return codes;
}

}  // namespace app
