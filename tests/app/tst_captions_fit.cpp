#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <memory>
#include <numeric>

#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>

#include "app/Captions.h"
#include "app/DevicesDialog.h"
#include "app/InfoTexts.h"
#include "app/InstanceRegionsDialog.h"
#include "app/MessageBoxSink.h"
#include "app/MoreSettingsDialog.h"
#include "app/Skins.h"
#include "app/Translations.h"
#include "app/WindowFixture.h"

using app::Captions;
using app::Skins;
using app::Translations;

// Every caption of the real window, in every language and every skin, fits its control with
// the fonts this machine has (the window's Windows fonts fall back to free ones here),
// measured with the control's own font at its design size and, for check boxes, push
// buttons, drop-downs, group boxes and tabs, the text area that the skin's style leaves
// beside indicators and frames. A translation leaves a tenth of that room spare, since
// Windows' fonts are not the ones measured here; the English captions are the design's own.
class CaptionsFitTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanupTestCase();
    void everyCaptionFits_data();
    void everyCaptionFits();
    void passwordShowsStars_data();
    void passwordShowsStars();
    void moreSettingsStayOnTheScreen_data();
    void moreSettingsStayOnTheScreen();

  private:
    // The window in `language`, made anew when the language changes.
    app::MainWindow& windowIn(const QString& language);

    std::unique_ptr<WindowFixture> m_fixture;
    QString m_language;
};

namespace {

struct Caption {
    QString control;
    QString text;
    QFont font;
    QRect room;            // where the control draws its text
    bool laidOut = false;  // placed by a layout that sizes it to its caption
    // The height the control's own layout of the text takes, where Qt lays out its lines
    // (each in the height of the fonts it draws with, a fallback font's taller lines
    // included); 0 where the text is measured from the control's font alone.
    int laidOutHeight = 0;
    bool wraps = false;  // wrapped to the control's width: only its height can overflow
};

// Why the caption does not stay inside its room with `spare` of its width left, line by
// line; empty when it does. A line takes the width of its bounding rectangle, which covers
// every pixel it paints.
QString overflow(const Caption& caption, double spare) {
    const QFontMetrics metrics(caption.font);
    const QStringList lines = caption.text.split(QLatin1Char('\n'));
    const int height =
        caption.laidOutHeight > 0
            ? caption.laidOutHeight
            : metrics.height() + static_cast<int>(lines.size() - 1) * metrics.lineSpacing();
    if (height > caption.room.height()) {
        return QStringLiteral("%1 px high in %2").arg(height).arg(caption.room.height());
    }
    for (const QString& line : caption.wraps ? QStringList() : lines) {
        const int width = metrics.boundingRect(line).width();
        const int room = static_cast<int>(caption.room.width() * (1.0 - spare));
        if (width > room) {
            return QStringLiteral("\"%1\" is %2 px wide in %3").arg(line).arg(width).arg(room);
        }
    }
    return {};
}

QString nameOf(QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The captions a control shows and where it draws them; `texts` are further captions it
// shows at run time.
QList<Caption> captionsOf(QWidget* widget, const QStringList& texts = {}) {
    QList<Caption> captions;
    QStyle* style = widget->style();
    const auto add = [&](const QString& text, const QRect& room) {
        if (!text.isEmpty()) {
            captions.append({nameOf(widget), text, widget->font(), room});
        }
    };
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->pixmap().isNull() && !label->wordWrap()) {
            const bool rich =
                label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            for (const QString& text : QStringList{label->text()} + texts) {
                if (text.isEmpty()) {
                    continue;
                }
                QTextDocument document;
                document.setHtml(text);
                Caption caption{nameOf(widget), rich ? document.toPlainText() : text,
                                widget->font(), label->contentsRect()};
                // A text of several lines as the label lays it out: the size it asks for less
                // its frame and margins.
                if (rich || text.contains(QLatin1Char('\n'))) {
                    const QSize hint = text == label->text() ? label->sizeHint() : QSize();
                    caption.laidOutHeight =
                        hint.height() - (label->height() - label->contentsRect().height());
                }
                captions.append(caption);
            }
        }
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        add(check->text(), style->subElementRect(QStyle::SE_CheckBoxContents, &option, check));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The caption keeps a quarter of its font's height clear inside the frame on each
        // side: drawn up to the frame it looks squeezed.
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        const int margin = button->font().pixelSize() / 4;
        add(button->text(),
            button->rect().adjusted(frame + margin, frame, -frame - margin, -frame));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect room = style->subControlRect(QStyle::CC_ComboBox, &option,
                                                 QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i) {
            add(combo->itemText(i), room);
        }
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        // The title may take the whole width but for its left inset.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        add(group->title(),
            group->isRightToLeft()
                ? QRect(0, title.top(), title.right() + 1, title.height())
                : QRect(title.left(), title.top(), group->width() - title.left(), title.height()));
    }
    return captions;
}

// The script a language is written in, for the fonts that must cover it.
QFontDatabase::WritingSystem scriptOf(const QString& language) {
    if (language == QStringLiteral("fa") || language == QStringLiteral("ar")) {
        return QFontDatabase::Arabic;
    }
    if (language == QStringLiteral("zh_CN")) {
        return QFontDatabase::SimplifiedChinese;
    }
    if (language == QStringLiteral("ru")) {
        return QFontDatabase::Cyrillic;
    }
    return QFontDatabase::Latin;
}

}  // namespace

void CaptionsFitTest::cleanupTestCase() {
    m_fixture.reset();
    Translations::install(QStringLiteral("en"));
}

app::MainWindow& CaptionsFitTest::windowIn(const QString& language) {
    if (!m_fixture || language != m_language) {
        m_fixture.reset();
        Translations::install(language);
        m_language = language;
        m_fixture = std::make_unique<WindowFixture>();
        m_fixture->window->show();
    }
    return *m_fixture->window;
}

void CaptionsFitTest::everyCaptionFits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("skin");
    for (const Translations::Language& language : Translations::languages()) {
        for (const QString& name : Skins::names()) {
            QTest::addRow("%s %s", qPrintable(language.code), qPrintable(name))
                << language.code << name;
        }
    }
}

void CaptionsFitTest::everyCaptionFits() {
    QFETCH(QString, language);
    QFETCH(QString, skin);
    // Measured where the fonts of every script are at hand: on Linux the test machine
    // installs them (Noto); a Windows test run under Wine has Liberation's and DejaVu Sans (no CJK
    // font).
    const bool scriptCovered = !QFontDatabase::families(scriptOf(language)).isEmpty();
#ifdef Q_OS_WIN
    if (!scriptCovered) {
        QSKIP("no font for this language's script here; measured on Linux");
    }
#else
    QVERIFY2(scriptCovered,
             "no font for this language's script: install fonts-noto-core and "
             "fonts-noto-cjk");
#endif
    app::MainWindow& w = windowIn(language);
    QVERIFY(Skins::apply(skin));
    const double spare = language == QStringLiteral("en") ? 0.0 : 0.1;

    // Nothing is made smaller to fit: every label keeps the size it was designed with.
    for (std::size_t i = 0; i < w.lblPp.size(); ++i) {
        QCOMPARE(w.Label1to4[i]->font().pixelSize(), 16);
        QCOMPARE(w.lblPp[i]->font().pixelSize(), 16);
    }
    QCOMPARE(w.lblCon1->font().pixelSize(), 13);
    QCOMPARE(w.lblCon2->font().pixelSize(), 13);
    QCOMPARE(w.Label5->font().pixelSize(), 16);
    QCOMPARE(w.lblAbout->font().pixelSize(), 12);
    QCOMPARE(w.Label13->font().pixelSize(), 13);
    QCOMPARE(w.PageControl1->font().pixelSize(), 13);
    QCOMPARE(w.startBtn->font().pixelSize(), 11);
    QCOMPARE(w.size(), QSize(341, 341));

    QStringList statuses;
    for (auto status : {core::InstanceStatus::Disconnected, core::InstanceStatus::Connecting,
                        core::InstanceStatus::Connected, core::InstanceStatus::NotResponding}) {
        statuses << Captions::status(status);
    }
    // The widest figures a line shows: three digits and two decimals each way with four in
    // all, and four each way just below the gigabyte (the total then in gigabytes).
    const QStringList lineTexts{
        Captions::line(2, core::LineView::waiting()),
        Captions::line(2, core::LineView::traffic(QStringLiteral("P4"), 999.99, 999.99)),
        Captions::line(2, core::LineView::traffic(QStringLiteral("P4"), 1023.99, 1013.99))};

    // The "More settings" dialog lays itself out: its captions must fit as well.
    app::MoreSettingsDialog more(w.engine().settings(), *m_fixture->loginStart, m_fixture->messages,
                                 &w);
    more.show();
    more.layout()->activate();
    // Every region the network is known to offer, reported by a client: the page's drop-down
    // and each instance's own one show them all.
    w.engine().state().reportRegions(QStringLiteral("AT AU BE BG CA CH CZ DE DK EE ES FI FR GB HU "
                                                    "IE IN IT JP LV NL NO PL RO RS SE SG SK US")
                                         .split(u' '));
    QCOMPARE(w.wrkSvr->count(), 30);
    app::InstanceRegionsDialog regions(w.engine().serverRegions(), {"CH", "CZ", "", "US"}, &w);
    regions.show();
    regions.layout()->activate();
    // Who used the lines, opened from the tray and from "More settings".
    app::DevicesDialog devices(w.engine(), &w);
    devices.show();
    devices.layout()->activate();

    QList<Caption> captions;
    int controls = 0;
    QList<QWidget*> widgets = w.findChildren<QWidget*>();
    // The dialog lays itself out to its captions with a tenth to spare already; the window's
    // controls have fixed places and must leave the spare inside them.
    const QList<QWidget*> laidOut = more.findChildren<QWidget*>() +
                                    regions.findChildren<QWidget*>() +
                                    devices.findChildren<QWidget*>();

    // The Read Me and Help boxes as the program shows them: their text as the box's label
    // wraps and lays it out, all of it inside the label, and the box inside the screen.
    QStringList clipped;
    const QRect screen = w.screen()->availableGeometry();
    for (const QString& text :
         {app::InfoTexts::whatsNew(), app::InfoTexts::notices(), app::InfoTexts::glossary()}) {
        const auto box = app::MessageBoxSink::makeBox(QMessageBox::Information, QString(), text,
                                                      QMessageBox::Ok, &w);
        box->show();
        box->layout()->activate();
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        Caption caption{QStringLiteral("message box \"%1\"").arg(text.section(u'\n', 0, 0)), text,
                        label->font(), label->contentsRect(), true};
        caption.laidOutHeight = label->heightForWidth(label->contentsRect().width());
        caption.wraps = label->wordWrap();
        captions << caption;
        if (box->frameGeometry().height() > screen.height() ||
            box->frameGeometry().width() > screen.width()) {
            clipped << QStringLiteral("%1 is %2 x %3 on a screen of %4 x %5")
                           .arg(caption.control)
                           .arg(box->frameGeometry().width())
                           .arg(box->frameGeometry().height())
                           .arg(screen.width())
                           .arg(screen.height());
        }
    }
    for (QWidget* widget : widgets) {
        QStringList texts;
        if (std::find(w.lblPp.begin(), w.lblPp.end(), widget) != w.lblPp.end()) {
            texts = statuses;
        } else if (widget == w.lblCon1 || widget == w.lblCon2) {
            texts = lineTexts;
            // A balancing line with the widest figures where nothing wider fits: the count alone.
            for (const int count : {2, 3, 4}) {
                std::vector<int> served(static_cast<std::size_t>(count));
                std::iota(served.begin(), served.end(), 1);
                for (const auto& [up, down] : {std::pair{999.99, 999.99}, {1023.99, 1013.99}}) {
                    texts << Captions::line(2, core::LineView::balancing(served, up, down),
                                            w.lblCon2->fontMetrics(), 0);
                }
            }
        } else if (widget == w.startBtn) {
            texts = QStringList{Captions::startButton(true)};
        }
        QList<Caption> found = captionsOf(widget, texts);
        for (Caption& caption : found) {
            caption.laidOut = laidOut.contains(widget);
        }
        if (widget == w.lblCon1 || widget == w.lblCon2) {
            // What the label chooses for a balancing line is measured in its own font on the
            // machine it runs on, so it needs no room spare for other fonts: the fuller forms
            // where they fit, else the count alone above.
            auto* label = static_cast<QLabel*>(widget);
            QStringList chosen;
            for (const std::vector<int>& served :
                 {std::vector<int>{3}, std::vector<int>{1, 4}, std::vector<int>{1, 2, 4},
                  std::vector<int>{1, 2, 3, 4}}) {
                for (const double figure : {0.5, 12.25, 340.25, 999.99, 1023.99}) {
                    chosen << Captions::line(2, core::LineView::balancing(served, figure, figure),
                                             label->fontMetrics(), label->contentsRect().width());
                }
            }
            for (Caption caption : captionsOf(widget, chosen)) {
                caption.laidOut = true;
                found << caption;
            }
        }
        controls += found.isEmpty() ? 0 : 1;
        captions += found;
    }
    QVERIFY(controls >= 36);  // the labels, buttons, check boxes, drop-downs and groups
    // The devices' columns take the table's width without a sideways scroll bar, each
    // heading inside its column.
    const QHeaderView* header = devices.table()->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        const QString heading = devices.model().headerData(column, Qt::Horizontal).toString();
        const int textWidth = header->fontMetrics().boundingRect(heading).width();
        if (textWidth > header->sectionSize(column)) {
            clipped << QStringLiteral("devices' heading \"%1\" is %2 px wide in %3")
                           .arg(heading)
                           .arg(textWidth)
                           .arg(header->sectionSize(column));
        }
    }
    if (devices.table()->horizontalScrollBar()->maximum() > 0) {
        clipped << QStringLiteral("the devices' columns do not fit the table");
    }
    more.hide();
    regions.hide();
    devices.hide();

    for (const Caption& caption : captions) {
        if (const QString why = overflow(caption, caption.laidOut ? 0.0 : spare); !why.isEmpty()) {
            clipped << caption.control + QStringLiteral(": ") + why;
        }
    }
    // The five tabs share the width of the page control without scroll buttons, each caption
    // inside its tab.
    const QTabBar* tabs = w.PageControl1->tabBar();
    int tabsWidth = 0;
    for (int i = 0; i < tabs->count(); ++i) {
        tabsWidth += tabs->tabRect(i).width();
        const int textWidth = tabs->fontMetrics().boundingRect(tabs->tabText(i)).width();
        if (textWidth > tabs->tabRect(i).width() * (1.0 - spare)) {
            clipped << QStringLiteral("tab \"%1\" is %2 px wide in %3")
                           .arg(tabs->tabText(i))
                           .arg(textWidth)
                           .arg(tabs->tabRect(i).width());
        }
    }
    if (tabsWidth > w.PageControl1->width()) {
        clipped << QStringLiteral("the tabs take %1 px of %2")
                       .arg(tabsWidth)
                       .arg(w.PageControl1->width());
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void CaptionsFitTest::passwordShowsStars_data() {
    QTest::addColumn<QString>("skin");
    for (const QString& name : Skins::names()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

// The SSH password field masks every character with "*", in every skin.
void CaptionsFitTest::passwordShowsStars() {
    QFETCH(QString, skin);
    QVERIFY(Skins::apply(skin));
    QLineEdit* pass = windowIn(QStringLiteral("en")).pass;
    pass->setText(QStringLiteral("s3cr\u00e9t"));
    QCOMPARE(pass->displayText(), QStringLiteral("******"));
    pass->clear();
}

void CaptionsFitTest::moreSettingsStayOnTheScreen_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("screenHeight");  // available, without the taskbar
    for (const Translations::Language& language : Translations::languages()) {
        // A 1366 x 768 laptop at 125 % has about 580 pixels; a 1080-pixel screen, 1040.
        for (const int height : {580, 1040}) {
            QTest::addRow("%s %d", qPrintable(language.code), height) << language.code << height;
        }
    }
}

// The "More settings" dialog never reaches below the screen. Where its groups are higher than
// the screen allows, they scroll, with OK and Cancel in sight below them, the last group can
// be scrolled to, and nothing is cut off at the side; where they fit, nothing scrolls.
void CaptionsFitTest::moreSettingsStayOnTheScreen() {
    QFETCH(QString, language);
    QFETCH(int, screenHeight);
    app::MainWindow& w = windowIn(language);
    app::MoreSettingsDialog more(w.engine().settings(), *m_fixture->loginStart, m_fixture->messages,
                                 &w);
    more.show();
    more.fitInto(screenHeight);
    more.layout()->activate();
    // The window system adds a title bar and a frame of up to 48 pixels.
    QVERIFY2(more.height() + 48 <= screenHeight,
             qPrintable(QStringLiteral("%1 px high").arg(more.height())));
    const auto* buttons = more.findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    QVERIFY(more.rect().contains(QRect(buttons->mapTo(&more, QPoint(0, 0)), buttons->size())));

    auto* groups = more.findChild<QScrollArea*>(QStringLiteral("groups"));
    QVERIFY(groups != nullptr);
    QVERIFY2(groups->viewport()->width() >= groups->widget()->sizeHint().width(),
             qPrintable(QStringLiteral("a view %1 px wide for groups of %2")
                            .arg(groups->viewport()->width())
                            .arg(groups->widget()->sizeHint().width())));
    QScrollBar* bar = groups->verticalScrollBar();
    QCOMPARE(bar->maximum() > 0, screenHeight < 1000);
    bar->setValue(bar->maximum());
    const QRect last(more.language->mapTo(groups->viewport(), QPoint(0, 0)), more.language->size());
    QVERIFY2(groups->viewport()->rect().contains(last),
             qPrintable(QStringLiteral("the language drop-down lies at %1,%2 in a view of %3")
                            .arg(last.x())
                            .arg(last.y())
                            .arg(groups->viewport()->height())));
}

QTEST_MAIN(CaptionsFitTest)
#include "tst_captions_fit.moc"
