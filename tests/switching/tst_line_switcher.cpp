// The two line watchers, driven tick by tick: which instance each line picks, when it lets
// go, which timers run afterwards, and what the line texts and the total read.
#include <QTemporaryDir>
#include <QtTest>

#include "SwitchingRig.h"

using core::InstanceStatus;

namespace {

// One expected program start. Both texts are spelled with backslashes and go through nativePath
// before they are compared, so the tables read the same on every platform.
struct Expected {
    QString program;
    QString parameters;
};

// Relative to the base directory, which the shell is given separately as the working directory.
const QString kSsh = QStringLiteral("Resources\\Tools\\Bitvise\\BvSSH.exe");
const QString kProxifier = QStringLiteral("Resources\\Tools\\Proxifier\\Proxifier.exe");

QString sshLine(int line) {
    const QString profile = line == 1 ? QStringLiteral("Wendal") : QStringLiteral("Wendal2");
    const QString port = line == 1 ? QStringLiteral("1997") : QStringLiteral("1998");
    return QStringLiteral(
               "-profile=Resources\\Tools\\Bitvise\\%1.bscp -loginOnStartup "
               "-hide=main,trayWRC,trayTerm,traySFTP,trayRDP -openTerm=n -openSFTP=n "
               "-reExecOnReconn=y -host=\"ssh.example.com\" -port=\"443\" -proxy=y "
               "-proxyType=HTTP -proxyServer=\"127.0.0.1\" -proxyPort=\"%2\" "
               "-username=\"alice\" -password=\"s3cret")
        .arg(profile, port);
}

// The profile path comes first and the silent-load switch second, as two arguments divided by a
// blank.
QString proxifier(const QString& profile) {
    return QStringLiteral("Resources\\Tools\\Proxifier\\Profiles\\%1.ppx silent-load").arg(profile);
}

}  // namespace

// Lets QVariant hold the type, which addColumn and QFETCH rely on. The macro specializes a Qt
// template, so it has to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(QList<Expected>)
Q_DECLARE_METATYPE(core::LineView)

class LineSwitcherTest : public QObject {
    Q_OBJECT

  private slots:

    void picks_data();
    void picks();
    void releases_data();
    void releases();
    void texts_data();
    void texts();
    void everyServingTickEndsWithItsHook();
    void lineTwoWaitsInTheTwoLineModes();
    void fallbackMovesLineOneToTheNextFreeInstance();
    void companionStartsPerMode_data();
    void companionStartsPerMode();
    void modeFiveStartsLineTwoProgramsAfterItsPause();
    void balancingPicks_data();
    void balancingPicks();
    void balancingLineFollowsItsInstances_data();
    void balancingLineFollowsItsInstances();
    void balancingLineStartsCompanionsAtItsFirstServe();
    void balancingLineLeavesARestartingInstanceAtOnce();
};

// statuses has one letter for each instance from P1 to P4: C is connected, D disconnected, -
// connecting and N not responding. The held columns give the lines' instances before the tick, the
// picked columns those after it. events lists the waits, one of 300 for each pick, so its length
// is also the number of picks.
void LineSwitcherTest::picks_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("statuses");
    QTest::addColumn<QString>("held1");
    QTest::addColumn<QString>("held2");
    QTest::addColumn<QString>("picked1");
    QTest::addColumn<QString>("picked2");
    QTest::addColumn<QStringList>("events");

    const QStringList none;
    const QStringList one{QStringLiteral("pause 300")};
    const QStringList two{QStringLiteral("pause 300"), QStringLiteral("pause 300")};
    QTest::newRow("mode 0: P3 is the first to connect") << 0 << "D-CD"
                                                        << ""
                                                        << ""
                                                        << "P3"
                                                        << "" << one;
    QTest::newRow("mode 3: picks pass over instances that do not respond") << 3 << "NCNC"
                                                                           << ""
                                                                           << ""
                                                                           << "P2"
                                                                           << "P4" << two;
    QTest::newRow("mode 0: line 2 is never switched") << 0 << "CCCC"
                                                      << ""
                                                      << ""
                                                      << "P1"
                                                      << "" << one;
    QTest::newRow("mode 2: line 2 is never switched") << 2 << "CCCC"
                                                      << ""
                                                      << ""
                                                      << "P1"
                                                      << "" << one;
    QTest::newRow("mode 3: P1 and P2 in one tick") << 3 << "CCDD"
                                                   << ""
                                                   << ""
                                                   << "P1"
                                                   << "P2" << two;
    QTest::newRow("mode 3: only P2 connected goes to line 1") << 3 << "DCDD"
                                                              << ""
                                                              << ""
                                                              << "P2"
                                                              << "" << one;
    QTest::newRow("mode 4: line 1 never takes line 2's instance") << 4 << "DCDD"
                                                                  << ""
                                                                  << "P2"
                                                                  << ""
                                                                  << "P2" << none;
    QTest::newRow("mode 3: line 2 takes the next after line 1's") << 3 << "CCCC"
                                                                  << "P1"
                                                                  << ""
                                                                  << "P1"
                                                                  << "P2" << one;
    QTest::newRow("mode 3: line 1 skips line 2's instance") << 3 << "CCCC"
                                                            << ""
                                                            << "P1"
                                                            << "P2"
                                                            << "P1" << one;
    // A served line is not moved to a lower instance that becomes connected later. With nothing to
    // pick there is no wait either.
    QTest::newRow("held instances stay when lower ones connect") << 3 << "CCCC"
                                                                 << "P3"
                                                                 << "P4"
                                                                 << "P3"
                                                                 << "P4" << none;
    QTest::newRow("connecting and disconnected do not count") << 0 << "-D-C"
                                                              << ""
                                                              << ""
                                                              << "P4"
                                                              << "" << one;
    QTest::newRow("nothing connected") << 3 << "D--D"
                                       << ""
                                       << ""
                                       << ""
                                       << "" << none;
}

// Runs one picking tick from a prepared state and checks all it may touch: the lines, the waits,
// the proxy targets, the two timers and the counters.
void LineSwitcherTest::picks() {
    QFETCH(int, mode);
    QFETCH(QString, statuses);
    QFETCH(QString, held1);
    QFETCH(QString, held2);
    QFETCH(QString, picked1);
    QFETCH(QString, picked2);
    QFETCH(QStringList, events);

    SwitchingRig rig;
    rig.settings.tun = mode;
    rig.start();
    rig.serve(1, held1);
    rig.serve(2, held2);
    rig.count(1, kMB, kMB);
    rig.setStatuses(statuses);

    rig.switcher.cntdWatcherTimer();

    QCOMPARE(rig.state.lineInstance(1), picked1);
    QCOMPARE(rig.state.lineInstance(2), picked2);
    // Program starts are checked with the working modes; here only the waits count.
    QCOMPARE(rig.journal.entries.filter(QStringLiteral("pause")), events);
    // A pick points the line at the instance's proxy; a line that did not pick keeps its
    // target.
    for (int line = 1; line <= 2; ++line) {
        const QString after = line == 1 ? picked1 : picked2;
        // The rig's proxies listen on 2000 plus the instance number, so P3 means port 2003. A line
        // that has had no instance still has port 0.
        const int expectedPort = after.isEmpty() ? 0 : 2000 + core::instanceFromTag(after);
        QCOMPARE(rig.targetPort(line), expectedPort);
        if (expectedPort != 0) {
            QCOMPARE(rig.lines.target(line).host, std::string("127.0.0.1"));
        }
    }
    const bool picked = !events.isEmpty();
    QCOMPARE(rig.switcher.isPicking(), !picked);
    QCOMPARE(rig.switcher.isServing(), picked);
    QCOMPARE(rig.lineBytes(1), 2 * kMB);  // a pick leaves the counters alone
}

// The left columns give what the lines hold after one serving tick, and events has one wait of 200
// for each release. cntdOn and cntgOn tell whether the picking and the serving timer run
// afterwards.
void LineSwitcherTest::releases_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("statuses");
    QTest::addColumn<QString>("held1");
    QTest::addColumn<QString>("held2");
    QTest::addColumn<QString>("left1");
    QTest::addColumn<QString>("left2");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("cntdOn");
    QTest::addColumn<bool>("cntgOn");

    const QStringList none;
    const QStringList one{QStringLiteral("pause 200")};
    QTest::newRow("line 1's instance falls back") << 0 << "DD-D"
                                                  << "P3"
                                                  << ""
                                                  << ""
                                                  << "" << one << true << false;
    QTest::newRow("line 1's instance stops responding") << 0 << "DDND"
                                                        << "P3"
                                                        << ""
                                                        << ""
                                                        << "" << one << true << false;
    // P3 reads as disconnected here and the line still keeps it. A change that releases on
    // anything but Connected would fail this row.
    QTest::newRow("only Connecting or Not responding releases") << 0 << "DDDD"
                                                                << "P3"
                                                                << ""
                                                                << "P3"
                                                                << "" << none << false << true;
    QTest::newRow("line 1 goes while line 2 keeps P2") << 3 << "-CDD"
                                                       << "P1"
                                                       << "P2"
                                                       << ""
                                                       << "P2" << one << true << false;
    QTest::newRow("line 2 goes while line 1 keeps P1") << 5 << "C-DD"
                                                       << "P1"
                                                       << "P2"
                                                       << "P1"
                                                       << "" << one << true << false;
    // P3 and P4 are connected, yet the lines end up empty: this tick only releases, and choosing
    // is left to the picking timer.
    QTest::newRow("both lines fall back in one tick") << 3 << "--CC"
                                                      << "P1"
                                                      << "P2"
                                                      << ""
                                                      << "" << (one + one) << true << false;
    QTest::newRow("line 2 is not watched in a one-line mode") << 1 << "C-DD"
                                                              << "P1"
                                                              << "P2"
                                                              << "P1"
                                                              << "P2" << none << false << true;
    QTest::newRow("mode 3: a waiting line 2 wakes the picking watcher")
        << 3 << "CDDD"
        << "P1"
        << ""
        << "P1"
        << "" << none << true << true;
}

// Puts the lines in the state a pick leaves behind, runs one serving tick and compares the whole
// journal, so an unexpected restart or program start fails too.
void LineSwitcherTest::releases() {
    QFETCH(int, mode);
    QFETCH(QString, statuses);
    QFETCH(QString, held1);
    QFETCH(QString, held2);
    QFETCH(QString, left1);
    QFETCH(QString, left2);
    QFETCH(QStringList, events);
    QFETCH(bool, cntdOn);
    QFETCH(bool, cntgOn);

    SwitchingRig rig;
    rig.settings.tun = mode;
    rig.switcher.beginServing();  // as after a pick
    const QString held[] = {held1, held2};
    for (int line = 1; line <= 2; ++line) {
        rig.serve(line, held[line - 1]);
        // Each line gets 4 MB, including a line without an instance.
        rig.count(line, kMB, 3 * kMB);
    }
    rig.setStatuses(statuses);

    rig.switcher.cntgWatcherTimer();

    QCOMPARE(rig.state.lineInstance(1), left1);
    QCOMPARE(rig.state.lineInstance(2), left2);
    QCOMPARE(rig.journal.entries, events);
    QCOMPARE(rig.switcher.isPicking(), cntdOn);
    QCOMPARE(rig.switcher.isServing(), cntgOn);
    const QString left[] = {left1, left2};
    for (int line = 1; line <= 2; ++line) {
        // Only a release clears a line's counters; a line that kept its instance, or had none,
        // still reads 4 MB.
        const bool released = left[line - 1] != held[line - 1];
        QCOMPARE(rig.lineBytes(line), released ? 0 : 4 * kMB);
        // The target outlives a release: open connections and the next pick decide.
        const int port =
            held[line - 1].isEmpty() ? 0 : 2000 + core::instanceFromTag(held[line - 1]);
        QCOMPARE(rig.targetPort(line), port);
    }
    // Both lines' 4 MB stay in the total, whatever was released.
    QCOMPARE(rig.traffic.totalCounter().load(), 8 * kMB);
}

void LineSwitcherTest::texts_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("held2");
    QTest::addColumn<qulonglong>("up1");
    QTest::addColumn<qulonglong>("down1");
    QTest::addColumn<qulonglong>("down2");
    QTest::addColumn<qulonglong>("total");
    QTest::addColumn<core::LineView>("view2");

    // The window words and formats these (tests/app/tst_captions.cpp); here the numbers and
    // states behind each caption are checked.
    QTest::newRow("one-line mode: line 2 shows nothing")
        << 0 << "" << qulonglong(kMB / 4) << qulonglong(4 * kMB + kMB / 2) << qulonglong(kMB)
        << qulonglong(1536 * kMB) << core::LineView::disconnected();
    QTest::newRow("two-line mode, line 2 waits")
        << 3 << "" << qulonglong(0) << qulonglong(0) << qulonglong(0) << qulonglong(0)
        << core::LineView::waiting();
    // 2 MB down and nothing up must come out as 0.0 and 2.0: the view carries megabytes, not
    // bytes.
    QTest::newRow("two-line mode, line 2 served")
        << 4 << "P4" << qulonglong(0) << qulonglong(0) << qulonglong(2 * kMB) << qulonglong(2 * kMB)
        << core::LineView::traffic(QStringLiteral("P4"), 0.0, 2.0);
}

void LineSwitcherTest::texts() {
    QFETCH(int, mode);
    QFETCH(QString, held2);
    QFETCH(qulonglong, up1);
    QFETCH(qulonglong, down1);
    QFETCH(qulonglong, down2);
    QFETCH(qulonglong, total);
    QFETCH(core::LineView, view2);

    SwitchingRig rig;
    rig.settings.tun = mode;
    QVERIFY(!rig.state.totalMB().has_value());  // "0,00 MB" until the first tick
    // All instances are connected, so the tick releases nothing and only refreshes the views.
    rig.setStatuses(QStringLiteral("CCCC"));
    rig.serve(1, QStringLiteral("P2"));
    rig.serve(2, held2);
    // The counters are written directly, so the total can be set apart from them. In the first row
    // it is 1536 MB while the lines carry less than 6 MB, which shows that the total is read from
    // its own counter and not summed from the lines.
    rig.traffic.lineCounters(1).upBytes = up1;
    rig.traffic.lineCounters(1).downBytes = down1;
    rig.traffic.lineCounters(2).downBytes = down2;
    rig.traffic.totalCounter() = total;

    rig.switcher.cntgWatcherTimer();

    QCOMPARE(rig.state.lineView(1),
             core::LineView::traffic(QStringLiteral("P2"), double(up1) / kMB, double(down1) / kMB));
    QCOMPARE(rig.state.lineView(2), view2);
    QCOMPARE(rig.state.totalMB(), std::optional<double>(double(total) / kMB));
}

void LineSwitcherTest::everyServingTickEndsWithItsHook() {
    SwitchingRig rig;
    rig.serve(1, QStringLiteral("P1"));
    rig.setStatuses(QStringLiteral("CDDD"));
    rig.switcher.cntdWatcherTimer();
    QCOMPARE(rig.servingTicks, 0);  // picking is no serving tick

    rig.switcher.cntgWatcherTimer();
    rig.switcher.cntgWatcherTimer();
    QCOMPARE(rig.servingTicks, 2);
}

void LineSwitcherTest::lineTwoWaitsInTheTwoLineModes() {
    SwitchingRig rig;
    rig.settings.tun = 3;
    rig.start();
    rig.setStatuses(QStringLiteral("DCDD"));

    rig.switcher.cntdWatcherTimer();
    QCOMPARE(rig.state.lineInstance(1), QStringLiteral("P2"));
    QVERIFY(!rig.switcher.isPicking());

    rig.switcher.cntgWatcherTimer();
    QCOMPARE(rig.state.lineView(2), core::LineView::waiting());
    QVERIFY(rig.switcher.isPicking());
    QVERIFY(rig.switcher.isServing());

    rig.switcher.cntdWatcherTimer();  // still nobody for line 2
    QVERIFY(rig.state.lineInstance(2).isEmpty());

    rig.state.setInstanceStatus(4, InstanceStatus::Connected);
    rig.switcher.cntdWatcherTimer();
    QCOMPARE(rig.state.lineInstance(2), QStringLiteral("P4"));
    QCOMPARE(rig.targetPort(2), 2004);
    QVERIFY(!rig.switcher.isPicking());

    rig.count(2, 0, kMB);
    rig.switcher.cntgWatcherTimer();
    QCOMPARE(rig.state.lineView(2), core::LineView::traffic(QStringLiteral("P4"), 0.0, 1.0));
    QVERIFY(!rig.switcher.isPicking());
}

void LineSwitcherTest::fallbackMovesLineOneToTheNextFreeInstance() {
    SwitchingRig rig;
    rig.settings.tun = 3;
    rig.start();
    rig.setStatuses(QStringLiteral("DDCD"));
    rig.switcher.cntdWatcherTimer();
    rig.setStatuses(QStringLiteral("CDCD"));
    rig.switcher.cntgWatcherTimer();
    rig.switcher.cntdWatcherTimer();
    QCOMPARE(rig.state.lineInstance(1), QStringLiteral("P3"));
    QCOMPARE(rig.state.lineInstance(2), QStringLiteral("P1"));

    rig.count(1, kMB / 2, kMB);
    rig.setStatuses(QStringLiteral("CC-C"));
    rig.switcher.cntgWatcherTimer();
    QVERIFY(rig.state.lineInstance(1).isEmpty());
    QCOMPARE(rig.lineBytes(1), 0ull);
    // The text keeps naming the instance that went, with its figures from before the release.
    QCOMPARE(rig.state.lineView(1), core::LineView::traffic(QStringLiteral("P3"), 0.5, 1.0));
    QVERIFY(!rig.switcher.isServing());

    rig.switcher.cntdWatcherTimer();
    QCOMPARE(rig.state.lineInstance(1), QStringLiteral("P2"));
    QCOMPARE(rig.targetPort(1), 2002);
    QCOMPARE(rig.state.lineInstance(2), QStringLiteral("P1"));

    // Only now does the text change to P2, with figures from 0 because the release cleared the
    // counters.
    rig.switcher.cntgWatcherTimer();
    QCOMPARE(rig.state.lineView(1), core::LineView::traffic(QStringLiteral("P2"), 0.0, 0.0));
}

void LineSwitcherTest::companionStartsPerMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<Expected>>("starts");
    QTest::addColumn<bool>("toolsStarted");

    // The listen-only modes, 0 and 3, open nothing and leave the flag down however often a line
    // picks.
    QTest::newRow("0 Listen Only 1997") << 0 << QList<Expected>{} << false;
    QTest::newRow("1 line + Proxifier")
        << 1 << QList<Expected>{{kProxifier, proxifier(QStringLiteral("WD1997"))}} << true;
    QTest::newRow("Single BV + Proxifier")
        << 2
        << QList<Expected>{{kSsh, sshLine(1)}, {kProxifier, proxifier(QStringLiteral("Wendal"))}}
        << true;
    QTest::newRow("Listen Only 1997 & 1998") << 3 << QList<Expected>{} << false;
    QTest::newRow("2 line + Proxifier")
        << 4 << QList<Expected>{{kProxifier, proxifier(QStringLiteral("WD9798"))}} << true;
    // Every pick of line 1 before line 2's first one brings up one more SSH client.
    QTest::newRow("Double BV + Proxifier")
        << 5
        << QList<Expected>{{kSsh, sshLine(1)},
                           {kSsh, sshLine(1)},
                           {kSsh, sshLine(2)},
                           {kProxifier, proxifier(QStringLiteral("WendalX2"))}}
        << true;
}

void LineSwitcherTest::companionStartsPerMode() {
    QFETCH(int, mode);
    QFETCH(QList<Expected>, starts);
    QFETCH(bool, toolsStarted);

    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString instanceDir = base.path() + QStringLiteral("/Resources/Psiphon3");
    QVERIFY(QDir().mkpath(instanceDir));
    const QString previousDir = QDir::currentPath();

    SwitchingRig rig(base.path());
    rig.settings.tun = mode;
    rig.start();
    // Sets the four statuses, moves the process into an instance's folder and runs one tick of the
    // picking or the serving timer.
    auto tick = [&](const char* statuses, bool picking) {
        rig.setStatuses(QString::fromLatin1(statuses));
        QDir::setCurrent(instanceDir);  // where an instance restart leaves the process
        if (picking) {
            rig.switcher.cntdWatcherTimer();
        } else {
            rig.switcher.cntgWatcherTimer();
        }
    };
    tick("CDDD", true);   // line 1 picks P1
    tick("-DDD", false);  // and lets it go
    tick("CDDD", true);   // line 1 picks P1 again
    tick("CCDD", false);  // two-line modes: line 2 waits
    // In mode 5 this pick opens the last two programs and raises toolsStarted, so the pick two
    // ticks later opens nothing.
    tick("CCDD", true);   // line 2 picks P2
    tick("C-DD", false);  // line 2 lets go
    tick("CCDD", true);   // and picks again
    // Must come before the checks: a failing QCOMPARE returns at once and would leave the process
    // in a folder that is deleted with base.
    QDir::setCurrent(previousDir);

    QCOMPARE(rig.state.toolsStarted(), toolsStarted);
    // Checked first, so the loop cannot index past the recorded starts.
    QCOMPARE(rig.shell.programs.size(), std::size_t(starts.size()));
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const fakes::ProgramStart& actual = rig.shell.programs[std::size_t(i)];
        QCOMPARE(actual.program, nativePath(starts[i].program));
        QCOMPARE(actual.parameters, nativePath(starts[i].parameters));
        QCOMPARE(actual.workingDir, QDir::toNativeSeparators(base.path()));
        // The program runs in the base directory; the process stays where it was.
        QCOMPARE(actual.currentDir, instanceDir);
    }
}

void LineSwitcherTest::modeFiveStartsLineTwoProgramsAfterItsPause() {
    SwitchingRig rig;
    rig.settings.tun = 5;
    rig.start();
    rig.setStatuses(QStringLiteral("CCDD"));

    rig.switcher.cntdWatcherTimer();

    const QString ssh = QStringLiteral("open ") + nativePath(kSsh);
    const QStringList expected{QStringLiteral("pause 300"), ssh, QStringLiteral("pause 300"), ssh,
                               QStringLiteral("open ") + nativePath(kProxifier)};
    QCOMPARE(rig.journal.entries, expected);
    // The journal names only the program, which is the same for both clients; the parameters tell
    // which line each one serves.
    QCOMPARE(rig.shell.programs.at(0).parameters, nativePath(sshLine(1)));
    QCOMPARE(rig.shell.programs.at(1).parameters, nativePath(sshLine(2)));
    QVERIFY(rig.state.toolsStarted());
}

void LineSwitcherTest::balancingPicks_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("use1");
    QTest::addColumn<QString>("use2");
    QTest::addColumn<QString>("statuses");
    QTest::addColumn<QString>("served1");
    QTest::addColumn<QString>("served2");
    QTest::addColumn<int>("pauses");

    QTest::newRow("site: every connected instance") << 0 << "site"
                                                    << "one"
                                                    << "CNC-"
                                                    << "P1 P3"
                                                    << "" << 1;
    QTest::newRow("connection: an instance being restarted is left out") << 0 << "connection"
                                                                         << "one"
                                                                         << "CRCC"
                                                                         << "P1 P3 P4"
                                                                         << "" << 1;
    QTest::newRow("one connected instance is a set of one") << 0 << "site"
                                                            << "one"
                                                            << "D-CD"
                                                            << "P3"
                                                            << "" << 1;
    QTest::newRow("nothing connected: the line waits") << 3 << "site"
                                                       << "site"
                                                       << "-NRD"
                                                       << ""
                                                       << "" << 0;
    QTest::newRow("two balancing lines draw from the same instances") << 3 << "site"
                                                                      << "connection"
                                                                      << "CCDC"
                                                                      << "P1 P2 P4"
                                                                      << "P1 P2 P4" << 2;
    QTest::newRow("a line of one beside a balancing line 1 takes the lowest connected")
        << 4 << "site"
        << "one"
        << "DCCD"
        << "P2 P3"
        << "P2" << 2;
    QTest::newRow("a balancing line 2 beside a line of one takes them all") << 3 << "one"
                                                                            << "connection"
                                                                            << "CCDD"
                                                                            << "P1"
                                                                            << "P1 P2" << 2;
    QTest::newRow("an unknown use is one instance") << 3 << "all"
                                                    << "one"
                                                    << "CCDD"
                                                    << "P1"
                                                    << "P2" << 2;
}

// A balancing line's pick serves every instance that reads "Connected" and is not being
// restarted, as one pick with its wait; beside it, a line of one picks as ever.
void LineSwitcherTest::balancingPicks() {
    QFETCH(int, mode);
    QFETCH(QString, use1);
    QFETCH(QString, use2);
    QFETCH(QString, statuses);
    QFETCH(QString, served1);
    QFETCH(QString, served2);
    QFETCH(int, pauses);

    SwitchingRig rig;
    rig.settings.tun = mode;
    rig.settings.line1Use = use1;
    rig.settings.line2Use = use2;
    rig.start();
    rig.setStatuses(statuses);

    rig.switcher.cntdWatcherTimer();

    QCOMPARE(rig.served(1), served1);
    QCOMPARE(rig.served(2), served2);
    QCOMPARE(rig.journal.entries.filter(QStringLiteral("pause")).size(), qsizetype(pauses));
    QCOMPARE(rig.switcher.isServing(), pauses > 0);
    QCOMPARE(rig.switcher.isPicking(), pauses == 0);
    for (int line = 1; line <= 2; ++line) {
        // A balancing line holds no single instance: its tag stays empty.
        if (rig.state.lineState(line).balances()) {
            QCOMPARE(rig.state.lineInstance(line), QString());
        }
    }
}

void LineSwitcherTest::balancingLineFollowsItsInstances_data() {
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("served");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("waits");

    // Line 1 serves P1, P2 and P4 before the tick.
    QTest::newRow("an instance that connects joins")
        << "site"
        << "CCCC"
        << "P1 P2 P3 P4" << QStringList{QStringLiteral("Line 1 starts using P3")} << false;
    QTest::newRow("lost instances leave, the others stay")
        << "site"
        << "C-DN"
        << "P1"
        << QStringList{QStringLiteral("Line 1 stops using P2"),
                       QStringLiteral("Line 1 stops using P4")}
        << false;
    QTest::newRow("joining and leaving in one tick")
        << "connection"
        << "NCCC"
        << "P2 P3 P4"
        << QStringList{QStringLiteral("Line 1 stops using P1"),
                       QStringLiteral("Line 1 starts using P3")}
        << false;
    QTest::newRow("the same instances: nothing happens") << "site"
                                                         << "CCDC"
                                                         << "P1 P2 P4" << QStringList{} << false;
    QTest::newRow("none left: the line waits")
        << "site"
        << "--DN"
        << ""
        << QStringList{QStringLiteral("Line 1 stops using P1"),
                       QStringLiteral("Line 1 stops using P2"),
                       QStringLiteral("Line 1 stops using P4")}
        << true;
    QTest::newRow("set back to one instance: the line waits, then picks one")
        << "one"
        << "CCDC"
        << ""
        << QStringList{QStringLiteral("Line 1 stops using P1"),
                       QStringLiteral("Line 1 stops using P2"),
                       QStringLiteral("Line 1 stops using P4")}
        << true;
}

// At each serving tick a balancing line serves the instances that are servable then: the
// caption shows the set it served during the tick's reading, the log names each instance
// that joins or leaves, and the line's count is kept unless the line has to wait, which is
// then a release (its count zeroed, the wait, the picking watcher).
void LineSwitcherTest::balancingLineFollowsItsInstances() {
    QFETCH(QString, use);
    QFETCH(QString, after);
    QFETCH(QString, served);
    QFETCH(QStringList, log);
    QFETCH(bool, waits);

    SwitchingRig rig;
    rig.settings.line1Use = QStringLiteral("site");
    rig.setStatuses(QStringLiteral("CCDC"));
    rig.serveAll(1, {1, 2, 4});
    rig.switcher.beginServing();
    rig.count(1, kMB, 2 * kMB);
    QStringList logged;
    QObject::connect(&rig.state, &core::RuntimeState::logAppended,
                     [&](const QString& line) { logged << line; });

    rig.settings.line1Use = use;
    rig.setStatuses(after);
    rig.switcher.cntgWatcherTimer();

    QCOMPARE(rig.state.lineView(1), core::LineView::balancing({1, 2, 4}, 1.0, 2.0));
    QCOMPARE(rig.served(1), served);
    QCOMPARE(logged, log);
    QCOMPARE(rig.journal.entries, waits ? QStringList{QStringLiteral("pause 200")} : QStringList{});
    QCOMPARE(rig.switcher.isServing(), !waits);
    QCOMPARE(rig.switcher.isPicking(), waits);
    QCOMPARE(rig.lineBytes(1), waits ? 0 : 3 * kMB);

    if (waits && use == QLatin1String("one")) {
        rig.switcher.cntdWatcherTimer();
        QCOMPARE(rig.served(1), QStringLiteral("P1"));
        QCOMPARE(rig.targetPort(1), 2001);
    }
}

// The working mode's programs start when a balancing line first serves, as at a pick of one
// instance; an instance joining later starts nothing.
void LineSwitcherTest::balancingLineStartsCompanionsAtItsFirstServe() {
    SwitchingRig rig;
    rig.settings.tun = 1;  // line 1 with Proxifier
    rig.settings.line1Use = QStringLiteral("connection");
    rig.start();
    rig.setStatuses(QStringLiteral("DCDD"));
    rig.switcher.cntdWatcherTimer();
    const QStringList expected{QStringLiteral("pause 300"),
                               QStringLiteral("open ") + nativePath(kProxifier)};
    QCOMPARE(rig.journal.entries, expected);
    QVERIFY(rig.state.toolsStarted());

    rig.setStatuses(QStringLiteral("CCDD"));
    rig.switcher.cntgWatcherTimer();
    QCOMPARE(rig.served(1), QStringLiteral("P1 P2"));
    QCOMPARE(rig.journal.entries, expected);
}

// A client started afresh leaves every balancing line that serves it at once, before any tick,
// unless it is the line's last instance: that line waits at its next tick, as at a loss.
void LineSwitcherTest::balancingLineLeavesARestartingInstanceAtOnce() {
    SwitchingRig rig;
    rig.settings.tun = 3;
    rig.settings.line1Use = QStringLiteral("site");
    rig.settings.line2Use = QStringLiteral("connection");
    rig.setStatuses(QStringLiteral("CCDC"));
    rig.serveAll(1, {1, 2, 4});
    rig.serveAll(2, {1, 2, 4});

    rig.state.markRestarting(2);
    QCOMPARE(rig.served(1), QStringLiteral("P1 P4"));
    QCOMPARE(rig.served(2), QStringLiteral("P1 P4"));

    rig.settings.line2Use = QStringLiteral("one");  // a line of one keeps its instance
    rig.serve(2, 4);
    rig.state.markRestarting(4);
    QCOMPARE(rig.served(1), QStringLiteral("P1"));
    QCOMPARE(rig.served(2), QStringLiteral("P4"));
    rig.state.markRestarting(1);
    QCOMPARE(rig.served(1), QStringLiteral("P1"));
    QVERIFY(rig.journal.entries.isEmpty());  // no wait: nothing was released
}

// Runs the tests under a QCoreApplication, without a GUI. The class is defined in this source
// file, so its moc output is included below it.
QTEST_GUILESS_MAIN(LineSwitcherTest)
#include "tst_line_switcher.moc"
