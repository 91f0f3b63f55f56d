#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

#include "core/InstanceStatus.h"

class QComboBox;

namespace app {

// "Each instance its own region": one region drop-down per instance, opened by "OK" on the
// O-Settings page when "Each instance its own region" is ticked. Each drop-down starts at the
// region its instance's file holds; OK gives the four choices to the page's "OK", Cancel
// writes nothing.
class InstanceRegionsDialog : public QDialog {
    Q_OBJECT
  public:
    // `offered`: the region codes of the lists, in order ("Best Performance" is the empty
    // code); `current`: each instance's code now (instance N at N - 1). A current code that is
    // a region code but not offered is added to its own list, so that it shows as it is.
    InstanceRegionsDialog(const QStringList& offered,
                          const std::array<QString, core::kInstanceCount>& current,
                          QWidget* parent = nullptr);

    // The drop-downs of P1 to P4 (`regionP1` .. `regionP4`).
    std::array<QComboBox*, core::kInstanceCount> regionBoxes{};

    // Each instance's chosen code, instance N at N - 1.
    std::array<QString, core::kInstanceCount> chosenCodes() const;
};

}  // namespace app
