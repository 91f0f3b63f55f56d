/*
 * Runs queued steps one after another until the queue is empty, a step fails or a wait hands
 * control to the timer. A step added while idle starts the loop in advance(), and runStep() moves
 * what a step added to the front of the queue. Events that arrive meanwhile collect in m_held
 * until deliverHeld() drains them.
 */
#include "core/Sequencer.h"

#include <QTimer>
#include <algorithm>

namespace core {

void QtStepTimer::after(std::chrono::milliseconds delay, std::function<void()> resume) {
    QTimer::singleShot(delay, Qt::PreciseTimer, std::move(resume));
}

Sequencer::Sequencer(StepTimer& timer, ErrorSink& errors) : m_timer(timer), m_errors(errors) {}

void Sequencer::report(const Outcome& outcome) {
    if (outcome.needsReport()) {
        m_errors.reportFailure(outcome.message());
    }
}

void Sequencer::addStep(Step step) {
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
    // While held events are being delivered a new one queues as well, or it would overtake those
    // that came earlier.
    if (!m_running && !m_delivering) {
        report(event());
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
    if (outcome.failed()) {
        m_items.clear();
        report(outcome);
        return false;
    }
    // With D queued, a step that adds B and C leaves B, C, D.
    m_items.insert(m_items.begin(), std::make_move_iterator(added.begin()),
                   std::make_move_iterator(added.end()));
    return true;
}

void Sequencer::advance() {
    while (!m_items.empty()) {
        Item item = std::move(m_items.front());
        m_items.pop_front();
        if (!item.step) {
            // m_running stays true during the wait, so events are still held.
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
    m_running = false;
    deliverHeld();
}

void Sequencer::deliverHeld() {
    if (m_delivering) {
        return;  // the outer delivery goes on once this sequence is done
    }
    m_delivering = true;
    // An event whose sequence stops at a wait leaves m_running true and ends this loop; the
    // advance() that finishes that sequence delivers the rest.
    while (!m_held.empty() && !m_running) {
        Held held = std::move(m_held.front());
        m_held.pop_front();
        report(held.event());
    }
    m_delivering = false;
}

}  // namespace core
