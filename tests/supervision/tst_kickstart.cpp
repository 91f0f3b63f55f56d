#include <QtTest>

#include "core/RuntimeState.h"
#include "core/UserSettings.h"
#include "fakes/FakeServices.h"
#include "supervision/IntegerText.h"
#include "supervision/Kickstart.h"

using supervision::Kickstart;

namespace {

struct KickstartRig {
    KickstartRig() : kickstart(state, starter, settings, sequencing.sequencer) {
        // The starter shares the sequencer that Kickstart was built with, so a start that fails
        // inside a tick can end that same sequence.
        starter.sequencer = &sequencing.sequencer;
    }

    // A tick as the timer runs it: one sequence, which a failure ends. Gives what it reported.
    QString tick() {
        // Clearing first makes value(0) the report of this tick; when nothing was reported it
        // gives a default QString, which callers read as quiet.
        sequencing.errors.reported.clear();
        sequencing.sequencer.handle([this] { kickstart.kickStartWatcherTimer(); });
        return sequencing.errors.reported.value(0);
    }

    // Runs `ticks` ticks and returns the ticks (counted from 1) on which each restart fell.
    std::vector<int> run(int ticks) {
        // Restarts are seen as growth of starter.started. Two restarts in one tick put that tick's
        // number in the result twice, and a start that failed adds nothing.
        std::vector<int> restartTicks;
        for (int number = 1; number <= ticks; ++number) {
            const auto before = starter.started.size();
            (void)tick();
            for (auto i = before; i < starter.started.size(); ++i) {
                restartTicks.push_back(number);
            }
        }
        return restartTicks;
    }

    // Declaration order matters: Kickstart is built from the four members above it, so it has to
    // come last. It sees later changes to them, which is how a test can alter the limit between
    // ticks.
    core::RuntimeState state;
    core::UserSettings settings;
    fakes::Sequencing sequencing;
    fakes::RecordingStarter starter;
    Kickstart kickstart;
};

}  // namespace

class KickstartTest : public QObject {
    Q_OBJECT
  private slots:
    void restartsAWatchedInstance_data();
    void restartsAWatchedInstance();
    void badLimitReportsAndCountsNothing();
    void hiddenInstanceKeepsItsCount();
    void loweredLimitRestartsOnTheNextTick();
    void instancesDueTogetherRestartInOrder();
    void failedRestartEndsTheTick();
    void buttonRestartsWithoutTouchingTheCount();
    void restartSaysWhyTheInstanceWasWatched();
    void checkBoxSwitchesTheWatcher();
    void convertsIntegerText_data();
    void convertsIntegerText();
};

void KickstartTest::restartsAWatchedInstance_data() {
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<std::vector<int>>("restartTicks");
    QTest::addColumn<int>("finalCount");

    // The count is compared with the limit before it grows, and the tick that restarts sets it to
    // 0. With 20, ticks 1 to 21 bring the count to 21, tick 22 finds 21 > 20 and restarts, so the
    // period is the limit plus 2. After the restart on tick 66, ticks 67 to 70 leave 4.
    QTest::newRow("20: on tick 22, then every 22")
        << "20" << 70 << std::vector<int>{22, 44, 66} << 4;
    QTest::newRow("0: every second tick") << "0" << 6 << std::vector<int>{2, 4, 6} << 0;
    // A count of 0 is already above -1, so no counting tick comes between restarts.
    QTest::newRow("-1: every tick") << "-1" << 3 << std::vector<int>{1, 2, 3} << 0;
    QTest::newRow("leading blanks and a sign") << "  +3" << 10 << std::vector<int>{5, 10} << 0;
    // run() drops the reports, so this row fixes just the count and the restarts.
    QTest::newRow("empty: nothing counts") << "" << 30 << std::vector<int>{} << 0;
}

void KickstartTest::restartsAWatchedInstance() {
    QFETCH(QString, limit);
    QFETCH(int, ticks);
    QFETCH(std::vector<int>, restartTicks);
    QFETCH(int, finalCount);

    KickstartRig rig;
    rig.settings.timeout = limit;
    rig.state.setKickStartShown(2, true);
    rig.state.setKickTicks(3, 7);  // hidden: frozen

    QCOMPARE(rig.run(ticks), restartTicks);
    // all_of holds for an empty list too, which the row without restarts relies on.
    QVERIFY(std::all_of(rig.starter.started.begin(), rig.starter.started.end(),
                        [](int n) { return n == 2; }));
    QCOMPARE(rig.state.kickTicks(2), finalCount);
    QCOMPARE(rig.state.kickTicks(3), 7);
}

void KickstartTest::badLimitReportsAndCountsNothing() {
    KickstartRig rig;
    rig.state.setKickTicks(3, 30);
    // Sets the limit text, runs one tick and turns an empty report into "(quiet)", so that a
    // failed comparison is readable.
    auto reportOf = [&](const char* text) -> QString {
        rig.settings.timeout = QString::fromLatin1(text);
        const QString reported = rig.tick();
        return reported.isEmpty() ? QStringLiteral("(quiet)") : reported;
    };

    // Not read while nobody is watched: no report.
    QCOMPARE(reportOf("abc"), QStringLiteral("(quiet)"));

    // Reported once per text while the timer ticks on; no tick counts or restarts.
    rig.state.setKickStartShown(3, true);
    QCOMPARE(reportOf("abc"), QStringLiteral("'abc' is not a valid integer value"));
    QCOMPARE(reportOf("abc"), QStringLiteral("(quiet)"));
    QCOMPARE(reportOf("abc"), QStringLiteral("(quiet)"));
    QCOMPARE(reportOf("1.5"), QStringLiteral("'1.5' is not a valid integer value"));
    QVERIFY(rig.starter.started.empty());
    // The count of 30 is above 20, yet nothing restarted: an unreadable limit is not replaced by a
    // default or an earlier value.
    QCOMPARE(rig.state.kickTicks(3), 30);

    // The next Start reports the same text again.
    rig.state.setRunning(true);
    QCOMPARE(reportOf("1.5"), QStringLiteral("'1.5' is not a valid integer value"));
    QCOMPARE(reportOf("1.5"), QStringLiteral("(quiet)"));

    // Counting resumes from the same value once the text is good again, and a text that
    // turns bad once more is reported again.
    QCOMPARE(reportOf("40"), QStringLiteral("(quiet)"));
    // 30 is not above 40, so the tick counts. The value 30 also outlived setRunning(true).
    QCOMPARE(rig.state.kickTicks(3), 31);
    QCOMPARE(reportOf("1.5"), QStringLiteral("'1.5' is not a valid integer value"));
}

void KickstartTest::hiddenInstanceKeepsItsCount() {
    // Connected on tick 10, connecting again later: with limit 20 the restart comes on the
    // 12th tick after the button reappears.
    KickstartRig rig;
    rig.state.setKickStartShown(1, true);
    QVERIFY(rig.run(10).empty());
    rig.state.setKickStartShown(1, false);
    QVERIFY(rig.run(5).empty());
    QCOMPARE(rig.state.kickTicks(1), 10);
    rig.state.setKickStartShown(1, true);
    // The count resumes at 10: eleven ticks bring it to 21 and the twelfth restarts.
    QCOMPARE(rig.run(12), std::vector<int>{12});
    QCOMPARE(rig.state.kickTicks(1), 0);
}

void KickstartTest::loweredLimitRestartsOnTheNextTick() {
    KickstartRig rig;
    rig.state.setKickStartShown(4, true);
    // 12 lies below the old limit of 20 but above the new 5. The limit is read again on the tick,
    // so no counting is needed first.
    rig.state.setKickTicks(4, 12);
    rig.settings.timeout = QStringLiteral("5");
    QCOMPARE(rig.run(1), std::vector<int>{1});
    QCOMPARE(rig.state.kickTicks(4), 0);
}

void KickstartTest::instancesDueTogetherRestartInOrder() {
    KickstartRig rig;
    // Set up in the order 4, 1 but expected as 1, 4: the restart order follows the instance
    // number, not the order in which the buttons appeared.
    for (int n : {4, 1}) {
        rig.state.setKickStartShown(n, true);
        rig.state.setKickTicks(n, 21);
    }
    rig.state.setKickTicks(2, 50);  // hidden: left alone
    QCOMPARE(rig.tick(), QString());
    QCOMPARE(rig.starter.started, (std::vector<int>{1, 4}));
    QCOMPARE(rig.state.kickTicks(1), 0);
    QCOMPARE(rig.state.kickTicks(4), 0);
    QCOMPARE(rig.state.kickTicks(2), 50);
}

void KickstartTest::failedRestartEndsTheTick() {
    KickstartRig rig;
    for (int n = 1; n <= 3; ++n) {
        rig.state.setKickStartShown(n, true);
    }
    rig.state.setKickTicks(1, 3);
    rig.state.setKickTicks(2, 21);
    rig.state.setKickTicks(3, 21);
    // A non-empty text makes the fake start fail with that text; an empty one lets it succeed.
    rig.starter.onStart = [](int n) {
        return n == 2 ? QStringLiteral("The command line of the client is empty") : QString();
    };
    QCOMPARE(rig.tick(), QStringLiteral("The command line of the client is empty"));
    QCOMPARE(rig.state.kickTicks(1), 4);   // counted before the failure
    QCOMPARE(rig.state.kickTicks(2), 21);  // not set back: the next tick tries again
    QCOMPARE(rig.state.kickTicks(3), 21);  // not looked at in that tick
    QVERIFY(rig.starter.started.empty());
}

void KickstartTest::restartSaysWhyTheInstanceWasWatched() {
    // Instance 1 failed its tunnel check, instance 2 stays connecting: both are due at once.
    KickstartRig rig;
    rig.settings.timeout = QStringLiteral("0");
    rig.state.markLost(1, core::InstanceStatus::NotResponding);
    rig.state.markLost(2, core::InstanceStatus::Connecting);
    rig.state.setKickTicks(1, 1);
    rig.state.setKickTicks(2, 1);
    (void)rig.tick();
    rig.kickstart.btnKs3Click();
    QCOMPARE(rig.starter.started, (std::vector<int>{1, 2, 3}));
    QCOMPARE(rig.starter.causes,
             (std::vector<core::RestartCause>{core::RestartCause::NotResponding,
                                              core::RestartCause::KickstartWatcher,
                                              core::RestartCause::KickStartButton}));
}

void KickstartTest::buttonRestartsWithoutTouchingTheCount() {
    KickstartRig rig;
    rig.state.setKickStartShown(2, true);
    rig.state.setKickTicks(2, 21);
    rig.kickstart.btnKs2Click();
    rig.kickstart.btnKs3Click();  // hidden buttons restart too when clicked
    QCOMPARE(rig.starter.started, (std::vector<int>{2, 3}));
    // The user's restarts come at once, whatever the spacing of automatic ones says.
    QCOMPARE(rig.starter.startedAtOnce, (std::vector<int>{2, 3}));
    QCOMPARE(rig.state.kickTicks(2), 21);
    // The automatic restart still follows on the next tick, as one that may be spaced.
    QCOMPARE(rig.run(1), std::vector<int>{1});
    QCOMPARE(rig.starter.startedAtOnce, (std::vector<int>{2, 3}));
}

void KickstartTest::checkBoxSwitchesTheWatcher() {
    KickstartRig rig;
    rig.state.setKickTicks(1, 9);
    rig.kickstart.chkKckStClick(true);
    QVERIFY(rig.kickstart.isWatching());
    rig.kickstart.chkKckStClick(false);
    QVERIFY(!rig.kickstart.isWatching());
    QCOMPARE(rig.state.kickTicks(1), 9);
}

void KickstartTest::convertsIntegerText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "20" << true << 20;
    QTest::newRow("negative") << "-1" << true << -1;
    QTest::newRow("plus sign") << "+7" << true << 7;
    QTest::newRow("leading blanks") << "   5" << true << 5;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // 2147483648 does not fit an int, so the literal is negated as a long long and then narrowed;
    // the cast also gives the row the type its column was declared with.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
    // In rows marked invalid the last column is a filler that the test does not compare.
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("far too large") << "99999999999999999999" << false << 0;
    QTest::newRow("trailing blank") << "20 " << false << 0;
    QTest::newRow("decimal point") << "2.5" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("blank between sign and digits") << "- 1" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
}

void KickstartTest::convertsIntegerText() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);

    if (valid) {
        QCOMPARE(supervision::integerIn(text), std::optional<int>(value));
        return;
    }
    QCOMPARE(supervision::integerIn(text), std::nullopt);
    QCOMPARE(supervision::notAnInteger(text),
             QStringLiteral("'%1' is not a valid integer value").arg(text));
}

QTEST_GUILESS_MAIN(KickstartTest)
#include "tst_kickstart.moc"
