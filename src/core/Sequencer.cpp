/*
 * Runs queued steps in order, with waits between them, and keeps outside events back until the
 * queue is done. The first step starts the loop in advance(), which takes items until it meets a
 * wait; the timer's callback then enters the same loop again. An empty queue or a failed step
 * leads to showEnd() and then deliverHeld(), whose events may start the next sequence.
 */
#include "core/Sequencer.h"

#include <QTimer>
#include <algorithm>
#include <utility>

namespace core {

void QtStepTimer::after(std::chrono::milliseconds delay, std::function<void()> resume) {
    QTimer::singleShot(delay, Qt::PreciseTimer, std::move(resume));
}

Sequencer::Sequencer(StepTimer& timer, OutcomeSink& outcomes)
    : m_timer(timer), m_outcomes(outcomes) {}

void Sequencer::addStep(Step step) {
    // While a step runs, m_added points at runStep's local list, so what the step adds is gathered
    // there instead of behind the steps already queued.
    if (m_added != nullptr) {
        m_added->push_back({std::move(step), {}});
        return;
    }
    if (m_running) {
        m_items.push_back({std::move(step), {}});
        return;
    }
    m_running = true;
    m_items.push_back({std::move(step), {}});
    advance();
}

void Sequencer::wait(std::chrono::milliseconds delay) {
    if (m_added != nullptr) {
        m_added->push_back({{}, delay});
    } else if (m_running) {
        m_items.push_back({{}, delay});
    }
}

void Sequencer::deliverStep(Step event, const void* key) {
    if (!m_running && !m_delivering) {
        m_outcomes.show(event());
        return;
    }
    if (key != nullptr && std::any_of(m_held.begin(), m_held.end(),
                                      [key](const Held& held) { return held.key == key; })) {
        return;
    }
    m_held.push_back({std::move(event), key});
}

bool Sequencer::runStep(Step& step) {
    std::vector<Item> added;
    std::vector<Item>* outer = m_added;
    m_added = &added;
    const Outcome outcome = step();
    m_added = outer;
    m_end.add(outcome.notices());
    if (outcome.failed()) {
        m_items.clear();
        // The failure's message and the notices of every step before it, in their order.
        Outcome failure =
            outcome.needsReport() ? Outcome::failure(outcome.message()) : Outcome::quietEnd();
        failure.add(m_end.notices());
        m_end = std::move(failure);
        return false;
    }
    // With C queued, a step that adds A and B leaves A, B, C.
    m_items.insert(m_items.begin(), std::make_move_iterator(added.begin()),
                   std::make_move_iterator(added.end()));
    return true;
}

void Sequencer::advance() {
    while (!m_items.empty()) {
        // Moved out of the queue first, because running the step may clear the queue or insert at
        // its front.
        Item item = std::move(m_items.front());
        m_items.pop_front();
        if (!item.step) {
            // m_running stays true through the wait, so events that come meanwhile are held.
            m_timer.after(item.delay, [self = std::weak_ptr<Sequencer*>(m_self)] {
                if (const auto sequencer = self.lock()) {
                    (*sequencer)->advance();
                }
            });
            return;
        }
        if (!runStep(item.step)) {
            break;
        }
    }
    showEnd();
    m_running = false;
    deliverHeld();
}

void Sequencer::showEnd() {
    // Shown while the sequence still counts as running, so that whatever the user does while a
    // message is open waits behind the events held before it.
    const Outcome end = std::exchange(m_end, Outcome::done());
    m_outcomes.show(end);
}

void Sequencer::deliverHeld() {
    if (m_delivering) {
        return;  // the outer delivery goes on once this sequence is done
    }
    m_delivering = true;
    // Stops when an event starts a sequence that is still waiting; the end of that sequence calls
    // this method again for the rest.
    while (!m_held.empty() && !m_running) {
        Held held = std::move(m_held.front());
        m_held.pop_front();
        m_outcomes.show(held.event());
    }
    m_delivering = false;
}

}  // namespace core
