#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>
#include <memory>

#include "app/InstanceRegionsDialog.h"
#include "app/MoreSettingsDialog.h"
#include "app/Translations.h"
#include "app/WindowFixture.h"

using app::Translations;

// Orvane in each of its languages: which one it speaks, that its translations and Qt's are
// compiled in, that Persian and Arabic mirror the whole window, and that the choice in
// "More settings" is kept.
class LanguagesTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { Translations::install(QStringLiteral("en")); }
    void resolve_data();
    void resolve();
    void everyLanguageIsCompiledIn_data();
    void everyLanguageIsCompiledIn();
    void windowIsMirrored_data();
    void windowIsMirrored();
    void logJoinsArabicScript_data();
    void logJoinsArabicScript();
    void choiceIsKeptInTheSettings();
    void engineSpeaksTheLanguage();
};

void LanguagesTest::resolve_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("system Persian") << ""
                                    << "fa_IR"
                                    << "fa";
    QTest::newRow("system Arabic (Egypt)") << ""
                                           << "ar_EG"
                                           << "ar";
    QTest::newRow("system Russian") << ""
                                    << "ru_RU"
                                    << "ru";
    QTest::newRow("system Simplified Chinese") << ""
                                               << "zh_CN"
                                               << "zh_CN";
    QTest::newRow("system Turkish") << ""
                                    << "tr_TR"
                                    << "tr";
    QTest::newRow("system Spanish (Mexico)") << ""
                                             << "es_MX"
                                             << "es";
    QTest::newRow("system Traditional Chinese reads English") << ""
                                                              << "zh_TW"
                                                              << "en";
    QTest::newRow("system German: no translation") << ""
                                                   << "de_DE"
                                                   << "en";
    QTest::newRow("system C") << ""
                              << "C"
                              << "en";
    QTest::newRow("choice over the system") << "ru"
                                            << "fa_IR"
                                            << "ru";
    QTest::newRow("English chosen on a Persian system") << "en"
                                                        << "fa_IR"
                                                        << "en";
    QTest::newRow("unknown choice follows the system") << "xx"
                                                       << "tr_TR"
                                                       << "tr";
}

void LanguagesTest::resolve() {
    QFETCH(QString, chosen);
    QFETCH(QString, system);
    QFETCH(QString, expected);
    QCOMPARE(Translations::resolve(chosen, QLocale(system)), expected);
}

void LanguagesTest::everyLanguageIsCompiledIn_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("start");
    QTest::newRow("en") << "en"
                        << "Start";
    QTest::newRow("fa") << "fa" << QStringLiteral("شروع");
    QTest::newRow("ar") << "ar" << QStringLiteral("تشغيل");
    QTest::newRow("ru") << "ru" << QStringLiteral("Запуск");
    QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("启动");
    QTest::newRow("tr") << "tr" << QStringLiteral("Başlat");
    QTest::newRow("es") << "es" << QStringLiteral("Iniciar");
}

// The window speaks the language from its first caption on, and Qt's own buttons (the "Yes"
// of the information boxes) speak it too: Windows has no copy of Qt's translations.
void LanguagesTest::everyLanguageIsCompiledIn() {
    QFETCH(QString, language);
    QFETCH(QString, start);
    Translations::install(language);
    WindowFixture f;
    QCOMPARE(f.window->startBtn->text(), start);

    QDialogButtonBox buttons(QDialogButtonBox::Yes);
    const QString yes = buttons.button(QDialogButtonBox::Yes)->text();
    if (language == QStringLiteral("en")) {
        QCOMPARE(yes, QStringLiteral("&Yes"));
    } else {
        QVERIFY2(!yes.contains(QStringLiteral("Yes")), qPrintable(yes));
    }
}

void LanguagesTest::windowIsMirrored_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("en") << "en" << false;
    QTest::newRow("fa") << "fa" << true;
    QTest::newRow("ar") << "ar" << true;
    QTest::newRow("zh_CN") << "zh_CN" << false;
}

void LanguagesTest::windowIsMirrored() {
    QFETCH(QString, language);
    QFETCH(bool, mirrored);
    Translations::install(language);
    WindowFixture f;
    app::MainWindow& w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.isRightToLeft(), mirrored);
    QCOMPARE(w.size(), QSize(341, 341));

    // A control at x with width w in a container of width W stands at W - x - w.
    const auto expectedX = [&](int x, int width, const QWidget* container) {
        return mirrored ? container->width() - x - width : x;
    };
    QCOMPARE(w.startBtn->x(), expectedX(249, 75, &w));
    QCOMPARE(w.hideBtn->x(), expectedX(249, 75, &w));
    QCOMPARE(w.Image1->x(), expectedX(72, 89, &w));
    QCOMPARE(w.PageControl1->x(), expectedX(2, 329, &w));
    for (std::size_t i = 0; i < w.lblPp.size(); ++i) {
        QCOMPARE(w.lblPp[i]->x(), expectedX(125, 124, w.TabSheet1));
        QCOMPARE(w.btnKs[i]->x(), expectedX(252, 66, w.TabSheet1));
    }
    // "Psiphon 1" is left-to-right text, yet it starts from the right edge of its place.
    QCOMPARE(bool(w.Label1to4[0]->alignment() & Qt::AlignRight), mirrored);
    // "OK" keeps its right edge and grows to the left where its caption needs it; the port
    // field stays beside it.
    const int okWidth = w.Button1->width();
    QVERIFY(okWidth >= 33);
    QCOMPARE(w.Button1->x(), expectedX(312 - okWidth, okWidth, w.GroupBox1));
    QCOMPARE(w.prxPort->x(), expectedX(279 - okWidth + 33 - 48, 42, w.GroupBox1));
    QCOMPARE(w.host->x(), expectedX(96, 209, w.GroupBox3));
    // The status bar's panels run from the right: the computer name first.
    const QRect firstPanel = w.StatusBar1->panel(0)->geometry();
    QCOMPARE(mirrored ? firstPanel.right() : firstPanel.left(), mirrored ? 340 : 0);
    // The first tab ("Main") stands on the reading side.
    const QTabBar* tabs = w.PageControl1->tabBar();
    QCOMPARE(tabs->tabRect(0).x() > tabs->tabRect(4).x(), mirrored);

    // Each instance's own region: its caption on the reading side of its drop-down.
    app::InstanceRegionsDialog regions(w.engine().serverRegions(), {"DE", "DE", "NL", "NL"}, &w);
    regions.show();
    QVERIFY(QTest::qWaitForWindowExposed(&regions));
    QCOMPARE(regions.isRightToLeft(), mirrored);
    for (QComboBox* box : regions.regionBoxes) {
        const QWidget* caption =
            qobject_cast<QFormLayout*>(regions.layout()->itemAt(1)->layout())->labelForField(box);
        QVERIFY(caption);
        QCOMPARE(caption->x() > box->x(), mirrored);
    }
}

void LanguagesTest::logJoinsArabicScript_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("arabicScript");
    QTest::newRow("en") << "en" << false;
    QTest::newRow("fa") << "fa" << true;
    QTest::newRow("ar") << "ar" << true;
    QTest::newRow("ru") << "ru" << false;
}

// The O-Log draws Latin-script logs in a monospace font, and Persian and Arabic in a
// proportional one whose letters join: a word is then narrower than its letters each in a
// cell of its own, as a monospace font draws them.
void LanguagesTest::logJoinsArabicScript() {
    QFETCH(QString, language);
    QFETCH(bool, arabicScript);
    Translations::install(language);
    WindowFixture f;
    const QFont font = f.window->klog->font();
    QCOMPARE(QFontInfo(font).fixedPitch(), !arabicScript);
    if (arabicScript) {
        const QFontMetrics metrics(font);
        const QString beh(QChar(0x0628));
        QVERIFY2(metrics.horizontalAdvance(QString(4, beh[0])) < 4 * metrics.horizontalAdvance(beh),
                 qPrintable(QFontInfo(font).family()));
    }
}

void LanguagesTest::choiceIsKeptInTheSettings() {
    WindowFixture f;
    core::UserSettings& settings = f.window->engine().settings();
    QVERIFY(settings.language.isEmpty());
    {
        app::MoreSettingsDialog more(settings, *f.loginStart, f.messages, f.window.get());
        QCOMPARE(more.language->currentIndex(), 0);  // the system's language
        QCOMPARE(more.language->count(), 1 + int(Translations::languages().size()));
        more.language->setCurrentIndex(more.language->findData(QStringLiteral("fa")));
        QCOMPARE(more.language->currentText(), QStringLiteral("فارسی"));
        more.accept();
    }
    QCOMPARE(settings.language, QStringLiteral("fa"));
    app::MoreSettingsDialog again(settings, *f.loginStart, f.messages, f.window.get());
    QCOMPARE(again.language->currentData().toString(), QStringLiteral("fa"));
}

// The engine's log lines and messages, and the captions the window makes from its states,
// are in the language too: Start with no client program in the base directory.
void LanguagesTest::engineSpeaksTheLanguage() {
    Translations::install(QStringLiteral("ru"));
    WindowFixture f;
    app::MainWindow& w = *f.window;
    QStringList log;
    connect(&w.engine().state(), &core::RuntimeState::logAppended, this,
            [&](const QString& line) { log << line; });

    w.startBtnClick();
    QCOMPARE(w.startBtn->text(), QStringLiteral("Стоп"));
    QCOMPARE(w.lblCon1->text(), QStringLiteral("Ожидание готовности Psiphon..."));
    // Instance 1's configuration leaves the client's diagnostic notices at their default, off:
    // Start says so first.
    QVERIFY2(log.size() >= 2 &&
                 log.at(0).startsWith(QStringLiteral("P1: конфигурация клиента отключает")) &&
                 log.at(1).startsWith(QStringLiteral("P1: нет ")) &&
                 log.at(1).endsWith(QStringLiteral(", поэтому клиент не запущен")),
             qPrintable(log.join(u'\n')));
    QVERIFY2(f.messages.shown.last().startsWith(QStringLiteral("plain: Клиент Psiphon не найден:")),
             qPrintable(f.messages.shown.last()));

    w.startBtnClick();  // Stop
    QCOMPARE(w.startBtn->text(), QStringLiteral("Запуск"));
    QCOMPARE(w.lblCon1->text(), QStringLiteral("Отключён"));
    QCOMPARE(w.lblPp[0]->text(), QStringLiteral("Отключён"));
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
