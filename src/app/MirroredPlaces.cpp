#include "app/MirroredPlaces.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace app {

namespace {

// A label aligns its text by the text's own direction, so "Psiphon 1" would stay on the left
// of its mirrored place: a label that starts at its left edge starts at its right one now.
void alignFromTheRight(QLabel* label) {
    const Qt::Alignment alignment = label->alignment();
    if ((alignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft) {
        label->setAlignment((alignment & Qt::AlignVertical_Mask) | Qt::AlignRight |
                            Qt::AlignAbsolute);
    }
}

}  // namespace

MirroredPlaces::MirroredPlaces(QWidget* container) : QObject(container), m_container(container) {
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            m_designLeft.emplace_back(child, child->x());
            if (auto* label = qobject_cast<QLabel*>(child)) {
                alignFromTheRight(label);
            }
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
