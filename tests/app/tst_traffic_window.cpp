// How Orvane writes sizes and speeds, the tooltips built from them, and the Traffic window:
// what it shows of the meter, the choices it keeps, and its look in a light and a dark skin
// and in Persian, its captions unclipped.
#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QtTest>

#include "WindowFixture.h"
#include "app/Skins.h"
#include "app/TrafficFigures.h"
#include "app/TrafficTips.h"
#include "app/TrafficWindow.h"
#include "app/Translations.h"

using app::TrafficFigures;

// The interface language and the default QLocale belong to the whole process and outlive a test's
// WindowFixture. A test that installs a language leaves it in place, so one added after it must
// install the language it expects.
class TrafficWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void figures_data();
    void figures();
    void tips();
    void placeText_data();
    void placeText();
    void instanceTableTellsRestartsAndSince();
    void keepsThePeriodAndTheSeries();
    void drawsOnlyWhileShown();
    void graphTimeRunsAsTheText_data();
    void graphTimeRunsAsTheText();
    void looksRight_data();
    void looksRight();
    void cleanupTestCase() { app::Translations::install(QStringLiteral("en")); }
};

void TrafficWindowTest::figures_data() {
    QTest::addColumn<double>("bytes");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("speed");
    QTest::newRow("nothing") << 0.0 << "0 B"
                             << "0 B/s";
    QTest::newRow("bytes have no fraction") << 1023.0 << "1023 B"
                                            << "1023 B/s";
    QTest::newRow("a kilobyte is 1024 bytes") << 1024.0 << "1 KB"
                                              << "1 KB/s";
    QTest::newRow("two decimals for sizes, one for speeds") << 1536.0 + 10.24 << "1.51 KB"
                                                            << "1.5 KB/s";
    QTest::newRow("a megabyte is 1048576 bytes") << 1048576.0 << "1 MB"
                                                 << "1 MB/s";
    // 1048575 / 1024 is 1023.999, which rounds to 1024 with two decimals and with one. The unit
    // therefore has to follow the rounded figure, or the text would read 1024 KB.
    QTest::newRow("what rounds to 1024 goes to the next unit") << 1048575.0 << "1 MB"
                                                               << "1 MB/s";
    QTest::newRow("just below a megabyte per second") << 1023.9 * 1024 << "1023.9 KB"
                                                      << "1023.9 KB/s";
    QTest::newRow("gigabytes") << 1.25 * 1073741824.0 << "1.25 GB"
                               << "1.3 GB/s";
    QTest::newRow("gigabytes are the last unit") << 4096.0 * 1073741824.0 << "4096 GB"
                                                 << "4096 GB/s";
}

void TrafficWindowTest::figures() {
    QFETCH(double, bytes);
    QFETCH(QString, size);
    QFETCH(QString, speed);
    QCOMPARE(TrafficFigures::size(static_cast<std::uint64_t>(bytes)), size);
    QCOMPARE(TrafficFigures::speed(bytes), speed);

    // The user's decimal separator, Latin digits in every case.
    QLocale::setDefault(QLocale(QLocale::German));
    // 1.51 KB becomes 1,51 KB here. Whole figures stay as they are, so 4096 GB must not gain the
    // German thousands separator.
    QCOMPARE(TrafficFigures::size(static_cast<std::uint64_t>(bytes)),
             QString(size).replace(u'.', u','));
    QLocale::setDefault(QLocale(QLocale::Persian));
    QCOMPARE(TrafficFigures::speed(bytes), speed);
    // The default locale is shared by the process and read by later tests:
    // instanceTableTellsRestartsAndSince formats its times with a default-built QLocale.
    QLocale::setDefault(QLocale::c());
}

void TrafficWindowTest::tips() {
    QCOMPARE(TrafficFigures::limit(0), QStringLiteral("no limit"));
    QCOMPARE(TrafficFigures::limit(2 * 1048576), QStringLiteral("2 MB/s"));
    const core::Speed speed{1.2 * 1048576, 40 * 1024};
    QCOMPARE(app::TrafficTips::lineSpeeds(1, QStringLiteral("P2"), speed),
             QStringLiteral("#1 ↓1.2 MB/s ↑40 KB/s P2"));

    core::InstanceInfo info;
    QCOMPARE(app::TrafficTips::instance(3, {}, info), QStringLiteral("P3: ↓0 B/s ↑0 B/s"));
    info.region = "US";
    QCOMPARE(app::TrafficTips::server(info), QStringLiteral("Region: US"));
    info.protocol = "OSSH";
    // The two aggregates run in opposite directions: Speed takes the download first,
    // TrafficRateLimits the upload. So {0, 1048576} means no limit up and 1 MB/s down, a limit of
    // 0 being none at all.
    info.rateLimits = core::TrafficRateLimits{0, 1048576};
    QCOMPARE(app::TrafficTips::instance(3, speed, info),
             QStringLiteral("P3: ↓1.2 MB/s ↑40 KB/s\nRegion: US, protocol: OSSH\n"
                            "Limits: ↓1 MB/s ↑no limit"));
    // A line that serves nothing has no tooltip.
    QCOMPARE(app::TrafficTips::line(1, {}, speed, info), QString());
    QVERIFY(app::TrafficTips::line(2, QStringLiteral("P3"), speed, info)
                .startsWith(QStringLiteral("#2 ↓1.2 MB/s ↑40 KB/s P3\nRegion: US")));
}

// The stored form is x,y,width,height. A space after a comma is accepted, and so is a negative x.
// Text that gives no usable place, whether malformed or as small as 20 by 10, yields a null QRect,
// so isValid() is enough to tell the two apart.
void TrafficWindowTest::placeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");
    QTest::newRow("as written") << "10,20,640,480" << QRect(10, 20, 640, 480);
    QTest::newRow("left of the first screen") << "-1900, 5, 700, 500" << QRect(-1900, 5, 700, 500);
    QTest::newRow("empty") << "" << QRect();
    QTest::newRow("three numbers") << "1,2,3" << QRect();
    QTest::newRow("not a number") << "a,2,640,480" << QRect();
    QTest::newRow("too small to use") << "0,0,20,10" << QRect();
}

void TrafficWindowTest::placeText() {
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QCOMPARE(app::TrafficWindow::placeOf(text), place);
    if (place.isValid()) {
        QCOMPARE(app::TrafficWindow::placeOf(app::TrafficWindow::placeText(place)), place);
    }
}

void TrafficWindowTest::instanceTableTellsRestartsAndSince() {
    using C = core::RestartCause;
    using M = app::InstanceTableModel;
    WindowFixture f;
    core::RuntimeState& state = f.engine->parts().state;
    QDateTime clock(QDate(2024, 10, 26), QTime(21, 5));
    // The lambda holds clock by reference, so a later assignment to clock moves the time the state
    // sees.
    state.setClock([&clock] { return clock; });
    f.window->trafficBtnClick();
    QAbstractItemModel* table = f.window->trafficWindow()->instanceTable->model();
    const auto cell = [&](int instance, int column, int role = Qt::DisplayRole) {
        return table->data(table->index(instance - 1, column), role).toString();
    };
    QCOMPARE(table->headerData(M::Restarts, Qt::Horizontal).toString(),
             QStringLiteral("Restarts today"));

    QCOMPARE(cell(2, M::Restarts), QStringLiteral("0"));
    int changed = 0;
    connect(table, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex& from, const QModelIndex& to) {
                // Adds 1 for a signal whose range starts at row 1, which is instance 2, and spans
                // the Restarts column; a refresh of other columns adds 0. Three countRestart calls
                // must give exactly 3.
                changed +=
                    from.row() == 1 && from.column() <= M::Restarts && to.column() >= M::Restarts;
            });
    state.countRestart(2, C::DeadClient);
    state.countRestart(2, C::Limit);
    state.countRestart(2, C::DeadClient);
    QCOMPARE(changed, 3);
    // The causes have a fixed order, not the order they came in: a dead client was counted first,
    // yet limit leads. Causes without a restart are left out of the cell but stand as 0 in the
    // tooltip.
    QCOMPARE(cell(2, M::Restarts), QStringLiteral("limit 1, dead client 2"));
    QCOMPARE(cell(2, M::Restarts, Qt::ToolTipRole),
             QStringLiteral("limit: 1\nkickstart watcher: 0\nKickStart button: 0\n"
                            "dead client: 2\nnot responding: 0"));
    QCOMPARE(cell(1, M::Restarts), QStringLiteral("0"));

    // Connected this evening: the time alone; still connected after midnight, the date too.
    state.markConnected(3);
    const QLocale locale;
    QCOMPARE(cell(3, M::ConnectedSince), locale.toString(QTime(21, 5), QLocale::ShortFormat));
    // Only the clock moves, from 21:05 to 00:30 of the next day; nothing is counted or marked in
    // between. What belongs to today must therefore be worked out when the cell is read.
    clock = QDateTime(QDate(2024, 10, 27), QTime(0, 30));
    QCOMPARE(cell(3, M::ConnectedSince),
             locale.toString(QDateTime(QDate(2024, 10, 26), QTime(21, 5)), QLocale::ShortFormat));
    // Makes sure that the locale's short format names the day at all, without which the comparison
    // above would prove little.
    QVERIFY(cell(3, M::ConnectedSince).contains(QStringLiteral("26")));
    QCOMPARE(cell(4, M::ConnectedSince), QString());
    // Yesterday's restarts are not today's.
    QCOMPARE(cell(2, M::Restarts), QStringLiteral("0"));
}

// The settings are filled in before the first click, because the Traffic window is built on that
// click and takes its period and series from them.
void TrafficWindowTest::keepsThePeriodAndTheSeries() {
    WindowFixture f;
    f.engine->settings().graphPeriod = 3;
    // Bit n of the mask goes with seriesBoxes[n], so this ticks boxes 4 and 5 and leaves box 0
    // clear.
    f.engine->settings().graphSeries = 0b110000;  // instance 1 both ways
    f.window->trafficBtnClick();
    app::TrafficWindow* w = f.window->trafficWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->periodBox->currentIndex(), 3);
    QCOMPARE(w->graph->period(), core::GraphPeriod::TwelveHours);
    QVERIFY(!w->seriesBoxes[0]->isChecked());
    QVERIFY(w->seriesBoxes[4]->isChecked() && w->seriesBoxes[5]->isChecked());

    w->periodBox->setCurrentIndex(4);
    // QComboBox keeps activated for a choice made by the user and doesn't emit it from
    // setCurrentIndex, so the test emits it itself.
    emit w->periodBox->activated(4);
    w->seriesBoxes[0]->click();
    w->seriesBoxes[5]->click();
    // From 0b110000 the click on box 0 sets bit 0 and the click on box 5 clears bit 5, which
    // leaves 0b010001. Graph and settings must both have it while the window is still open.
    QCOMPARE(w->graph->series(), 0b010001u);
    QCOMPARE(f.engine->settings().graphPeriod, 4);
    QCOMPARE(f.engine->settings().graphSeries, 0b010001);
    // Its place is kept as it moves, and the same window comes back.
    w->move(40, 50);
    QCOMPARE(app::TrafficWindow::placeOf(f.engine->settings().trafficWindow).topLeft(),
             w->geometry().topLeft());
    f.window->trafficBtnClick();
    QCOMPARE(f.window->trafficWindow(), w);
}

void TrafficWindowTest::drawsOnlyWhileShown() {
    WindowFixture f;
    // The window is made when first asked for, not before.
    QVERIFY(!f.window->trafficWindow());
    f.window->trafficBtnClick();
    app::TrafficWindow* w = f.window->trafficWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Counts the graph's Paint events from outside and returns false, so that the graph still
    // receives them.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    w->graph->installEventFilter(&counter);
    core::TrafficMeter& meter = f.engine->parts().trafficMeter;
    meter.setMeasuring(true);
    meter.trafficMeterTimer();
    QTRY_VERIFY(counter.paints > 0);

    w->hide();
    // Paints already queued when the window is hidden are let through before the count goes back
    // to 0, so that a later paint can only be blamed on the five ticks.
    QCoreApplication::processEvents();
    counter.paints = 0;
    for (int second = 0; second < 5; ++second) {
        meter.trafficMeterTimer();
    }
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    meter.setMeasuring(false);
}

void TrafficWindowTest::graphTimeRunsAsTheText_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("newestAtLeft");
    QTest::newRow("English: the newest at the right") << "en" << false;
    QTest::newRow("Persian: the newest at the left") << "fa" << true;
    QTest::newRow("Arabic: the newest at the left") << "ar" << true;
}

void TrafficWindowTest::graphTimeRunsAsTheText() {
    QFETCH(QString, language);
    QFETCH(bool, newestAtLeft);
    app::Translations::install(language);
    WindowFixture f;
    // Four minutes of nothing, then twenty seconds of a fast download on line 1.
    core::TrafficMeter& meter = f.engine->parts().trafficMeter;
    meter.setMeasuring(true);
    for (int second = 0; second < 260; ++second) {
        if (second >= 240) {
            f.engine->parts().traffic.lineCounters(1).downBytes += 400 * 1024;
        }
        meter.trafficMeterTimer();
    }
    f.window->trafficBtnClick();
    app::TrafficWindow* w = f.window->trafficWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    // Where line 1's download is drawn high: within the tenth of the width at the newest end.
    const QImage plot = w->graph->grab().toImage();
    const QRgb download = app::SpeedGraph::colorOf(0).rgb();
    int lowest = plot.width();
    int highest = -1;
    // The upper half alone is searched, which leaves out the idle minutes, drawn near zero at the
    // bottom.
    for (int y = 0; y < plot.height() / 2; ++y) {
        for (int x = 0; x < plot.width(); ++x) {
            if (plot.pixel(x, y) == download) {
                lowest = std::min(lowest, x);
                highest = std::max(highest, x);
            }
        }
    }
    QVERIFY(highest >= 0);
    // The edge farthest from the newest end is tested, so that the whole match lies within that
    // tenth. In a plot 600 pixels wide the matches must stay below 60 at the left or above 540 at
    // the right.
    if (newestAtLeft) {
        QVERIFY2(highest < plot.width() / 10, qPrintable(QString::number(highest)));
    } else {
        QVERIFY2(lowest > plot.width() * 9 / 10, qPrintable(QString::number(lowest)));
    }
    meter.setMeasuring(false);
}

void TrafficWindowTest::looksRight_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("skin");
    QTest::newRow("light") << "en"
                           << "Light";
    QTest::newRow("dark") << "en"
                          << "Carbon";
    QTest::newRow("Persian") << "fa"
                             << "Light";
    QTest::newRow("Persian, dark") << "fa"
                                   << "TabletDark";
}

void TrafficWindowTest::looksRight() {
    QFETCH(QString, language);
    QFETCH(QString, skin);
    app::Translations::install(language);
    WindowFixture f;
    QVERIFY(app::Skins::apply(skin));
    f.window->show();

    // Five minutes of a realistic run, a second a tick of the meter's clock: line 1 through P2
    // at a few hundred KB/s, line 2 through P3 slower, uploads a tenth of that.
    core::TrafficMeter& meter = f.engine->parts().trafficMeter;
    core::Traffic& traffic = f.engine->parts().traffic;
    core::RuntimeState& state = f.engine->parts().state;
    state.markConnected(2);
    state.setInstanceInfo(2, {"DE", "OSSH", core::TrafficRateLimits{}});
    state.markConnected(3);
    // The upload limit comes first: 256 KB/s up, and 2 << 20 is 2097152 bytes, so 2 MB/s down.
    state.setInstanceInfo(3, {"NL", "QUIC-OSSH", core::TrafficRateLimits{256 * 1024, 2 << 20}});
    state.markLost(4, core::InstanceStatus::NotResponding);
    state.countRestart(4, core::RestartCause::NotResponding);
    state.countRestart(3, core::RestartCause::Limit);
    // The fixture's clock is set before measuring starts and moves on one second ahead of each
    // tick, so the speeds rest on even intervals however fast the loop runs.
    f.steadyNow = std::chrono::steady_clock::time_point{};
    meter.setMeasuring(true);
    for (int second = 0; second < 300; ++second) {
        *f.steadyNow += std::chrono::seconds(1);
        const auto flow = [&](int line, int instance, std::uint64_t down, std::uint64_t up) {
            traffic.lineCounters(line).downBytes += down;
            traffic.lineCounters(line).upBytes += up;
            traffic.instanceCounters(instance).downBytes += down;
            traffic.instanceCounters(instance).upBytes += up;
        };
        const std::uint64_t wave = static_cast<std::uint64_t>(second % 40);
        flow(1, 2, (250 + 10 * wave) * 1024, (20 + wave / 2) * 1024);
        // A slower staircase: the step changes every 7 seconds, from 120 KB to 120 + 3 * 9 = 147
        // KB, and starts again after 70 seconds.
        flow(2, 3, (120 + 3 * ((second / 7) % 10)) * 1024, 12 * 1024);
        meter.trafficMeterTimer();
    }
    f.window->trafficBtnClick();
    app::TrafficWindow* w = f.window->trafficWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->layoutDirection(),
             language == QStringLiteral("fa") ? Qt::RightToLeft : Qt::LeftToRight);

    // Every caption fits its control.
    QStringList clipped;
    // A control narrower than its size hint has no room for its whole text. The captions are
    // gathered and reported together, so one run names all that are cut.
    for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty() && button->width() < button->sizeHint().width()) {
            clipped << button->text();
        }
    }
    for (QLabel* label : w->findChildren<QLabel*>()) {
        if (label->width() < label->sizeHint().width()) {
            clipped << label->text();
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(" | "))));
    // Column headers are painted by the QHeaderView and aren't QLabel widgets, so the loop above
    // misses them; their text is measured in the header's own font.
    for (int column = 0; column < w->instanceTable->model()->columnCount(); ++column) {
        const QString header =
            w->instanceTable->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(w->instanceTable->horizontalHeader()->sectionSize(column) >=
                     w->instanceTable->horizontalHeader()->fontMetrics().horizontalAdvance(header),
                 qPrintable(header));
    }

    const QImage image = w->grab().toImage();
    // The picture is there to be looked at, for example traffic-fa-TabletDark.png; no check reads
    // it. The temporary folder serves when ORVANE_GRAB_DIR is unset.
    const QString grabs = qEnvironmentVariable("ORVANE_GRAB_DIR", QDir::tempPath());
    image.save(QDir(grabs).filePath(QStringLiteral("traffic-%1-%2.png").arg(language, skin)));
    // The graph draws line 1's download in its own colour.
    const QImage plot = w->graph->grab().toImage();
    const QRgb download = app::SpeedGraph::colorOf(0).rgb();
    bool drawn = false;
    for (int y = 0; y < plot.height() && !drawn; ++y) {
        for (int x = 0; x < plot.width() && !drawn; ++x) {
            drawn = plot.pixel(x, y) == download;
        }
    }
    QVERIFY(drawn);
    meter.setMeasuring(false);
}

QTEST_MAIN(TrafficWindowTest)
#include "tst_traffic_window.moc"
