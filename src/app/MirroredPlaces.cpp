#include "app/MirroredPlaces.h"

#include <QEvent>
#include <QWidget>

namespace app {

MirroredPlaces::MirroredPlaces(QWidget* container) : QObject(container), m_container(container) {
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            m_designLeft.emplace_back(child, child->x());
        }
    }
    container->installEventFilter(this);
    place();
}

void MirroredPlaces::mirror(std::initializer_list<QWidget*> containers) {
    for (QWidget* container : containers) {
        new MirroredPlaces(container);
    }
}

void MirroredPlaces::place() {
    const int width = m_container->width();
    for (const auto& [child, left] : m_designLeft) {
        if (child) {
            child->move(width - left - child->width(), child->y());
        }
    }
}

bool MirroredPlaces::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_container && event->type() == QEvent::Resize) {
        place();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace app
