#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <cmath>

namespace periphery {

// WCAG 2 relative luminance and contrast ratio (1 = none, 21 = black on white).
inline double relativeLuminance(const QColor& color) {
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a piece of rendered text looks like: the commonest colour of the area is taken as
// its background, the pixel that stands out most from it as the text colour.
struct RenderedText {
    QColor background;
    QColor foreground;
    double contrast = 1.0;
};

inline RenderedText measureText(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xff000000u];
        }
    }
    RenderedText result;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            result.background = QColor(it.key());
        }
    }
    result.foreground = result.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = contrastRatio(QColor(it.key()), result.background);
        if (c > result.contrast) {
            result.contrast = c;
            result.foreground = QColor(it.key());
        }
    }
    return result;
}

}  // namespace periphery
