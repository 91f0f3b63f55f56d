// The sequencer on its own: steps and waits in order, nested steps before the later ones,
// events held while a sequence runs and delivered in order once it is done, a timer's ticks
// folded into one, and a failing step ending its sequence with one report.
#include <QtTest>

#include "core/Sequencer.h"
#include "fakes/FakeServices.h"

using namespace std::chrono_literals;

class SequencerTest : public QObject {
    Q_OBJECT
  private slots:
    void stepsWaitAndNest();
    void eventsWaitForTheSequenceInOrder();
    void heldEventThatStartsASequenceHoldsTheRest();
    void failureEndsTheSequenceAndIsReported();
    void outsideASequenceStepsRunAtOnce();
};

void SequencerTest::stepsWaitAndNest() {
    fakes::Journal journal;
    fakes::Sequencing s(journal);
    s.pause.holdWaits = true;
    const auto note = [&](const char* what) { journal.entries << QString::fromLatin1(what); };
    s.sequencer.handle([&] {
        s.sequencer.step([&] {
            note("a");
            s.sequencer.wait(300ms);
            s.sequencer.step([&] { note("a's own step"); });
        });
        s.sequencer.step([&] { note("b"); });
    });
    QCOMPARE(journal.entries, (QStringList{"a", "pause 300"}));
    QVERIFY(s.sequencer.isRunning());
    s.pause.endWait();
    QCOMPARE(journal.entries, (QStringList{"a", "pause 300", "a's own step", "b"}));
    QVERIFY(!s.sequencer.isRunning());
}

void SequencerTest::eventsWaitForTheSequenceInOrder() {
    fakes::Sequencing s;
    s.pause.holdWaits = true;
    QStringList seen;
    s.sequencer.handle([&] {
        seen << "step 1";
        s.sequencer.wait(200ms);
        s.sequencer.step([&] { seen << "step 2"; });
    });
    const int timer = 0;
    s.sequencer.deliver([&] { seen << "notice"; });
    s.sequencer.deliver([&] { seen << "tick"; }, &timer);
    s.sequencer.deliver([&] { seen << "click"; });
    s.sequencer.deliver([&] { seen << "tick again"; }, &timer);  // folded into the first
    QCOMPARE(seen, QStringList{"step 1"});
    s.pause.endWait();
    QCOMPARE(seen, (QStringList{"step 1", "step 2", "notice", "tick", "click"}));
    // Idle again: events run at once.
    s.sequencer.deliver([&] { seen << "later"; }, &timer);
    QCOMPARE(seen.last(), QStringLiteral("later"));
}

void SequencerTest::heldEventThatStartsASequenceHoldsTheRest() {
    fakes::Sequencing s;
    s.pause.holdWaits = true;
    QStringList seen;
    const auto sequence = [&](const QString& name) {
        s.sequencer.handle([&, name] {
            seen << name + " begins";
            s.sequencer.wait(300ms);
            s.sequencer.step([&, name] { seen << name + " ends"; });
        });
    };
    sequence("start");
    sequence("stop");  // a second click: never two sequences at once
    s.sequencer.deliver([&] { seen << "notice"; });
    s.pause.endWait();
    QCOMPARE(seen, (QStringList{"start begins", "start ends", "stop begins"}));
    s.pause.endWait();
    QCOMPARE(seen,
             (QStringList{"start begins", "start ends", "stop begins", "stop ends", "notice"}));
}

void SequencerTest::failureEndsTheSequenceAndIsReported() {
    fakes::Sequencing s;
    QStringList seen;
    s.sequencer.handle([&] {
        s.sequencer.step([&] { seen << "done before"; });
        s.sequencer.step([&] { return core::Outcome::failure(QStringLiteral("port in use")); });
        s.sequencer.step([&] { seen << "never"; });
    });
    QCOMPARE(seen, QStringList{"done before"});
    QCOMPARE(s.errors.reported, QStringList{"port in use"});
    // A quiet end stops as well, without a second report.
    s.sequencer.handle([&] {
        s.sequencer.step([&] { return core::Outcome::quietEnd(); });
        s.sequencer.step([&] { seen << "never either"; });
    });
    QCOMPARE(seen, QStringList{"done before"});
    QCOMPARE(s.errors.reported.size(), 1);
    QVERIFY(!s.sequencer.isRunning());
}

void SequencerTest::outsideASequenceStepsRunAtOnce() {
    fakes::Sequencing s;
    QStringList seen;
    s.sequencer.wait(300ms);  // nothing to wait for
    s.sequencer.step([&] { seen << "now"; });
    QCOMPARE(seen, QStringList{"now"});
    QVERIFY(s.pause.pauses.empty());
}

QTEST_GUILESS_MAIN(SequencerTest)
#include "tst_sequencer.moc"
