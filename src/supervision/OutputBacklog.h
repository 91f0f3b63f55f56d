#pragma once

#include <QtGlobal>
#include <condition_variable>
#include <mutex>

namespace supervision {

// How much of a run's output, in characters, the reader thread has handed on and the window
// thread has not delivered yet. While more than the limit waits, the reader stops reading:
// the client's pipe fills and its writes block, so a client that prints faster than the
// window takes its lines is slowed down instead of filling memory. Reading resumes once the
// backlog has fallen to half the limit.
class OutputBacklog {
  public:
    explicit OutputBacklog(qsizetype limit) : m_limit(limit) {}

    // Reader thread: `chars` more are on their way to the window thread. Going over the
    // limit pauses reading.
    void add(qsizetype chars);
    // Reader thread: returns at once unless reading is paused; then waits until the backlog
    // has fallen to half the limit or until release().
    void waitForRoom();

    // Window thread: `chars` were delivered.
    void remove(qsizetype chars);
    // Window thread: no wait lasts from now on (the run is being stopped) until reset().
    void release();
    // Window thread, once the run is over: empty and waiting again.
    void reset();

    qsizetype size() const;
    bool isPaused() const;

  private:
    const qsizetype m_limit;
    mutable std::mutex m_mutex;
    std::condition_variable m_room;
    qsizetype m_size = 0;
    bool m_full = false;  // went over the limit and has not fallen to half of it since
    bool m_released = false;
};

}  // namespace supervision
