#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <memory>

#include "app/MoreSettingsDialog.h"
#include "app/Skins.h"
#include "app/WindowFixture.h"
#include "switching/TrafficFormat.h"

using app::Skins;

// Every caption of the real window, in every skin, fits its control with the fonts this
// machine has (the window's Windows fonts fall back to free ones here), measured with the
// control's own font and, for check boxes, push buttons, drop-downs and group boxes, the text
// area that the skin's style leaves beside indicators and frames.
class CaptionsFitTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyCaptionFits_data();
    void everyCaptionFits();
    void passwordShowsStars_data();
    void passwordShowsStars();

  private:
    std::unique_ptr<WindowFixture> m_fixture;
};

namespace {

struct Caption {
    QString control;
    QString text;
    QFont font;
    QRect room;  // where the control draws its text
};

// Why the caption does not stay inside its room, line by line; empty when it does. A line
// takes the width of its bounding rectangle, which covers every pixel it paints.
QString overflow(const Caption& caption) {
    const QFontMetrics metrics(caption.font);
    const QStringList lines = caption.text.split(QLatin1Char('\n'));
    const int height =
        metrics.height() + static_cast<int>(lines.size() - 1) * metrics.lineSpacing();
    if (height > caption.room.height()) {
        return QStringLiteral("%1 px high in %2").arg(height).arg(caption.room.height());
    }
    for (const QString& line : lines) {
        const int width = metrics.boundingRect(line).width();
        if (width > caption.room.width()) {
            return QStringLiteral("\"%1\" is %2 px wide in %3")
                .arg(line)
                .arg(width)
                .arg(caption.room.width());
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
            for (const QString& text : QStringList{label->text()} + texts) {
                add(text, label->contentsRect());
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
        // The caption may use the padding, not the frame.
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        add(button->text(), button->rect().adjusted(frame, frame, -frame, -frame));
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
            QRect(title.left(), title.top(), group->width() - title.left(), title.height()));
    }
    return captions;
}

}  // namespace

void CaptionsFitTest::initTestCase() {
    m_fixture = std::make_unique<WindowFixture>();
    m_fixture->window->show();
}

void CaptionsFitTest::cleanupTestCase() {
    m_fixture.reset();
}

void CaptionsFitTest::everyCaptionFits_data() {
    QTest::addColumn<QString>("skin");
    for (const QString& name : Skins::names()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void CaptionsFitTest::everyCaptionFits() {
    QFETCH(QString, skin);
    QVERIFY(Skins::apply(skin));
    app::MainWindow& w = *m_fixture->window;

    QStringList statuses;
    for (auto status : {core::InstanceStatus::Disconnected, core::InstanceStatus::Connecting,
                        core::InstanceStatus::Connected, core::InstanceStatus::NotResponding}) {
        statuses << core::statusCaption(status);
    }
    const QStringList lineTexts{
        QStringLiteral("Waiting Psiphon Ready..."),
        switching::TrafficFormat::lineText(1, QStringLiteral("P4"), 9999.99, 9999.99)};

    // The "More settings" dialog lays itself out: its captions must fit as well.
    app::MoreSettingsDialog more(w.engine().settings(), *m_fixture->loginStart, m_fixture->messages,
                                 &w);
    more.show();
    more.layout()->activate();

    QList<Caption> captions;
    int controls = 0;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        QStringList texts;
        if (std::find(w.lblPp.begin(), w.lblPp.end(), widget) != w.lblPp.end()) {
            texts = statuses;
        } else if (widget == w.lblCon1 || widget == w.lblCon2) {
            texts = lineTexts;
        }
        const QList<Caption> found = captionsOf(widget, texts);
        controls += found.isEmpty() ? 0 : 1;
        captions += found;
    }
    QVERIFY(controls >= 36);  // the labels, buttons, check boxes, drop-downs and groups
    more.hide();

    QStringList clipped;
    for (const Caption& caption : captions) {
        if (const QString why = overflow(caption); !why.isEmpty()) {
            clipped << caption.control + QStringLiteral(": ") + why;
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void CaptionsFitTest::passwordShowsStars_data() {
    everyCaptionFits_data();
}

// The SSH password field masks every character with "*", in every skin.
void CaptionsFitTest::passwordShowsStars() {
    QFETCH(QString, skin);
    QVERIFY(Skins::apply(skin));
    QLineEdit* pass = m_fixture->window->pass;
    pass->setText(QStringLiteral("s3cr\u00e9t"));
    QCOMPARE(pass->displayText(), QStringLiteral("******"));
    pass->clear();
}

QTEST_MAIN(CaptionsFitTest)
#include "tst_CaptionsFit.moc"
