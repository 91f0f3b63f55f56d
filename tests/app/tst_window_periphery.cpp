/*
 * Exercises the parts of the main window around its core: skin selector, information buttons,
 * links, status bar, address timer and tray. The tests act as a user would, through clicks and the
 * signals a pick sends, then read the results from the widgets or from the fixture's records of
 * messages shown and addresses opened. Each test builds its own WindowFixture, but the applied
 * skin belongs to the whole process and outlives a window, so tests of restarts first apply a
 * different skin to see the new window change it.
 */
#include <QHostAddress>
#include <QSignalSpy>
#include <QtTest>

#include "app/InfoTexts.h"
#include "app/Links.h"
#include "app/Skins.h"
#include "app/WindowFixture.h"
#include "platform/ComputerName.h"

using app::Skins;

class WindowPeripheryTest : public QObject {
    Q_OBJECT
  private slots:
    void selectorOffersTheSkinsAndStartsInLight();
    void storedSkinAtStart_data();
    void storedSkinAtStart();
    void pickedSkinIsBackAfterRestart();
    void pickingASkinRestylesAtOnce();
    void settingTheSelectionInCodeDoesNotRestyle();
    void readMeAndHelpButtons();
    void linksOpenTheirAddresses();
    void statusBarPanels();
    void ipWatcherTicksFillPanelOne();
    void hideButtonNeverStrandsTheWindow();
    void tipShowsLinesWhileRunning();
};

void WindowPeripheryTest::selectorOffersTheSkinsAndStartsInLight() {
    WindowFixture f;
    QStringList offered;
    for (int i = 0; i < f.window->skinBox->count(); ++i) {
        offered << f.window->skinBox->itemText(i);
    }
    QCOMPARE(offered, Skins::names());
    // Whole entries are compared, so "Windows10" does not count as a match.
    QVERIFY(!offered.contains(QStringLiteral("Windows")));
    QCOMPARE(f.window->skinBox->currentIndex(), 16);
    QCOMPARE(f.window->skinBox->currentText(), QStringLiteral("Light"));
    QCOMPARE(Skins::current(), QStringLiteral("Light"));
}

namespace {

// Closes the fixture's window (which saves its settings) and starts a new one on the same
// settings file, installation and fakes: a restart of the program.
void restart(WindowFixture& f) {
    // After this f.window is the new window; pointers to widgets of the old one, such as skinBox,
    // have to be fetched again.
    f.restart();
    f.window->show();
}

void writeSettings(const QString& path, const QByteArray& lines) {
    QFile file(path);
    // Truncating leaves just the section header and the given lines in the file. The QFile is
    // closed as it goes out of scope, so the text is written out before the caller restarts.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Orvane]\r\n" + lines);
}

}  // namespace

// Valid indices are 0 to 35. A missing entry, -1 and 36 all have to fall back to 16, Light, while
// 0 must be taken as a real choice and not as "nothing stored".
void WindowPeripheryTest::storedSkinAtStart_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("applied");
    QTest::newRow("no skin stored") << QByteArray() << 16 << "Light";
    QTest::newRow("-1") << QByteArray("skin=-1\r\n") << 16 << "Light";
    QTest::newRow("one past the end") << QByteArray("skin=36\r\n") << 16 << "Light";
    QTest::newRow("31") << QByteArray("skin=31\r\n") << 31 << "TabletDark";
    QTest::newRow("0") << QByteArray("skin=0\r\n") << 0 << "Amakrits";
}

void WindowPeripheryTest::storedSkinAtStart() {
    QFETCH(QByteArray, stored);
    QFETCH(int, selected);
    QFETCH(QString, applied);
    WindowFixture f;
    Skins::apply(QStringLiteral("Sky"));  // anything else, to see the start change it
    writeSettings(f.settingsPath(), stored);
    restart(f);
    QCOMPARE(f.window->skinBox->currentIndex(), selected);
    QCOMPARE(Skins::current(), applied);
    // Looks at the window itself as well, since the name alone would not show that the colours had
    // reached it.
    QCOMPARE(f.window->palette().color(QPalette::Window),
             QColor(Skins::at(Skins::indexOf(applied)).colors.window));
}

void WindowPeripheryTest::pickedSkinIsBackAfterRestart() {
    WindowFixture f;
    f.window->show();
    // Setting the index in code does not send activated, so the signal is emitted by hand to
    // complete the pick.
    f.window->skinBox->setCurrentIndex(35);
    emit f.window->skinBox->activated(35);
    QVERIFY(f.window->close());
    // Without this the dark skin would still be in force from the pick, and the last check would
    // pass even if the restart had applied nothing.
    Skins::apply(QStringLiteral("Light"));
    restart(f);
    QCOMPARE(f.window->skinBox->currentIndex(), 35);
    QCOMPARE(Skins::current(), QStringLiteral("Windows10 Dark"));
}

void WindowPeripheryTest::pickingASkinRestylesAtOnce() {
    WindowFixture f;
    f.window->show();
    QComboBox* box = f.window->skinBox;
    box->setCurrentIndex(35);
    emit box->activated(35);  // what a pick in the drop-down list sends
    QCOMPARE(Skins::current(), QStringLiteral("Windows10 Dark"));
    QCOMPARE(f.window->palette().color(QPalette::Window), QColor(Skins::at(35).colors.window));
    // The log is checked too because its background comes from the Base role, not from Window.
    QCOMPARE(f.window->klog->palette().color(QPalette::Base), QColor(Skins::at(35).colors.base));

    box->setCurrentIndex(16);
    emit box->activated(16);
    QCOMPARE(Skins::current(), QStringLiteral("Light"));
}

void WindowPeripheryTest::settingTheSelectionInCodeDoesNotRestyle() {
    WindowFixture f;
    // The selection changes but activated is not sent, so the skin must stay the one the fixture
    // started with.
    f.window->skinBox->setCurrentIndex(Skins::indexOf(QStringLiteral("Glow")));
    QCOMPARE(Skins::current(), QStringLiteral("Light"));
}

void WindowPeripheryTest::readMeAndHelpButtons() {
    WindowFixture f;
    // Drops whatever building the window has shown, so the lists below can be compared whole.
    f.messages.shown.clear();
    f.window->Button2->click();
    // Order and kind both count: one click shows the news as an information message, then the
    // notices as a plain one.
    QCOMPARE(f.messages.shown,
             (QStringList{QStringLiteral("information: ") + app::InfoTexts::whatsNew(),
                          QStringLiteral("plain: ") + app::InfoTexts::notices()}));
    f.messages.shown.clear();
    f.window->Button3->click();
    QCOMPARE(f.messages.shown,
             QStringList{QStringLiteral("information: ") + app::InfoTexts::glossary()});
}

void WindowPeripheryTest::linksOpenTheirAddresses() {
    WindowFixture f;
    f.window->show();
    // Label13 is on this page, which has to be current for the link to be visible when clicked.
    f.window->PageControl1->setCurrentWidget(f.window->TabSheet5);
    QVERIFY(!app::Links::websiteUrl().isEmpty());
    // Were the two addresses equal, the checks below could not tell which link had been opened.
    QVERIFY(app::Links::websiteUrl() != app::Links::socialUrl());

    QTest::mouseClick(f.window->Label13, Qt::LeftButton);
    QCOMPARE(f.shell.urls, std::vector<std::string>{app::Links::websiteUrl().toStdString()});
    // What the browser's start shows belongs to the main window.
    QCOMPARE(f.shell.urlOwners, std::vector<platform::Shell::OwnerWindow>{
                                    platform::Shell::OwnerWindow(f.window->winId())});

    // Any panel of the status bar, the computer name's included, opens the social page.
    f.shell.urls.clear();
    for (int panel = 0; panel < app::StatusBar::kPanelCount; ++panel) {
        QLabel* label = f.window->StatusBar1->panel(panel);
        // The click goes to the bar and not to the label, at the label's centre; geometry() gives
        // that point in the coordinates of the label's parent.
        QTest::mouseClick(f.window->StatusBar1, Qt::LeftButton, {}, label->geometry().center());
    }
    // One address per panel clicked. The 4 is written out, so a change to kPanelCount has to be
    // made here as well.
    QCOMPARE(f.shell.urls, std::vector<std::string>(4, app::Links::socialUrl().toStdString()));

    // A right click on the link is not a click.
    f.shell.urls.clear();
    QTest::mouseClick(f.window->Label13, Qt::RightButton);
    QVERIFY(f.shell.urls.empty());
    QVERIFY(f.shell.programs.empty());
}

void WindowPeripheryTest::statusBarPanels() {
    WindowFixture f;
    QCOMPARE(f.window->StatusBar1->panelText(0), QString::fromStdString(platform::computerName()));
    QVERIFY(f.window->StatusBar1->panelText(1).isEmpty());  // until the first tick
}

void WindowPeripheryTest::ipWatcherTicksFillPanelOne() {
    WindowFixture f;
    QVERIFY(f.window->ipWatcher.isActive());
    f.window->ipWatcherTimer();
    // Text that is not an address parses to an unknown protocol, so the next check rejects an
    // empty panel and an IPv6 address alike.
    const QHostAddress shown(f.window->StatusBar1->panelText(1));
    QCOMPARE(shown.protocol(), QAbstractSocket::IPv4Protocol);

    // The timer itself drives the handler: let it fire without waiting a second.
    f.window->StatusBar1->setPanelText(1, QString());
    // An interval of 0 makes the running timer fire on the next pass of the event loop, which the
    // waiting check below keeps turning. The panel was emptied first, so text in it can come from
    // the timer alone.
    f.window->ipWatcher.setInterval(0);
    QTRY_VERIFY_WITH_TIMEOUT(!f.window->StatusBar1->panelText(1).isEmpty(), 1000);
    QVERIFY(f.messages.shown.filter(QStringLiteral("error:")).isEmpty());
}

void WindowPeripheryTest::hideButtonNeverStrandsTheWindow() {
    WindowFixture f;
    f.window->show();
    f.window->hideBtn->click();
    // Whether there is a tray depends on the desktop the test runs on, so either outcome is
    // accepted as long as the user can still reach the window.
    if (f.window->tray().trayAvailable()) {
        QVERIFY(f.window->isHidden());
        QVERIFY(f.window->tray().icon().isVisible());
    } else {
        QVERIFY(!f.window->isHidden());
        QVERIFY(f.window->isMinimized());
        QVERIFY(!f.window->tray().icon().isVisible());
    }
}

void WindowPeripheryTest::tipShowsLinesWhileRunning() {
    WindowFixture f;
    QCOMPARE(f.window->tray().toolTip(), QStringLiteral("Orvane, Smart Multi Psiphon Manager"));
    // The state is set directly, so no client has to be started; the tip follows from the state
    // alone.
    f.window->engine().state().setRunning(true);
    f.window->engine().state().setLineView(1,
                                           core::LineView::traffic(QStringLiteral("P2"), 1.5, 0));
    const QString tip = f.window->tray().toolTip();
    QVERIFY2(tip.contains(QStringLiteral("Line 1: #1 via P2, U: 1.5MB, D: 0MB T: 1.5MB")),
             qPrintable(tip));
    QVERIFY(tip.contains(QStringLiteral("Line 2: ")));
    f.window->engine().state().setRunning(false);
    QCOMPARE(f.window->tray().toolTip(), QStringLiteral("Orvane, Smart Multi Psiphon Manager"));
}

QTEST_MAIN(WindowPeripheryTest)
#include "tst_window_periphery.moc"
