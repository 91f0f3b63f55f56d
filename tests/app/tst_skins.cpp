/*
 * Checks the skin table and what is derived from it, without the main window: the order of names,
 * lookups by index and name, the palette, the style sheet and the effect of apply. Most tests go
 * through the table by index and compute palette or sheet from the entry, leaving the application
 * untouched. The last two call apply, which changes the palette and style sheet of the whole
 * application; that state outlives a test, so each applies the skin it needs first.
 */
#include <QApplication>
#include <QtTest>

#include "app/Contrast.h"
#include "app/Skins.h"

using app::Skins;
using periphery::contrastRatio;
using periphery::relativeLuminance;

class SkinsTest : public QObject {
    Q_OBJECT
  private slots:
    void namesInSelectorOrder();
    void indexAndNameLookups_data();
    void indexAndNameLookups();
    void everyTextPairIsReadable_data();
    void everyTextPairIsReadable();
    void darkSkinsAreDarkAndLightSkinsLight();
    void styleSheetIsFullyFilledIn();
    void applyRestylesTheWholeApplication();
    void unknownNameChangesNothing();
};

void SkinsTest::namesInSelectorOrder() {
    // Positions matter as much as names, because the settings file stores a skin by its index. A
    // name inserted in the middle would shift all later ones, and a stored 31 would no longer mean
    // TabletDark.
    const QStringList expected{"Amakrits",
                               "Amethyst Kamri",
                               "Aqua Graphite",
                               "Aqua Light Slate",
                               "Auric",
                               "Carbon",
                               "Charcoal Dark Slate",
                               "Cobalt XEMedia",
                               "Cyan Dusk",
                               "Cyan Night",
                               "Emerald Light Slate",
                               "Glossy",
                               "Glow",
                               "Golden Graphite",
                               "Iceberg Classico",
                               "Lavender Classico",
                               "Light",
                               "Luna",
                               "Metropolis UI Black",
                               "Metropolis UI Blue",
                               "Metropolis UI Dark",
                               "Metropolis UI Green",
                               "Obsidian",
                               "Onyx Blue",
                               "Ruby Graphite",
                               "Sapphire Kamri",
                               "Silver",
                               "Sky",
                               "Slate Classico",
                               "Smokey Quartz Kamri",
                               "Tablet Light",
                               "TabletDark",
                               "Turquoise Gray",
                               "Windows10",
                               "Windows10 Blue",
                               "Windows10 Dark"};
    QCOMPARE(Skins::names(), expected);
    QCOMPARE(Skins::kCount, expected.size());
    QCOMPARE(Skins::defaultName(), QStringLiteral("Light"));
    QCOMPARE(Skins::names().at(Skins::kDefaultIndex), QStringLiteral("Light"));

    // The selector keeps its entries sorted without regard to case, a blank before a letter.
    QStringList resorted = expected;
    // "Tablet Light" and "TabletDark" agree for six characters; then the blank (32) is compared
    // with the D and sorts first, giving 30 and 31. No two names differ in case alone, so the
    // result does not depend on the sort being stable.
    std::sort(resorted.begin(), resorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(resorted, expected);
}

// An empty name marks an index that must be refused. With 36 skins the valid range is 0 to 35, so
// 36 is the first one past the end and -1 stands for a selector with nothing selected.
void SkinsTest::indexAndNameLookups_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << "Amakrits";
    QTest::newRow("default") << 16 << "Light";
    QTest::newRow("31") << 31 << "TabletDark";
    QTest::newRow("blank sorts first") << 30 << "Tablet Light";
    QTest::newRow("last") << 35 << "Windows10 Dark";
    QTest::newRow("no selection") << -1 << "";
    QTest::newRow("one past the end") << 36 << "";
    QTest::newRow("far out") << 1000 << "";
    QTest::newRow("negative") << -7 << "";
}

void SkinsTest::indexAndNameLookups() {
    QFETCH(int, index);
    QFETCH(QString, name);
    // nameAt has to accept any integer and answer with an empty string outside the range.
    QCOMPARE(Skins::nameAt(index), name);
    QCOMPARE(Skins::isValidIndex(index), !name.isEmpty());
    // Lookups by name and at() are tried for valid indices alone; nothing here promises what at()
    // does with others.
    if (!name.isEmpty()) {
        QCOMPARE(Skins::indexOf(name), index);
        QCOMPARE(QString::fromLatin1(Skins::at(index).name), name);
    }
}

void SkinsTest::everyTextPairIsReadable_data() {
    QTest::addColumn<int>("index");
    // One row per skin, so a failure names the skin and the remaining skins are still checked.
    for (int i = 0; i < Skins::kCount; ++i) {
        QTest::newRow(qPrintable(Skins::nameAt(i))) << i;
    }
}

// Every text the palette or the stylesheet puts on a surface, including the roles Fusion
// paints with directly.
void SkinsTest::everyTextPairIsReadable() {
    QFETCH(int, index);
    const app::Skin& skin = Skins::at(index);
    const QPalette palette = Skins::palette(skin);
    // Each entry is text role first, surface role second. The array behind the list lives as long
    // as this variable because the braces initialise it directly; assigning a new braced list
    // later would leave it dangling.
    const std::initializer_list<std::pair<QPalette::ColorRole, QPalette::ColorRole>> roles{
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::Text, QPalette::Base},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::Link, QPalette::Window},
    };
    for (const auto& [fg, bg] : roles) {
        const double ratio = contrastRatio(palette.color(fg), palette.color(bg));
        QVERIFY2(
            ratio >= 4.5,
            qPrintable(
                QStringLiteral("palette roles %1/%2: %3").arg(fg).arg(bg).arg(ratio, 0, 'f', 2)));
    }
    const auto pairs = Skins::textPairs(skin);
    // An empty list would let the loop below pass without checking a single pair.
    QVERIFY(!pairs.isEmpty());
    for (const app::SkinTextPair& pair : pairs) {
        const double ratio = contrastRatio(pair.foreground, pair.background);
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 on %3 is %4 : 1")
                                .arg(pair.where, pair.foreground.name(), pair.background.name())
                                .arg(ratio, 0, 'f', 2)));
    }
}

// Relative luminance runs from 0 for black to 1 for white. A dark skin needs window and base below
// 0.1, a light one above 0.5, and the text must lie on the other side of the window. A mid-tone
// window of 0.3 fails whichever way the flag is set.
void SkinsTest::darkSkinsAreDarkAndLightSkinsLight() {
    for (int i = 0; i < Skins::kCount; ++i) {
        const app::Skin& skin = Skins::at(i);
        const QPalette p = Skins::palette(skin);
        const double window = relativeLuminance(p.color(QPalette::Window));
        const double base = relativeLuminance(p.color(QPalette::Base));
        const double text = relativeLuminance(p.color(QPalette::WindowText));
        if (skin.dark) {
            QVERIFY2(window < 0.1 && base < 0.1 && text > window, skin.name);
        } else {
            QVERIFY2(window > 0.5 && base > 0.5 && text < window, skin.name);
        }
    }
    // The loop proves that flag and colours agree, but a skin with both reversed would pass it.
    // These four pin the flag for names that state their kind.
    QVERIFY(Skins::at(Skins::indexOf("Windows10 Dark")).dark);
    QVERIFY(Skins::at(Skins::indexOf("TabletDark")).dark);
    QVERIFY(!Skins::at(Skins::indexOf("Light")).dark);
    QVERIFY(!Skins::at(Skins::indexOf("Tablet Light")).dark);
}

void SkinsTest::styleSheetIsFullyFilledIn() {
    for (int i = 0; i < Skins::kCount; ++i) {
        const QString sheet = Skins::styleSheet(Skins::at(i));
        // An @ remaining in the sheet counts as a placeholder that was not replaced.
        QVERIFY2(!sheet.contains(QLatin1Char('@')), Skins::at(i).name);
        // QColor::name() gives the #rrggbb form, so the sheet must spell the link colour that way,
        // in lower case.
        QVERIFY(sheet.contains(QColor(Skins::at(i).colors.link).name()));
    }
}

void SkinsTest::applyRestylesTheWholeApplication() {
    QWidget dialog;  // any top-level window follows, not only the main one
    dialog.show();
    QVERIFY(Skins::apply(QStringLiteral("Windows10 Dark")));
    QCOMPARE(Skins::current(), QStringLiteral("Windows10 Dark"));
    // Index 35 is Windows10 Dark, the skin just applied, fetched by position to compare its raw
    // colours.
    const app::Skin& dark = Skins::at(35);
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(dark.colors.window));
    QCOMPARE(qApp->styleSheet(), Skins::styleSheet(dark));

    // A second change shows that the window, already restyled once, follows again and keeps
    // nothing of the dark palette.
    QVERIFY(Skins::apply(QStringLiteral("Light")));
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(Skins::at(16).colors.window));
}

void SkinsTest::unknownNameChangesNothing() {
    QVERIFY(Skins::apply(QStringLiteral("Sky")));
    const QString sheet = qApp->styleSheet();
    // Three near misses: the right name in the wrong case, the beginning of real names, and a null
    // string. Each must be refused before anything is changed, so both the current name and the
    // sheet stay those of Sky.
    for (const QString& name : {QStringLiteral("sky"), QStringLiteral("Windows"), QString()}) {
        QVERIFY(!Skins::apply(name));
        QCOMPARE(Skins::current(), QStringLiteral("Sky"));
        QCOMPARE(qApp->styleSheet(), sheet);
    }
}

QTEST_MAIN(SkinsTest)
#include "tst_skins.moc"
