// The sequencer on its own: steps and waits in order, nested steps before the later ones,
// events held while a sequence runs and delivered in order once it is done, a timer's ticks
// folded into one, a failing step ending its sequence with one report, and the notices of the
// steps shown once the sequence is over.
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
    void holdsEventsSaysWhetherAnEventWaits();
    void failureEndsTheSequenceAndIsReported();
    void outsideASequenceStepsRunAtOnce();
    void noticesShowOnceTheSequenceIsOver_data();
    void noticesShowOnceTheSequenceIsOver();
    void thrownErrorFailsItsStep();
};

namespace {

// Every notice and failure shown, in one list in the order they were shown, with whether a
// sequence still held events then.
class OrderedOutcomes final : public core::OutcomeSink {
  public:
    QStringList shown;
    void showNotice(const core::Notice& notice) override {
        shown << (notice.kind == core::Notice::Kind::Error ? "error: " : "plain: ") + notice.text;
    }
    void reportFailure(const QString& message) override { shown << "failure: " + message; }
};

}  // namespace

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

// A source that keeps its own events asks holdsEvents() instead of handing them over: the
// answer must be what deliver would do, in a step, in a wait, while held events are delivered,
// and when idle.
void SequencerTest::holdsEventsSaysWhetherAnEventWaits() {
    fakes::Sequencing s;
    s.pause.holdWaits = true;
    QStringList seen;
    // Notes what holdsEvents() says at `where`, then whether an event given there ran at once.
    const auto probe = [&](const QString& where) {
        const bool holds = s.sequencer.holdsEvents();
        const auto ran = std::make_shared<bool>(false);
        s.sequencer.deliver([ran] { *ran = true; });
        const bool ranAtOnce = *ran;
        seen << QStringLiteral("%1: %2, %3")
                    .arg(where, holds ? QStringLiteral("holds") : QStringLiteral("free"),
                         ranAtOnce ? QStringLiteral("ran") : QStringLiteral("waited"));
    };
    probe("idle");
    s.sequencer.handle([&] {
        probe("step");
        s.sequencer.wait(300ms);
    });
    probe("wait");
    s.sequencer.deliver([&] { probe("held event"); });
    s.pause.endWait();
    probe("after");
    QCOMPARE(seen, (QStringList{"idle: free, ran", "step: holds, waited", "wait: holds, waited",
                                "held event: holds, waited", "after: free, ran"}));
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

void SequencerTest::noticesShowOnceTheSequenceIsOver_data() {
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("through") << false
                             << QStringList{"error: launch 1", "plain: saved", "plain: last"};
    QTest::newRow("failing") << true
                             << QStringList{"error: launch 1", "plain: saved",
                                            "plain: with the failure", "failure: port in use"};
}

void SequencerTest::noticesShowOnceTheSequenceIsOver() {
    QFETCH(bool, fails);
    QFETCH(QStringList, shown);
    fakes::RecordingStepTimer pause;
    pause.holdWaits = true;
    OrderedOutcomes outcomes;
    core::Sequencer sequencer(pause, outcomes);
    QStringList events;

    sequencer.handle([&] {
        sequencer.step([] { return core::Outcome::doneWith(core::Notice::error("launch 1")); });
        sequencer.wait(300ms);
        sequencer.step([] { return core::Outcome::doneWith(core::Notice::plain("saved")); });
        sequencer.wait(200ms);
        sequencer.step([&] {
            if (fails) {
                core::Outcome failure = core::Outcome::failure("port in use");
                failure.add(core::Notice::plain("with the failure"));
                return failure;
            }
            return core::Outcome::doneWith(core::Notice::plain("last"));
        });
    });
    // A click during the sequence, and what the user sees meanwhile: nothing.
    sequencer.deliver(
        [&] { events << QStringLiteral("click after ") + outcomes.shown.join(", "); });
    QVERIFY(outcomes.shown.isEmpty());
    pause.endWait();
    QVERIFY(outcomes.shown.isEmpty());  // never between two steps
    pause.endWait();

    QCOMPARE(outcomes.shown, shown);
    // The held click comes after every message of the sequence.
    QCOMPARE(events, QStringList{QStringLiteral("click after ") + shown.join(", ")});
    QVERIFY(!sequencer.isRunning());
}

void SequencerTest::thrownErrorFailsItsStep() {
    fakes::Sequencing s;
    QStringList seen;
    s.sequencer.handle([&] {
        s.sequencer.step([]() -> core::Outcome { throw core::OrvaneError("not a number"); });
        s.sequencer.step([&] { seen << "never"; });
    });
    s.sequencer.deliver([] { throw core::OrvaneError("bad event"); });
    QVERIFY(seen.isEmpty());
    QCOMPARE(s.errors.reported, (QStringList{"not a number", "bad event"}));
}

QTEST_GUILESS_MAIN(SequencerTest)
#include "tst_sequencer.moc"
