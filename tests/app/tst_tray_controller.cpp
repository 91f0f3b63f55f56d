#include <QtTest>

#include "app/TrayController.h"

using app::TrayController;
using Route = TrayController::Route;

namespace {

const QString kHideTip = QStringLiteral("Orvane, Smart Multi Psiphon Manager");
const QString kMinimizeTip = QStringLiteral("Orvane XE, Smart Multi Psiphon Manager");

// A shown window with the controller attached; the tray's presence is chosen per test.
struct TrayFixture {
    QWidget window;
    TrayController tray;
    explicit TrayFixture(bool trayAvailable) : tray(window, trayAvailable) {
        window.setGeometry(120, 80, 341, 341);
        window.show();
    }
    // The minimize command as the window's own state-change handling passes it on.
    void minimize() {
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
    QCOMPARE(f.tray.icon().toolTip(), kHideTip);
    f.tray.iconActivated(QSystemTrayIcon::Trigger);
    QVERIFY(f.window.isVisible());
}

void TrayControllerTest::restoredBeforeTheQueuedHideStaysShown() {
    TrayFixture f(true);
    f.window.setWindowState(Qt::WindowMinimized);
    f.tray.windowMinimized();
    f.window.setWindowState(Qt::WindowNoState);  // restored from the task bar at once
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

    f.tray.restore();

    QVERIFY(f.window.isVisible());
    QVERIFY(!f.window.isMinimized());
    QVERIFY(!f.tray.inTray());
    QVERIFY(!f.tray.icon().isVisible());
}

QTEST_MAIN(TrayControllerTest)
#include "tst_tray_controller.moc"
