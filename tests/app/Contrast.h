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

// The colour counted most often.
inline QColor commonestColour(const QHash<QRgb, int>& counts) {
    QColor commonest;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = QColor(it.key());
        }
    }
    return commonest;
}

inline RenderedText measureText(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xff000000u];
        }
    }
    RenderedText result;
    result.background = commonestColour(counts);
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

// What the edge of a control's part (a check box or radio button indicator) looks like
// against what surrounds it: the commonest colour of the two-pixel ring just outside `area`
// is the background, the pixel of the two-pixel ring just inside it that stands out most
// from that is the outline.
inline RenderedText measureOutline(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect outside = area.adjusted(-2, -2, 2, 2) & image.rect();
    for (int y = outside.top(); y <= outside.bottom(); ++y) {
        for (int x = outside.left(); x <= outside.right(); ++x) {
            if (!area.contains(x, y)) {
                ++counts[image.pixel(x, y) | 0xff000000u];
            }
        }
    }
    RenderedText result;
    result.background = commonestColour(counts);
    result.foreground = result.background;
    const QRect inside = area.adjusted(2, 2, -2, -2);
    const QRect ring = area & image.rect();
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (inside.contains(x, y)) {
                continue;
            }
            const QColor pixel(image.pixel(x, y) | 0xff000000u);
            const double c = contrastRatio(pixel, result.background);
            if (c > result.contrast) {
                result.contrast = c;
                result.foreground = pixel;
            }
        }
    }
    return result;
}

}  // namespace periphery
