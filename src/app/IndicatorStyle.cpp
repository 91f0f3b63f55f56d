#include "app/IndicatorStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace app {
namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& color) {
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blend(const QColor& from, const QColor& to, double amount) {
    auto channel = [amount](double a, double b) {
        return static_cast<float>(a + (b - a) * amount);
    };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

// The figure for controls is 3 : 1; a radio button's ring is anti-aliased and covers no
// pixel whole, which takes about a tenth off what it shows.
constexpr double kWantedContrast = 3.6;

}  // namespace

IndicatorStyle::IndicatorStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QColor IndicatorStyle::outline(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    for (int step = 8; step < 20; ++step) {
        const QColor candidate = blend(window, text, step / 20.0);
        if (contrast(candidate, window) >= kWantedContrast) {
            return candidate;
        }
    }
    return text;
}

void IndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    const bool focusShown =
        option->state & State_HasFocus && option->state & State_KeyboardFocusChange;
    if (element == PE_IndicatorRadioButton && !focusShown) {
        // Fusion strokes the ring in the window colour darkened by half: handed a window that
        // much lighter than the outline, it draws the ring in the outline's colour itself,
        // with its own geometry and anti-aliasing.
        QStyleOption lighter(*option);
        lighter.palette.setColor(QPalette::Window, outline(option->palette).lighter(150));
        QProxyStyle::drawPrimitive(element, &lighter, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox || focusShown) {
        return;
    }
    // Fusion's own square, stroked again: the same geometry, so that it covers it exactly.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(outline(option->palette)));
    painter->translate(0.5, 0.5);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace app
