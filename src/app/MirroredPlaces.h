#pragma once

#include <QObject>
#include <QPointer>
#include <initializer_list>
#include <utility>
#include <vector>

class QWidget;

namespace app {

// Mirrors the hand-set places of the window's controls when the layout runs right to left.
// Qt mirrors what its layouts place (tabs, dialogs, check-box indicators, alignments) but not
// a geometry set by hand: a control set at x with width w in a container of width W stands
// at W - x - w instead, and a label's text starts at its right edge. A container that Qt
// resizes later (a page of the tabs, when they are
// first laid out) is mirrored again against its new width.
class MirroredPlaces : public QObject {
    Q_OBJECT
  public:
    // Mirrors the direct children of each container, once; the containers own the watcher.
    static void mirror(std::initializer_list<QWidget*> containers);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit MirroredPlaces(QWidget* container);
    void place();

    QWidget* m_container;
    // Each child's left edge as designed, counted from the container's left.
    std::vector<std::pair<QPointer<QWidget>, int>> m_designLeft;
};

}  // namespace app
