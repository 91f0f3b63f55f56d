/*
 * Checks how TrayController moves a window between the screen and the notification area, with a
 * bare QWidget as the window. A hide goes in through hideToTray, which acts at once, or through
 * windowMinimized, which acts when the event loop next runs; the icon, the menu or restore()
 * brings the window back. Whether a tray exists is told to the controller at construction, so a
 * test can choose either case. The other tests cover the tooltip, where title, traffic figures and
 * speeds share kTipLimit characters, and the menu, whose choices come out as signals.
 */
#include <QtTest>

#include "app/Captions.h"
#include "app/TrafficTips.h"
#include "app/Translations.h"
#include "app/TrayController.h"

using app::TrayController;
using Route = TrayController::Route;

namespace {

const QString kHideTip = QStringLiteral("Orvane, Smart Multi Psiphon Manager");
const QString kMinimizeTip = QStringLiteral("Orvane XE, Smart Multi Psiphon Manager");

// A shown window with the controller attached; the tray's presence is chosen per test.
struct TrayFixture {
    // Declared before the controller, because members are built in this order and destroyed in
    // reverse: the controller is given a reference to a window that already exists.
    QWidget window;
    TrayController tray;
    explicit TrayFixture(bool trayAvailable) : tray(window, trayAvailable) {
        window.setGeometry(120, 80, 341, 341);
        window.show();
    }
    // The minimize command as the window's own state-change handling passes it on.
    void minimize() {
        // The flag is added to the state already there, so that others, such as maximized, are
        // kept. The hide that follows is queued, and the events must run before a test can look at
        // the result.
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
        tray.windowMinimized();
        QCoreApplication::processEvents();
    }
};

}  // namespace

Q_DECLARE_METATYPE(Route)

class TrayControllerTest : public QObject {
    Q_OBJECT
  private slots:
    void hidingShowsTheIconWithItsTip_data();
    void hidingShowsTheIconWithItsTip();
    void leftPressRestores_data();
    void leftPressRestores();
    void otherActivationsChangeNothing_data();
    void otherActivationsChangeNothing();
    void withoutTrayHidingLeavesTheWindowMinimized_data();
    void withoutTrayHidingLeavesTheWindowMinimized();
    void hidingTwiceKeepsTheFirstTip();
    void restoredBeforeTheQueuedHideStaysShown();
    void tipCarriesDetailLines();
    void speedsTakeThePlaceOfTheFiguresWhenBothDoNotFit();
    void longestTipFitsInEveryLanguage_data();
    void longestTipFitsInEveryLanguage();
    void menuFollowsTheRunningState();
    void laterStartBringsTheWindowForward_data();
    void laterStartBringsTheWindowForward();
};

void TrayControllerTest::hidingShowsTheIconWithItsTip_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("tip");
    QTest::newRow("Hide button") << Route::HideButton << kHideTip;
    QTest::newRow("minimize command") << Route::Minimize << kMinimizeTip;
}

void TrayControllerTest::hidingShowsTheIconWithItsTip() {
    QFETCH(Route, route);
    QFETCH(QString, tip);
    TrayFixture f(true);
    QVERIFY(!f.tray.icon().isVisible());
    if (route == Route::Minimize) {
        f.minimize();
    } else {
        f.tray.hideToTray(route);
    }
    QVERIFY(f.window.isHidden());
    QVERIFY(f.tray.inTray());
    QVERIFY(f.tray.icon().isVisible());
    QCOMPARE(f.tray.icon().toolTip(), tip);
    QCOMPARE(TrayController::tipFor(route), tip);
}

void TrayControllerTest::leftPressRestores_data() {
    // The same two routes serve here; the tip column goes unread.
    hidingShowsTheIconWithItsTip_data();
}

void TrayControllerTest::leftPressRestores() {
    QFETCH(Route, route);
    TrayFixture f(true);
    const QRect before = f.window.geometry();
    if (route == Route::Minimize) {
        f.minimize();
    } else {
        f.tray.hideToTray(route);
    }
    QVERIFY(f.window.isHidden());

    // Emitting the icon's own signal also tests its connection to the controller, which a direct
    // call of iconActivated would bypass. The const_cast is needed because icon() gives a const
    // reference.
    emit const_cast<QSystemTrayIcon&>(f.tray.icon()).activated(QSystemTrayIcon::Trigger);
    QVERIFY(f.window.isVisible());
    QVERIFY(!f.window.isMinimized());
    QCOMPARE(f.window.geometry(), before);
    QVERIFY(!f.tray.icon().isVisible());
    QVERIFY(!f.tray.inTray());

    // Shown again, the window can be hidden again.
    f.tray.hideToTray(Route::HideButton);
    QVERIFY(f.window.isHidden());
    QCOMPARE(f.tray.icon().toolTip(), kHideTip);
}

void TrayControllerTest::otherActivationsChangeNothing_data() {
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::newRow("right press") << QSystemTrayIcon::Context;
    QTest::newRow("middle click") << QSystemTrayIcon::MiddleClick;
    QTest::newRow("unknown") << QSystemTrayIcon::Unknown;
    QTest::newRow("double click alone") << QSystemTrayIcon::DoubleClick;
}

void TrayControllerTest::otherActivationsChangeNothing() {
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    TrayFixture f(true);
    f.tray.hideToTray(Route::HideButton);
    f.tray.iconActivated(reason);
    QVERIFY(f.window.isHidden());
    QVERIFY(f.tray.icon().isVisible());
    QVERIFY(f.tray.inTray());

    // A double click arrives after its first press; that press has restored already.
    f.tray.iconActivated(QSystemTrayIcon::Trigger);
    f.tray.iconActivated(QSystemTrayIcon::DoubleClick);
    QVERIFY(f.window.isVisible());
    QVERIFY(!f.tray.icon().isVisible());
}

void TrayControllerTest::withoutTrayHidingLeavesTheWindowMinimized_data() {
    hidingShowsTheIconWithItsTip_data();
}

void TrayControllerTest::withoutTrayHidingLeavesTheWindowMinimized() {
    QFETCH(Route, route);
    TrayFixture f(false);
    if (route == Route::Minimize) {
        f.minimize();
    } else {
        f.tray.hideToTray(route);
    }
    // Without a tray there is no icon to bring a hidden window back, so both routes must end with
    // the window minimized but not hidden.
    QVERIFY(!f.window.isHidden());
    QVERIFY(f.window.isMinimized());
    QVERIFY(!f.tray.icon().isVisible());
    QVERIFY(!f.tray.inTray());

    // Stray activations cannot make the window vanish or appear twice.
    f.tray.iconActivated(QSystemTrayIcon::Trigger);
    QVERIFY(!f.window.isHidden());
    QVERIFY(!f.tray.icon().isVisible());
}

void TrayControllerTest::hidingTwiceKeepsTheFirstTip() {
    TrayFixture f(true);
    f.tray.hideToTray(Route::HideButton);
    f.tray.hideToTray(Route::Minimize);
    // The second call finds the window in the tray already and must change nothing, or the tip
    // would switch to the title of the minimize route.
    QCOMPARE(f.tray.icon().toolTip(), kHideTip);
    f.tray.iconActivated(QSystemTrayIcon::Trigger);
    QVERIFY(f.window.isVisible());
}

void TrayControllerTest::restoredBeforeTheQueuedHideStaysShown() {
    TrayFixture f(true);
    f.window.setWindowState(Qt::WindowMinimized);
    f.tray.windowMinimized();
    f.window.setWindowState(Qt::WindowNoState);  // restored from the task bar at once
    // The queued hide runs here and finds the window no longer minimized. It has to go by the
    // state at this moment, not by the one when it was queued, or a window just restored would
    // vanish.
    QCoreApplication::processEvents();
    QVERIFY(f.window.isVisible());
    QVERIFY(!f.tray.inTray());
    QVERIFY(!f.tray.icon().isVisible());
}

void TrayControllerTest::tipCarriesDetailLines() {
    TrayFixture f(true);
    f.tray.hideToTray(Route::Minimize);
    f.tray.setDetailLines({QStringLiteral("Line 1: P2, 1.50 MB")});
    QCOMPARE(f.tray.icon().toolTip(), kMinimizeTip + QStringLiteral("\nLine 1: P2, 1.50 MB"));
    f.tray.setDetailLines({});
    QCOMPARE(f.tray.icon().toolTip(), kMinimizeTip);
}

void TrayControllerTest::speedsTakeThePlaceOfTheFiguresWhenBothDoNotFit() {
    TrayFixture f(true);
    f.tray.hideToTray(Route::HideButton);
    const QString figures = QStringLiteral("Line 1: #1 via P2, U: 1.5MB, D: 20MB T: 21.5MB");
    const QString speeds = QStringLiteral("#1 ↓1.2 MB/s ↑40 KB/s P2");
    // Room for both: the speeds come after the figures.
    f.tray.setDetailLines({figures}, {speeds});
    // Title, figures and speeds have 35, 46 and 24 characters; with two line breaks the tip is 107
    // long, which is within the limit.
    QCOMPARE(f.tray.icon().toolTip(), kHideTip + u'\n' + figures + u'\n' + speeds);
    // Two lines of figures and two of speeds do not fit: the speeds stay, whole.
    const QString figures2 =
        QStringLiteral("Line 2: #2 via P4, U: 999.99MB, D: 999.99MB T: 1.95GB");
    const QString speeds2 = QStringLiteral("#2 ↓1023.9 KB/s ↑1023.9 KB/s P4");
    f.tray.setDetailLines({figures, figures2}, {speeds, speeds2});
    // All of it would take 193 characters: 35 for the title, 46 and 53 for the figures, 24 and 31
    // for the speeds, and four line breaks. Both lines of figures go together, not just the longer
    // one, which leaves 92.
    QCOMPARE(f.tray.icon().toolTip(), kHideTip + u'\n' + speeds + u'\n' + speeds2);
    // Figures alone that do not fit are cut at the limit.
    f.tray.setDetailLines({figures2, figures2, figures2});
    // The full text would be 35 + 3 * 54 = 197 characters. With no speeds to make room for, it is
    // cut by characters and not by whole lines, so its size equals the limit exactly.
    QCOMPARE(f.tray.icon().toolTip().size(), TrayController::kTipLimit);
    QVERIFY(f.tray.icon().toolTip().startsWith(kHideTip + u'\n' + figures2));
}

void TrayControllerTest::longestTipFitsInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    // The rows come from the program's own list, so a language added there is tested without a
    // change here.
    for (const app::Translations::Language& language : app::Translations::languages()) {
        QTest::newRow(qPrintable(language.code)) << language.code;
    }
}

void TrayControllerTest::longestTipFitsInEveryLanguage() {
    QFETCH(QString, language);
    app::Translations::install(language);
    // A failed QVERIFY returns from the function at once; the guard puts English back on that way
    // out too, for the later tests that compare English captions.
    const auto restoreEnglish = qScopeGuard([] { app::Translations::install("en"); });
    TrayFixture f(true);
    f.tray.hideToTray(Route::Minimize);  // the longer of the two titles
    // The widest figures: both lines serving, every speed just below a unit's 1024 with a
    // decimal, the line captions at their widest.
    const core::Speed widest{1023.9 * 1048576.0, 1023.9 * 1024.0};
    QStringList figures;
    QStringList speeds;
    for (int line = 1; line <= 2; ++line) {
        // The caption is looked up in the main window's translation context, so that its length is
        // that of the translated text.
        figures << QCoreApplication::translate("app::MainWindow", "Line %1: %2")
                       .arg(line)
                       .arg(app::Captions::line(
                           line, core::LineView::traffic(QStringLiteral("P4"), 1023.99, 1013.99)));
        speeds << app::TrafficTips::lineSpeeds(line, QStringLiteral("P4"), widest);
    }
    f.tray.setDetailLines(figures, speeds);
    const QString tip = f.tray.icon().toolTip();
    // A tip cut short would pass this check as well, which is why its ending is compared next.
    QVERIFY2(tip.size() <= TrayController::kTipLimit, qPrintable(tip));
    // Nothing of the speeds is cut.
    QVERIFY2(tip.endsWith(u'\n' + speeds.join(u'\n')), qPrintable(tip));
    QVERIFY(tip.contains(QStringLiteral("1023.9 MB/s")) ||
            tip.contains(QStringLiteral("1023,9 MB/s")));
}

void TrayControllerTest::menuFollowsTheRunningState() {
    TrayFixture f(true);
    QCOMPARE(f.tray.icon().contextMenu(), &f.tray.menu());
    // The controller reports what was chosen and the spies count it. Nothing here starts or stops
    // anything in answer, so the test calls setRunning itself.
    QSignalSpy traffic(&f.tray, &TrayController::trafficAsked);
    QSignalSpy startStop(&f.tray, &TrayController::startStopAsked);
    QSignalSpy quit(&f.tray, &TrayController::quitAsked);
    QCOMPARE(f.tray.startStopAction()->text(), QStringLiteral("Start"));
    QVERIFY(f.tray.quitAction()->isEnabled());

    f.tray.setRunning(true);
    QCOMPARE(f.tray.startStopAction()->text(), QStringLiteral("Stop"));
    QVERIFY(!f.tray.quitAction()->isEnabled());  // as closing the window is refused

    f.tray.hideToTray(Route::HideButton);
    f.tray.trafficAction()->trigger();
    f.tray.startStopAction()->trigger();
    QCOMPARE(traffic.count(), 1);
    QCOMPARE(startStop.count(), 1);
    QCOMPARE(quit.count(), 0);
    f.tray.showAction()->trigger();
    QVERIFY(!f.tray.inTray());
    QVERIFY(f.window.isVisible());
    f.tray.setRunning(false);
    // Quit is disabled while running, so the running state is cleared before it is triggered.
    f.tray.quitAction()->trigger();
    QCOMPARE(quit.count(), 1);
}

void TrayControllerTest::laterStartBringsTheWindowForward_data() {
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<QString>("where");
    QTest::newRow("in the tray") << true << "tray";
    QTest::newRow("minimized, no tray") << false << "minimized";
    QTest::newRow("already shown") << true << "shown";
}

void TrayControllerTest::laterStartBringsTheWindowForward() {
    QFETCH(bool, trayAvailable);
    QFETCH(QString, where);
    TrayFixture f(trayAvailable);
    if (where != QStringLiteral("shown")) {
        f.tray.hideToTray(Route::HideButton);
    }

    // The same call must come to the same end from the tray, from a minimized window and from one
    // already in view, where there is nothing to undo.
    f.tray.restore();

    QVERIFY(f.window.isVisible());
    QVERIFY(!f.window.isMinimized());
    QVERIFY(!f.tray.inTray());
    QVERIFY(!f.tray.icon().isVisible());
}

QTEST_MAIN(TrayControllerTest)
#include "tst_tray_controller.moc"
