#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/Outcome.h"

namespace core {

// How a sequence lets time pass between two of its steps: the real one arms a single-shot
// timer, so that the window thread keeps painting and answering meanwhile; tests resume at
// once and note the wait.
class StepTimer {
  public:
    virtual ~StepTimer() = default;
    // Calls `resume` once, `delay` from now, on the calling thread.
    virtual void after(std::chrono::milliseconds delay, std::function<void()> resume) = 0;
};

// The real waits: a Qt single-shot timer on the window thread.
class QtStepTimer final : public StepTimer {
  public:
    void after(std::chrono::milliseconds delay, std::function<void()> resume) override;
};

// Runs the engine's sequences (Start, Stop, picks, releases, restarts, the client
// configuration write) as steps with waits between them, on the window thread, and holds every
// other event that touches the run-time state while one runs.
//
// A sequence is a list of steps; `wait` puts a pause before the next one. A step may add steps
// and waits of its own: they run right after it, before the steps that followed it, as a call
// would. Events that come while a sequence runs (client notices, timer ticks, clicks, field
// edits, the close request) are held and delivered in the order they came once its last step
// is done, so no event ever lands between two steps; an event that starts a sequence of its own
// holds the rest again. A timer that fell due several times meanwhile fires once. A source of
// many events (a client's output) may keep its own while one runs (see holdsEvents), so that
// they wait within that source's bounds.
//
// A step or an event that fails is reported, and ends its sequence there: the steps after it
// do not run, and what the steps before it did stays done. The notices its steps' outcomes
// carry are kept until the sequence is over and then shown in the order they came, before its
// failure if it failed, so that no message box ever opens between two steps.
class Sequencer {
  public:
    using Step = std::function<Outcome()>;

    Sequencer(StepTimer& timer, OutcomeSink& outcomes);
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    // A step of the running sequence; outside one, the step starts a sequence and runs now.
    // `work` returns an Outcome, or nothing when it cannot fail.
    template <typename Work>
    void step(Work work) {
        addStep(asStep(std::move(work)));
    }
    // The next step of the running sequence waits `delay`; outside a sequence, nothing.
    void wait(std::chrono::milliseconds delay);

    // Runs `event` now, or holds it while a sequence runs. Events given the same non-null
    // `key` while held are delivered once, at the place of the first.
    template <typename Work>
    void deliver(Work event, const void* key = nullptr) {
        deliverStep(asStep(std::move(event)), key);
    }

    // An event from outside (a click, a timer's tick): handled now, or after the running
    // sequence, as the first step of a sequence of its own, so that the steps it adds are part
    // of it and a failure ends it.
    template <typename Work>
    void handle(Work work, const void* key = nullptr) {
        deliverStep(
            [this, step = asStep(std::move(work))]() mutable {
                addStep(std::move(step));
                return Outcome::done();
            },
            key);
    }

    // Whether a sequence is running (its steps or its waits).
    bool isRunning() const { return m_running; }
    // Whether an event given now would be held rather than run at once: a sequence runs, or
    // the events held during one are being delivered. A source with many events of its own
    // keeps them itself meanwhile and gives one keyed event that resumes it.
    bool holdsEvents() const { return m_running || m_delivering; }

  private:
    // A step never throws: an OrvaneError from deep inside it fails it with its message, as
    // no exception may leave a timer's tick or a queued call.
    template <typename Work>
    static Step asStep(Work work) {
        return [work = std::move(work)]() mutable { return attempt(work); };
    }
    void addStep(Step step);
    void deliverStep(Step event, const void* key);

    struct Item {
        Step step;                        // empty for a wait
        std::chrono::milliseconds delay;  // the wait's length
    };
    struct Held {
        Step event;
        const void* key;
    };

    void advance();
    // False when the step failed: the sequence then ends.
    bool runStep(Step& step);
    // The sequence is over: its notices, then its failure.
    void showEnd();
    void deliverHeld();

    StepTimer& m_timer;
    OutcomeSink& m_outcomes;
    std::deque<Item> m_items;
    // What the running sequence has to show once it is over.
    Outcome m_end = Outcome::done();
    // Items added by the step that runs now, put before the rest once it returns.
    std::vector<Item>* m_added = nullptr;
    std::deque<Held> m_held;
    bool m_running = false;
    bool m_delivering = false;
    // Ends with the sequencer, so that a wait that falls due after it resumes nothing.
    std::shared_ptr<Sequencer*> m_self = std::make_shared<Sequencer*>(this);
};

}  // namespace core
