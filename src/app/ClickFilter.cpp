/*
 * Turns a left-button press and release on one widget into a single clicked() signal, remembering
 * the press in m_pressed between the two events; the widget still receives both.
 */
#include "app/ClickFilter.h"

#include <QMouseEvent>
#include <QWidget>

namespace app {

ClickFilter::ClickFilter(QWidget* target) : QObject(target) {
    target->installEventFilter(this);
}

ClickFilter* ClickFilter::install(QWidget* target) {
    return new ClickFilter(target);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // A press of another button clears an earlier left press.
        m_pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = m_pressed && mouse->button() == Qt::LeftButton &&
                           widget->rect().contains(mouse->position().toPoint());
        // Reset even when the release falls outside, so no later release can reuse this press.
        m_pressed = false;
        if (click) {
            emit clicked();
        }
    }
    return false;
}

}  // namespace app
