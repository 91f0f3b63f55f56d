#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>
#include <QStringList>

namespace app {

// The colours one skin is made of. The palette and the stylesheet are both derived from
// these, so a skin is pure data.
struct SkinColors {
    QRgb window;           // page and window background
    QRgb windowText;       // labels, check boxes, group titles
    QRgb base;             // text fields, lists, the log
    QRgb text;             // text in those
    QRgb button;           // buttons, tabs, the status bar
    QRgb buttonText;       // text on those
    QRgb highlight;        // selection, pressed buttons, focus frame
    QRgb highlightedText;  // text on the highlight
    QRgb border;           // frames and separators (never behind text)
    QRgb link;             // the About page link: a hot-light blue that reads on this window
};

struct Skin {
    const char* name;
    bool dark;   // light text on dark surfaces
    int radius;  // corner radius of buttons, fields and groups, in pixels
    SkinColors colors;
};

// A text colour over the background it is drawn on, named after where it shows.
struct SkinTextPair {
    QString where;
    QColor foreground;
    QColor background;
};

// The 36 skins the window offers, in the order of the skin selector. The position in this
// list is what the settings file stores, so the order is part of the settings format.
class Skins {
  public:
    static constexpr int kCount = 36;
    static constexpr int kDefaultIndex = 16;  // "Light"

    static QString defaultName();
    // The names in selector order: sorted without regard to case, a blank before any letter.
    static QStringList names();
    static bool isValidIndex(int index) { return index >= 0 && index < kCount; }
    // The index of `name`, or -1 when no skin has that name.
    static int indexOf(const QString& name);
    // The name at `index`, or the empty text when `index` is outside the list.
    static QString nameAt(int index);
    // The skin at `index`; `index` must be valid.
    static const Skin& at(int index);

    static QPalette palette(const Skin& skin);
    static QString styleSheet(const Skin& skin);
    // Every text-over-background combination the palette and the stylesheet produce.
    static QList<SkinTextPair> textPairs(const Skin& skin);

    // Restyles every window of the application at once (dialogs included): the Fusion
    // style, the skin's palette and its stylesheet. Returns false, changing nothing, when
    // no skin has that name.
    static bool apply(const QString& name);
    // The name of the skin applied last by apply(), empty before the first one.
    static QString current();
};

}  // namespace app
