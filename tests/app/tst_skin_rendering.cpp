#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "app/Contrast.h"
#include "app/LogView.h"
#include "app/Skins.h"
#include "app/WindowFixture.h"

using app::Skins;
using periphery::measureOutline;
using periphery::measureText;

// Renders the whole window in every skin, page by page, and reads the text contrast off the
// pixels: what the user would actually see, whatever the palette and stylesheet intend.
class SkinRenderingTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPageIsReadable_data();
    void everyPageIsReadable();
    void linkKeepsItsOwnColour_data();
    void linkKeepsItsOwnColour();
    void indicatorsStandOut_data();
    void indicatorsStandOut();

  private:
    // Released in cleanupTestCase rather than with the test object, so that the window is gone
    // while the QApplication still exists.
    std::unique_ptr<WindowFixture> m_fixture;
};

namespace {

// The part of `widget` that holds its text, in window coordinates: frames, drop-down
// arrows, check indicators and scroll bars are left out, since they are not text.
QRect textArea(QWidget* window, QWidget* widget) {
    QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPushButton*>(widget)) {
        return area.adjusted(3, 3, -3, -3);
    }
    if (qobject_cast<QComboBox*>(widget)) {
        return area.adjusted(3, 3, -22, -3);
    }
    if (qobject_cast<QCheckBox*>(widget)) {
        return area.adjusted(20, 0, 0, 0);
    }
    if (auto* log = qobject_cast<LogView*>(widget)) {
        QWidget* viewport = log->viewport();
        return QRect(viewport->mapTo(window, QPoint(0, 0)), viewport->size())
            .adjusted(2, 2, -2, -2);
    }
    return area;
}

bool showsText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return !label->text().isEmpty();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return !button->text().isEmpty();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return !edit->text().isEmpty();
    }
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        return !box->currentText().isEmpty();
    }
    return qobject_cast<LogView*>(widget) != nullptr;
}

QRect inWindow(QWidget* window, QWidget* widget, const QRect& rect) {
    return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
}

QRect checkIndicator(QWidget* window, QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect rect = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    return inWindow(window, button, rect);
}

QRect comboArrow(QWidget* window, QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.currentText = box->currentText();
    const QRect rect =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    return inWindow(window, box, rect);
}

QString describe(const QString& what, const periphery::RenderedText& seen) {
    return QStringLiteral("%1: %2 on %3 is %4 : 1")
        .arg(what, seen.foreground.name(), seen.background.name())
        .arg(seen.contrast, 0, 'f', 2);
}

}  // namespace

void SkinRenderingTest::initTestCase() {
    m_fixture = std::make_unique<WindowFixture>();
    app::MainWindow& w = *m_fixture->window;
    // Give the empty fields and the log something to show.
    w.host->setText(QStringLiteral("ssh.example.org"));
    w.uname->setText(QStringLiteral("orvane"));
    w.pass->setText(QStringLiteral("secret"));
    w.klog->appendLine(QStringLiteral("P1 : Connecting to 203.0.113.9"));
    w.klog->flush();
    w.StatusBar1->setPanelText(1, QStringLiteral("192.168.1.20"));
    for (QPushButton* button : w.btnKs) {
        button->setVisible(true);
    }
    w.show();
}

void SkinRenderingTest::cleanupTestCase() {
    m_fixture.reset();
}

void SkinRenderingTest::everyPageIsReadable_data() {
    QTest::addColumn<QString>("skin");
    for (const QString& name : Skins::names()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void SkinRenderingTest::everyPageIsReadable() {
    QFETCH(QString, skin);
    QVERIFY(Skins::apply(skin));
    app::MainWindow& w = *m_fixture->window;
    int measured = 0;
    for (int page = 0; page < w.PageControl1->count(); ++page) {
        w.PageControl1->setCurrentIndex(page);
        const QImage shot = w.grab().toImage();
        QVERIFY(!shot.isNull());

        QList<QPair<QString, QRect>> areas;
        // The search is recursive and returns the widgets of all pages; isVisibleTo drops those on
        // pages that are not current.
        for (QWidget* widget : w.findChildren<QWidget*>()) {
            // Disabled controls fade on purpose; readability is owed to what can be used.
            if (widget->isVisibleTo(&w) && widget->isEnabled() && showsText(widget) &&
                widget != w.Image1) {
                areas.append({widget->objectName(), textArea(&w, widget)});
            }
        }
        QTabBar* tabs = w.PageControl1->tabBar();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // tabRect is in the tab bar's coordinates, hence the mapping below. A 60 x 24 tab
            // leaves 54 x 19 to measure.
            const QRect rect = tabs->tabRect(tab).adjusted(3, 3, -3, -2);
            areas.append({QStringLiteral("tab ") + tabs->tabText(tab),
                          QRect(tabs->mapTo(&w, rect.topLeft()), rect.size())});
        }
        for (const auto& [name, area] : areas) {
            const periphery::RenderedText text = measureText(shot, area);
            QVERIFY2(text.contrast >= 4.5,
                     qPrintable(QStringLiteral("%1 on page %2: %3 on %4 is %5 : 1")
                                    .arg(name)
                                    .arg(page)
                                    .arg(text.foreground.name(), text.background.name())
                                    .arg(text.contrast, 0, 'f', 2)));
            ++measured;
        }
    }
    QVERIFY(measured > 40);  // every page's texts were found, not just a few
}

void SkinRenderingTest::linkKeepsItsOwnColour_data() {
    everyPageIsReadable_data();
}

void SkinRenderingTest::linkKeepsItsOwnColour() {
    QFETCH(QString, skin);
    QVERIFY(Skins::apply(skin));
    app::MainWindow& w = *m_fixture->window;
    w.PageControl1->setCurrentWidget(w.TabSheet5);
    const app::Skin& data = Skins::at(Skins::indexOf(skin));
    QCOMPARE(w.Label13->palette().color(w.Label13->foregroundRole()), QColor(data.colors.link));
    // If both colours were equal, the pixel check below would also pass for a link drawn as
    // ordinary text.
    QVERIFY(QColor(data.colors.link) != QColor(data.colors.windowText));
    const QImage shot = w.grab().toImage();
    const auto text = measureText(shot, textArea(&w, w.Label13));
    // Compared without tolerance: the measured foreground has to be the link colour itself, not a
    // shade blended with the background.
    QCOMPARE(text.foreground, QColor(data.colors.link));
}

void SkinRenderingTest::indicatorsStandOut_data() {
    everyPageIsReadable_data();
}

// An unticked check box is only its outline, and a closed drop-down list is told from a field
// by its arrow: each must stand out from what it is drawn on by 3 : 1, the figure for
// controls. The window's own check boxes and drop-down lists on every page are measured, and a
// radio button on a panel of the window's colour, as a dialog would show one.
void SkinRenderingTest::indicatorsStandOut() {
    QFETCH(QString, skin);
    QVERIFY(Skins::apply(skin));
    app::MainWindow& w = *m_fixture->window;
    constexpr double kControlContrast = 3.0;
    int checkBoxes = 0;
    int arrows = 0;
    for (int page = 0; page < w.PageControl1->count(); ++page) {
        w.PageControl1->setCurrentIndex(page);
        QList<QPair<QCheckBox*, Qt::CheckState>> ticked;
        for (QCheckBox* box : w.findChildren<QCheckBox*>()) {
            if (box->isVisibleTo(&w) && box->isEnabled()) {
                ticked.append({box, box->checkState()});
                const QSignalBlocker quiet(box);
                box->setCheckState(Qt::Unchecked);
            }
        }
        const QImage shot = w.grab().toImage();
        for (const auto& [box, state] : ticked) {
            const auto seen = measureOutline(shot, checkIndicator(&w, box));
            QVERIFY2(seen.contrast >= kControlContrast,
                     qPrintable(describe(box->objectName() + QStringLiteral(" box"), seen)));
            ++checkBoxes;
            const QSignalBlocker quiet(box);
            box->setCheckState(state);
        }
        for (QComboBox* box : w.findChildren<QComboBox*>()) {
            if (box->isVisibleTo(&w) && box->isEnabled()) {
                const auto seen = measureText(shot, comboArrow(&w, box));
                QVERIFY2(seen.contrast >= kControlContrast,
                         qPrintable(describe(box->objectName() + QStringLiteral(" arrow"), seen)));
                ++arrows;
            }
        }
    }
    QVERIFY(checkBoxes >= 4);
    QVERIFY(arrows >= 3);

    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    auto* radio = new QRadioButton(QStringLiteral("Radio"), &panel);
    layout->addWidget(radio);
    panel.show();
    const QImage shot = panel.grab().toImage();
    const auto seen = measureOutline(shot, checkIndicator(&panel, radio));
    QVERIFY2(seen.contrast >= kControlContrast,
             qPrintable(describe(QStringLiteral("radio button"), seen)));
}

QTEST_MAIN(SkinRenderingTest)
#include "tst_skin_rendering.moc"
