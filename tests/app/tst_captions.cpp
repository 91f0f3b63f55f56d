#include <QGuiApplication>
#include <QLocale>
#include <QtTest>

#include "app/Captions.h"

using app::Captions;
using core::LineView;

// The captions the window makes from the engine's numbers: the Main page's line texts and the
// status bar's total, in the user's number format with Latin digits, and as left-to-right
// islands when the layout runs right to left.
class CaptionsTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        QLocale::setDefault(QLocale::c());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    void figures_data();
    void figures();
    void statesOfALine();
    void rightToLeftKeepsFiguresLeftToRight();
    void aBalancingLineNamesWhatItServes_data();
    void aBalancingLineNamesWhatItServes();
};

namespace {
constexpr double kQuarter = 0.25;
}  // namespace

void CaptionsTest::figures_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("upMB");
    QTest::addColumn<double>("downMB");
    QTest::addColumn<double>("totalMB");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("total");

    QTest::newRow("quarter and a half")
        << "C" << kQuarter << 4.5 << 0.0 << "#1 via P2, U: 0.25MB, D: 4.5MB T: 4.75MB"
        << "0 MB";
    // 0.004 MB each way rounds to 0, the sum 0.008 to 0.01: the sum is not of rounded parts.
    QTest::newRow("sum before rounding")
        << "C" << 4194 / 1048576.0 << 4194 / 1048576.0 << 3294157 / 1048576.0
        << "#1 via P2, U: 0MB, D: 0MB T: 0.01MB"
        << "3.14 MB";
    QTest::newRow("comma as decimal separator")
        << "de_DE" << 1.5 << 0.0 << 1536.0 << "#1 via P2, U: 1,5MB, D: 0MB T: 1,5MB"
        << "1,5 GB";
    QTest::newRow("just below a gigabyte")
        << "C" << 0.0 << 0.0 << 1073731010 / 1048576.0 << "#1 via P2, U: 0MB, D: 0MB T: 0MB"
        << "1023.99 MB";
    QTest::newRow("one gigabyte") << "C" << 0.0 << 0.0 << 1024.0
                                  << "#1 via P2, U: 0MB, D: 0MB T: 0MB"
                                  << "1 GB";
    QTest::newRow("no thousands separator")
        << "en_US" << 1000.5 << 0.0 << 1234567.0 << "#1 via P2, U: 1000.5MB, D: 0MB T: 1000.5MB"
        << "1205.63 GB";
    // From a gigabyte on, each figure of a line in gigabytes, as the total: four-digit
    // megabytes each way would not fit the caption's place on the page.
    QTest::newRow("a line's gigabytes")
        << "C" << 1023.99 << 1536.0 << 0.0 << "#1 via P2, U: 1023.99MB, D: 1.5GB T: 2.5GB"
        << "0 MB";
    QTest::newRow("a line's gigabytes, comma as decimal separator")
        << "de_DE" << 1024.0 << 3000000.0 << 0.0 << "#1 via P2, U: 1GB, D: 2929,69GB T: 2930,69GB"
        << "0 MB";
    // Locales that write other digits keep Latin ones, and the point between them.
    QTest::newRow("Persian locale")
        << "fa_IR" << 1.5 << 12.25 << 1536.0 << "#1 via P2, U: 1.5MB, D: 12.25MB T: 13.75MB"
        << "1.5 GB";
    QTest::newRow("Arabic locale (Egypt)")
        << "ar_EG" << 0.5 << 0.0 << 3.5 << "#1 via P2, U: 0.5MB, D: 0MB T: 0.5MB"
        << "3.5 MB";
}

void CaptionsTest::figures() {
    QFETCH(QString, locale);
    QFETCH(double, upMB);
    QFETCH(double, downMB);
    QFETCH(double, totalMB);
    QFETCH(QString, line);
    QFETCH(QString, total);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(Captions::line(1, LineView::traffic(QStringLiteral("P2"), upMB, downMB)), line);
    QCOMPARE(Captions::total(totalMB), total);
}

void CaptionsTest::statesOfALine() {
    QCOMPARE(Captions::line(2, LineView::waiting()), QStringLiteral("Waiting Psiphon Ready..."));
    QCOMPARE(Captions::line(2, LineView::disconnected()), QStringLiteral("Disconnected"));
    // A released line 1 keeps its text with no tag, as the figures are shown.
    QCOMPARE(Captions::line(1, LineView::traffic(QString(), 0, 0)),
             QStringLiteral("#1 via , U: 0MB, D: 0MB T: 0MB"));
    QCOMPARE(Captions::total(std::nullopt), QStringLiteral("0,00 MB"));
    QCOMPARE(Captions::startButton(false), QStringLiteral("Start"));
    QCOMPARE(Captions::startButton(true), QStringLiteral("Stop"));
    QCOMPARE(Captions::status(core::InstanceStatus::NotResponding),
             QStringLiteral("Not responding"));
}

void CaptionsTest::rightToLeftKeepsFiguresLeftToRight() {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QString lri(QChar(0x2066));
    const QString pdi(QChar(0x2069));
    const auto island = [&](const char* text) { return lri + QLatin1String(text) + pdi; };
    QCOMPARE(Captions::line(1, LineView::traffic(QStringLiteral("P3"), 0.5, 1)),
             island("#1") + QStringLiteral(" via ") + island("P3") + QStringLiteral(", U: ") +
                 island("0.5MB") + QStringLiteral(", D: ") + island("1MB") +
                 QStringLiteral(" T: ") + island("1.5MB"));
    QCOMPARE(Captions::total(2048.0), lri + QStringLiteral("2 GB") + pdi);
}

void CaptionsTest::aBalancingLineNamesWhatItServes_data() {
    QTest::addColumn<QList<int>>("instances");
    QTest::addColumn<int>("spare");  // pixels beyond the named caption
    QTest::addColumn<QString>("caption");

    const QString figures = QStringLiteral(", U: 0.25MB, D: 4.5MB T: 4.75MB");
    QTest::newRow("the tags where they fit")
        << QList<int>{1, 2, 4} << 2 << QStringLiteral("#1 via P1 P2 P4") + figures;
    QTest::newRow("the tags in a label just as wide")
        << QList<int>{1, 2, 4} << 0 << QStringLiteral("#1 via P1 P2 P4") + figures;
    // In English "3 instances" is wider than the tags it stands for, so the count alone
    // follows.
    QTest::newRow("the count alone where the tags do not fit")
        << QList<int>{1, 2, 4} << -1 << QStringLiteral("#1 via \u00d73") + figures;
    QTest::newRow("all four") << QList<int>{1, 2, 3, 4} << -200
                              << QStringLiteral("#1 via \u00d74") + figures;
    QTest::newRow("one instance is always named")
        << QList<int>{3} << -200 << QStringLiteral("#1 via P3") + figures;
}

// A balancing line's caption names its instances where its label has room for them, else says
// how many; the figures are the same either way.
void CaptionsTest::aBalancingLineNamesWhatItServes() {
    QFETCH(QList<int>, instances);
    QFETCH(int, spare);
    QFETCH(QString, caption);

    const LineView view =
        LineView::balancing(std::vector<int>(instances.begin(), instances.end()), kQuarter, 4.5);
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 10));
    const int named = metrics.boundingRect(Captions::line(1, view)).width();
    QCOMPARE(Captions::line(1, view, metrics, named + spare), caption);
    // Without a width, as in the tray's tip, the tags are named.
    QVERIFY(Captions::line(1, view).startsWith(QStringLiteral("#1 via P")));
}

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
