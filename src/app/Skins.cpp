#include "app/Skins.h"

#include "app/IndicatorStyle.h"

#include <QApplication>
#include <QStyle>
#include <QVariant>
#include <array>

namespace app {
namespace {

// Selector order. Light skins keep dark text, dark skins light text; every text colour
// was chosen for a contrast of at least 4.5 : 1 against the surface it sits on.
// clang-format off
constexpr std::array<Skin, Skins::kCount> kSkins{{
    // name, dark, radius,
    // {window, windowText, base, text, button, buttonText, highlight, highlightedText, border, link}
    {"Amakrits", true, 3,
     {0x2E2A26, 0xEDE6DC, 0x3A3530, 0xF2ECE4, 0x4A433C, 0xF2ECE4, 0xC8893B, 0x1A1410, 0x6A6058, 0x7DBBFF}},
    {"Amethyst Kamri", false, 3,
     {0xECE7F2, 0x2B1F3A, 0xFBF9FD, 0x2B1F3A, 0xDCD2E8, 0x2B1F3A, 0x6B3FA0, 0xFFFFFF, 0x9C88B8, 0x0058B0}},
    {"Aqua Graphite", true, 2,
     {0x2B2F33, 0xE4EAEE, 0x1F2326, 0xE8EEF2, 0x3B4147, 0xE8EEF2, 0x2AA3B8, 0x0C1A1E, 0x59626A, 0x7DC4FF}},
    {"Aqua Light Slate", false, 3,
     {0xE3EAEE, 0x1C2A33, 0xF7FAFB, 0x14222B, 0xCCD9E0, 0x14222B, 0x1F7F95, 0xFFFFFF, 0x8CA3AF, 0x0058B0}},
    {"Auric", true, 3,
     {0x262320, 0xF0E6C8, 0x1C1A17, 0xF3EBD2, 0x3A352E, 0xF3EBD2, 0xD4A017, 0x1C1A17, 0x6B6050, 0x80BFFF}},
    {"Carbon", true, 3,
     {0x1E1E1E, 0xE0E0E0, 0x151515, 0xE8E8E8, 0x333333, 0xE8E8E8, 0x4A90D9, 0x0B0B0B, 0x4D4D4D, 0x7DBBFF}},
    {"Charcoal Dark Slate", true, 3,
     {0x2F343A, 0xE3E7EB, 0x262A2F, 0xE8ECF0, 0x414850, 0xE8ECF0, 0x5B8DB8, 0x0E1216, 0x5F6870, 0x86C2FF}},
    {"Cobalt XEMedia", true, 3,
     {0x1C2A44, 0xE1E9F5, 0x14203A, 0xE6EEF8, 0x2A3C5E, 0xE6EEF8, 0x2E6CC0, 0xFFFFFF, 0x4A6088, 0x8CC8FF}},
    {"Cyan Dusk", true, 3,
     {0x1F3340, 0xDDEEF5, 0x162833, 0xE2F2F8, 0x2C4757, 0xE2F2F8, 0x2BB3C9, 0x0A1A20, 0x4B6A7C, 0x8CCBFF}},
    {"Cyan Night", true, 3,
     {0x12202A, 0xD5EAF2, 0x0C171F, 0xDCEFF6, 0x1E3340, 0xDCEFF6, 0x1FA5BF, 0x06121A, 0x35525F, 0x7CC4FF}},
    {"Emerald Light Slate", false, 3,
     {0xE4ECE8, 0x18302A, 0xF7FBF9, 0x10281F, 0xCCDDD5, 0x10281F, 0x1E7A55, 0xFFFFFF, 0x8AA89A, 0x0058B0}},
    {"Glossy", true, 3,
     {0x202124, 0xECEDEF, 0x17181A, 0xF0F1F3, 0x3A3C42, 0xF0F1F3, 0x5A9BE6, 0x0B0B0C, 0x55575E, 0x80BFFF}},
    {"Glow", true, 3,
     {0x16181D, 0xE2E6EE, 0x0F1115, 0xE8ECF4, 0x252A33, 0xE8ECF4, 0x3BA0FF, 0x05080C, 0x3A4250, 0x86C5FF}},
    {"Golden Graphite", true, 2,
     {0x2D2B28, 0xEFE7D6, 0x22201E, 0xF3ECDD, 0x403D38, 0xF3ECDD, 0xC9A13B, 0x1A1815, 0x615C54, 0x84C0FF}},
    {"Iceberg Classico", false, 0,
     {0xE6EEF5, 0x1A2838, 0xFFFFFF, 0x0F1C2A, 0xD0DEEA, 0x0F1C2A, 0x2F6FA8, 0xFFFFFF, 0x8FA7BD, 0x0058B0}},
    {"Lavender Classico", false, 0,
     {0xEAE6F2, 0x281E3C, 0xFFFFFF, 0x1E1530, 0xD8D0E8, 0x1E1530, 0x6A55A8, 0xFFFFFF, 0xA095BC, 0x0058B0}},
    {"Light", false, 3,
     {0xF0F0F0, 0x1E1E1E, 0xFFFFFF, 0x000000, 0xE1E1E1, 0x1E1E1E, 0x0067C0, 0xFFFFFF, 0xADADAD, 0x0066CC}},
    {"Luna", false, 3,
     {0xECE9D8, 0x1B1B1B, 0xFFFFFF, 0x000000, 0xF4F3EE, 0x1B1B1B, 0x316AC5, 0xFFFFFF, 0x7F9DB9, 0x0058B0}},
    {"Metropolis UI Black", true, 0,
     {0x000000, 0xFFFFFF, 0x111111, 0xFFFFFF, 0x262626, 0xFFFFFF, 0x1BA1E2, 0x000000, 0x4A4A4A, 0x7DC4FF}},
    {"Metropolis UI Blue", true, 0,
     {0x1B3A5C, 0xFFFFFF, 0x10283F, 0xFFFFFF, 0x24507C, 0xFFFFFF, 0x4FB3FF, 0x06182A, 0x3F6C99, 0xA6D8FF}},
    {"Metropolis UI Dark", true, 0,
     {0x262626, 0xF2F2F2, 0x1A1A1A, 0xF2F2F2, 0x3A3A3A, 0xF2F2F2, 0x1F6FCC, 0xFFFFFF, 0x555555, 0x80BFFF}},
    {"Metropolis UI Green", true, 0,
     {0x123D2A, 0xF0FFF6, 0x0B2C1E, 0xF0FFF6, 0x1B5A3E, 0xF0FFF6, 0x3CC47C, 0x062014, 0x337A58, 0x9CD2FF}},
    {"Obsidian", true, 3,
     {0x1A1B26, 0xD8DAE6, 0x12131B, 0xE0E2EE, 0x2A2C3C, 0xE0E2EE, 0x7A5CC8, 0xFFFFFF, 0x444760, 0x86C0FF}},
    {"Onyx Blue", true, 3,
     {0x1E2530, 0xDCE4F0, 0x161C25, 0xE2E9F4, 0x2C3646, 0xE2E9F4, 0x2F73C0, 0xFFFFFF, 0x475468, 0x84C2FF}},
    {"Ruby Graphite", true, 2,
     {0x2C2A2B, 0xEEE6E8, 0x211F20, 0xF2EAEC, 0x403C3E, 0xF2EAEC, 0xC8394F, 0xFFFFFF, 0x625A5D, 0x84C0FF}},
    {"Sapphire Kamri", false, 3,
     {0xE5EAF3, 0x15233D, 0xFAFBFE, 0x101C33, 0xCFDAEC, 0x101C33, 0x1F4FA8, 0xFFFFFF, 0x8A9DC2, 0x0050A8}},
    {"Silver", false, 3,
     {0xE9EAEC, 0x202225, 0xFFFFFF, 0x111214, 0xD6D8DC, 0x111214, 0x5A6B7D, 0xFFFFFF, 0x9EA2A8, 0x0058B0}},
    {"Sky", false, 3,
     {0xE3F1FB, 0x0F2A40, 0xFFFFFF, 0x0B2236, 0xC4E1F5, 0x0B2236, 0x1E78C2, 0xFFFFFF, 0x86B6DA, 0x0055AA}},
    {"Slate Classico", false, 0,
     {0xDDE2E6, 0x1E262C, 0xF7F8F9, 0x151C21, 0xC7CFD6, 0x151C21, 0x4A6478, 0xFFFFFF, 0x8E9AA4, 0x0050A0}},
    {"Smokey Quartz Kamri", false, 3,
     {0xE7E2DC, 0x2E2620, 0xFAF8F6, 0x251E19, 0xD5CCC2, 0x251E19, 0x7A6050, 0xFFFFFF, 0xA4978A, 0x0054A8}},
    {"Tablet Light", false, 2,
     {0xF5F5F5, 0x202020, 0xFFFFFF, 0x111111, 0xE6E6E6, 0x111111, 0x0F6CBD, 0xFFFFFF, 0xBDBDBD, 0x0060C0}},
    {"TabletDark", true, 2,
     {0x1F1F1F, 0xF0F0F0, 0x2B2B2B, 0xF5F5F5, 0x363636, 0xF5F5F5, 0x4CA0E0, 0x0A0A0A, 0x505050, 0x86C5FF}},
    {"Turquoise Gray", false, 3,
     {0xE6E9E9, 0x1F2A2A, 0xFFFFFF, 0x142020, 0xCFD7D7, 0x142020, 0x137C7C, 0xFFFFFF, 0x93A3A3, 0x0058B0}},
    {"Windows10", false, 0,
     {0xF0F0F0, 0x000000, 0xFFFFFF, 0x000000, 0xE1E1E1, 0x000000, 0x0067C0, 0xFFFFFF, 0xADADAD, 0x0066CC}},
    {"Windows10 Blue", true, 0,
     {0x0E3A66, 0xFFFFFF, 0x0A2C4E, 0xFFFFFF, 0x1A5289, 0xFFFFFF, 0x5FB2FF, 0x041626, 0x3C6C9C, 0xB0DCFF}},
    {"Windows10 Dark", true, 0,
     {0x202020, 0xFFFFFF, 0x2B2B2B, 0xFFFFFF, 0x333333, 0xFFFFFF, 0x0067C0, 0xFFFFFF, 0x555555, 0x80BFFF}},
}};
// clang-format on

constexpr const char* kCurrentSkinProperty = "orvaneSkin";

// Moves each channel in a straight line from `from` to `to`: an amount of 0 gives the first
// colour, 1 the second. With text 0x000000, base 0xFFFFFF and 0.45, every channel lands at 0.45 of
// full scale, about 115 of 255. Callers keep the amount within 0 to 1, so the result stays between
// the two colours.
QColor mix(QRgb from, QRgb to, double amount) {
    // The table's values have no alpha byte (0x2E2A26 has zero there). This QColor constructor
    // ignores alpha and makes the colour opaque; reading the values with fromRgba() would make
    // every colour fully transparent.
    const QColor a(from);
    const QColor b(to);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * amount),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * amount),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * amount));
}

// Buttons and tabs under the pointer: a quarter of the way from the face to the highlight.
QColor hoverColor(const Skin& skin) {
    // For "Light" the red channel goes from 225 (button 0xE1E1E1) towards 0 (highlight 0x0067C0)
    // and stops at 225 - 225 * 0.25 = 168.75.
    return mix(skin.colors.button, skin.colors.highlight, 0.25);
}

// Disabled text fades halfway into its background; it is meant to read as unavailable.
QColor disabledText(const Skin& skin) {
    // In "Windows10", black text on 0xF0F0F0 gives 120 in each channel. palette() uses this one
    // colour for disabled buttons and fields too, although it is mixed from the window colours and
    // not from theirs.
    return mix(skin.colors.windowText, skin.colors.window, 0.5);
}

// Gives the #rrggbb form that stylesheets accept; alpha is dropped, which loses nothing because
// the skin colours are opaque.
QString hex(const QColor& color) {
    return color.name(QColor::HexRgb);
}
// Goes through QColor so that the table's plain numbers and the mixed colours reach the stylesheet
// in the same notation.
QString hex(QRgb rgb) {
    return hex(QColor(rgb));
}

// One template for every skin; @key@ fields are filled from the skin's colours. The
// palette covers what Fusion paints by itself (check boxes, scroll bars, dialogs); the
// stylesheet gives the controls their frames, tabs and corner shape.
constexpr const char* kTemplate = R"(
QPushButton {
    color: @buttonText@; background-color: @button@;
    border: 1px solid @border@; border-radius: @radius@px; padding: 2px 6px;
}
QPushButton:hover { background-color: @hover@; border-color: @highlight@; }
QPushButton:pressed { color: @highlightedText@; background-color: @highlight@; }
QPushButton:disabled { color: @disabled@; }
QLineEdit, LogView, QComboBox {
    color: @text@; background-color: @base@;
    border: 1px solid @border@; border-radius: @radius@px;
    selection-color: @highlightedText@; selection-background-color: @highlight@;
}
QLineEdit, QComboBox { padding: 1px 4px; }
QLineEdit { lineedit-password-character: 42; } /* "*", not the style's bullet */
QLineEdit:focus, LogView:focus, QComboBox:focus { border-color: @highlight@; }
QLineEdit:disabled, QComboBox:disabled { color: @disabled@; background-color: @window@; }
QComboBox QAbstractItemView {
    color: @text@; background-color: @base@; border: 1px solid @border@;
    selection-color: @highlightedText@; selection-background-color: @highlight@;
}
QTabWidget::pane { background-color: @window@; border: 1px solid @border@; top: -1px; }
QTabBar::tab {
    color: @buttonText@; background-color: @button@; border: 1px solid @border@;
    border-top-left-radius: @radius@px; border-top-right-radius: @radius@px;
    padding: 3px 8px; margin-right: 1px;
}
QTabBar::tab:selected { color: @windowText@; background-color: @window@; border-bottom-color: @window@; }
QTabBar::tab:hover:!selected { background-color: @hover@; }
QGroupBox {
    color: @windowText@; border: 1px solid @border@; border-radius: @radius@px;
    margin-top: 10px; padding-top: 2px;
}
QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 3px 3px 0 3px; }
QGroupBox:disabled { color: @disabled@; }
QCheckBox { color: @windowText@; }
QCheckBox:disabled, QLabel:disabled { color: @disabled@; }
QLabel#Label13 { color: @link@; }
QToolTip { color: @text@; background-color: @base@; border: 1px solid @border@; }
#StatusBar1 { background-color: @button@; border-top: 1px solid @border@; }
#StatusBar1 QLabel {
    color: @buttonText@; background-color: @button@;
    border: none; border-right: 1px solid @border@;
}
)";

}  // namespace

// The default is a position, counted from zero, and not a name. Inserting or moving a table row
// above it changes which skin this returns unless kDefaultIndex moves along.
QString Skins::defaultName() {
    return QString::fromLatin1(kSkins[kDefaultIndex].name);
}

// Keeps the table order, so a row in a list filled from this is also a valid argument for at() and
// nameAt().
QStringList Skins::names() {
    QStringList list;
    list.reserve(kCount);
    for (const Skin& skin : kSkins) {
        list.append(QString::fromLatin1(skin.name));
    }
    return list;
}

// The comparison is exact and case-sensitive: "Light" gives 16, "light" gives -1. An empty name
// gives -1 as well, since every skin has a name. The result must be tested before it goes to at(),
// as apply() does.
int Skins::indexOf(const QString& name) {
    for (int i = 0; i < kCount; ++i) {
        if (name == QLatin1String(kSkins[static_cast<std::size_t>(i)].name)) {
            return i;
        }
    }
    return -1;
}

// The range check comes first because at() throws for a bad index; here a position outside 0 to 35
// ends as an empty text instead.
QString Skins::nameAt(int index) {
    return isValidIndex(index) ? QString::fromLatin1(at(index).name) : QString();
}

// std::array::at() throws std::out_of_range for a bad index. A negative one is caught too, because
// the cast turns -1 into a huge unsigned number. The reference points into the constant table, so
// it stays valid for the whole run of the program.
const Skin& Skins::at(int index) {
    return kSkins.at(static_cast<std::size_t>(index));
}

// setColor() without a colour group sets the active, inactive and disabled groups together. The
// disabled overrides at the end therefore have to come after the general roles, or they would be
// overwritten.
QPalette Skins::palette(const Skin& skin) {
    const SkinColors& c = skin.colors;
    QPalette p;
    p.setColor(QPalette::Window, QColor(c.window));
    p.setColor(QPalette::WindowText, QColor(c.windowText));
    p.setColor(QPalette::Base, QColor(c.base));
    p.setColor(QPalette::AlternateBase, mix(c.base, c.window, 0.5));
    p.setColor(QPalette::Text, QColor(c.text));
    p.setColor(QPalette::PlaceholderText, mix(c.text, c.base, 0.45));
    p.setColor(QPalette::Button, QColor(c.button));
    p.setColor(QPalette::ButtonText, QColor(c.buttonText));
    // Needs a light colour in either kind of skin: the text is the light one in a dark skin, the
    // field background in a light skin.
    p.setColor(QPalette::BrightText, QColor(skin.dark ? c.windowText : c.base));
    p.setColor(QPalette::Highlight, QColor(c.highlight));
    p.setColor(QPalette::HighlightedText, QColor(c.highlightedText));
    p.setColor(QPalette::ToolTipBase, QColor(c.base));
    p.setColor(QPalette::ToolTipText, QColor(c.text));
    p.setColor(QPalette::Link, QColor(c.link));
    // Same colour as an unvisited link, so following a link does not change how it looks.
    p.setColor(QPalette::LinkVisited, QColor(c.link));
    // Fusion draws its bevels and frames from these.
    const QColor button(c.button);
    // The factors are percentages of the button's brightness. Dark skins get larger ones because
    // the same percentage moves a dark colour by fewer levels: 38 (0x262626) times 1.30 is about
    // 49, while 225 (0xE1E1E1) times 1.15 already passes 255 and ends at white.
    p.setColor(QPalette::Light, button.lighter(skin.dark ? 130 : 115));
    p.setColor(QPalette::Midlight, button.lighter(skin.dark ? 115 : 107));
    p.setColor(QPalette::Mid, QColor(c.border));
    // darker() divides where lighter() multiplies: 125 turns a brightness of 225 into 180, and 200
    // halves it.
    p.setColor(QPalette::Dark, button.darker(skin.dark ? 140 : 125));
    p.setColor(QPalette::Shadow, button.darker(skin.dark ? 200 : 160));
    const QColor disabled = disabledText(skin);
    // These are the roles for text on windows, in fields and on buttons; the stylesheet's
    // @disabled@ has the same value, so controls painted by Fusion and by the sheet fade alike.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, disabled);
    }
    // A disabled field takes the window's colour, matching the stylesheet's rule for disabled line
    // edits and combo boxes.
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(c.window));
    return p;
}

// Fills kTemplate by plain text replacement. A new @key@ in the template needs an entry in this
// list; without one it stays in the sheet as literal text and its rule is not valid.
QString Skins::styleSheet(const Skin& skin) {
    const SkinColors& c = skin.colors;
    // Each key includes both @ signs, so "@window@" cannot match inside "@windowText@" and the
    // order of the entries does not matter. The radius is a bare number because the template adds
    // the px: 0 becomes "0px", a square corner.
    const std::initializer_list<std::pair<const char*, QString>> fields{
        {"@windowText@", hex(c.windowText)},
        {"@window@", hex(c.window)},
        {"@base@", hex(c.base)},
        {"@text@", hex(c.text)},
        {"@buttonText@", hex(c.buttonText)},
        {"@button@", hex(c.button)},
        {"@highlightedText@", hex(c.highlightedText)},
        {"@highlight@", hex(c.highlight)},
        {"@border@", hex(c.border)},
        {"@link@", hex(c.link)},
        {"@hover@", hex(hoverColor(skin))},
        {"@disabled@", hex(disabledText(skin))},
        {"@radius@", QString::number(skin.radius)},
    };
    QString sheet = QString::fromLatin1(kTemplate);
    // Every occurrence of a key is replaced in one pass. No value contains an @, so a later pass
    // cannot alter what an earlier one inserted.
    for (const auto& [key, value] : fields) {
        sheet.replace(QLatin1String(key), value);
    }
    return sheet;
}

// Lists the pairs by hand, so a template rule that puts text on another surface needs its own
// entry here. Some entries share their colours, such as "button" and "tab", yet stay separate so
// that each place can be named.
QList<SkinTextPair> Skins::textPairs(const Skin& skin) {
    const SkinColors& c = skin.colors;
    return {
        {QStringLiteral("label"), QColor(c.windowText), QColor(c.window)},
        {QStringLiteral("link"), QColor(c.link), QColor(c.window)},
        {QStringLiteral("button"), QColor(c.buttonText), QColor(c.button)},
        {QStringLiteral("button under the pointer"), QColor(c.buttonText), hoverColor(skin)},
        {QStringLiteral("pressed button"), QColor(c.highlightedText), QColor(c.highlight)},
        {QStringLiteral("input and log"), QColor(c.text), QColor(c.base)},
        {QStringLiteral("selection"), QColor(c.highlightedText), QColor(c.highlight)},
        {QStringLiteral("tab"), QColor(c.buttonText), QColor(c.button)},
        {QStringLiteral("tab under the pointer"), QColor(c.buttonText), hoverColor(skin)},
        {QStringLiteral("selected tab"), QColor(c.windowText), QColor(c.window)},
        {QStringLiteral("status bar"), QColor(c.buttonText), QColor(c.button)},
        {QStringLiteral("tool tip"), QColor(c.text), QColor(c.base)},
    };
}

bool Skins::apply(const QString& name) {
    const int index = indexOf(name);
    if (index < 0) {
        return false;
    }
    const Skin& skin = at(index);
    // The skins are drawn on Fusion, which follows the palette everywhere (with indicator
    // outlines of its own: see IndicatorStyle). Once a sheet is set the application's style
    // is its wrapper, so the base style is set only the first time.
    if (current().isEmpty()) {
        QApplication::setStyle(new IndicatorStyle);
    }
    QApplication::setPalette(palette(skin));
    qApp->setStyleSheet(styleSheet(skin));
    qApp->setProperty(kCurrentSkinProperty, name);
    return true;
}

// The name lives as a dynamic property on the application object, not in a static variable. Before
// the first apply() the property is unset and converts to an empty text; without an application
// object the result is empty too.
QString Skins::current() {
    return qApp != nullptr ? qApp->property(kCurrentSkinProperty).toString() : QString();
}

}  // namespace app
