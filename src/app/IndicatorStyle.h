#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

namespace app {

// Fusion, with check box and radio button indicators whose outline stands out from the
// window. Fusion derives that outline from the window colour alone (a shade darker), which
// on a dark window is a near-black ring on near-black: the box of an unticked check box
// cannot be seen. This style has Fusion draw those outlines in outline(palette) instead,
// except where Fusion shows the keyboard focus in them.
class IndicatorStyle : public QProxyStyle {
  public:
    IndicatorStyle();

    // The window text blended into the window, just far enough for a contrast of 3.6 : 1
    // against the window (the figure for controls is 3 : 1; the rest is a margin for the
    // anti-aliased edge of a ring), never less than 40 % of the way so that it reads as a frame.
    static QColor outline(const QPalette& palette);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace app
