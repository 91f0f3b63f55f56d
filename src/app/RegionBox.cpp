#include "app/RegionBox.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "core/ServerRegions.h"
#include "engine/Engine.h"

namespace app {

void RegionBox::fill(QComboBox* box, const QStringList& codes, const QString& selected) {
    box->clear();
    for (const QString& code : codes) {
        box->addItem(engine::Engine::regionName(code), code);
    }
    if (!codes.contains(selected) && core::ServerRegions::isCode(selected)) {
        box->addItem(engine::Engine::regionName(selected), selected);
    }
    box->setCurrentIndex(0);
    select(box, selected);
}

void RegionBox::refill(QComboBox* box, const QStringList& codes) {
    const QSignalBlocker quiet(box);
    fill(box, codes, code(box));
}

bool RegionBox::select(QComboBox* box, const QString& code) {
    const int index = box->findData(code);
    if (index < 0) {
        return false;
    }
    box->setCurrentIndex(index);
    return true;
}

QString RegionBox::code(const QComboBox* box) {
    return box->currentIndex() < 0 ? QString() : box->currentData().toString();
}

}  // namespace app
