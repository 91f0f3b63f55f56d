#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "core/OrvaneError.h"
#include "core/Outcome.h"
#include "supervision/LineCutter.h"
#include "supervision/OutputBacklog.h"
#include "supervision/ProcessReader.h"
#include "supervision/RunEnd.h"

namespace supervision {

// A client that exists but could not be started; the message names the command line and
// the system's reason.
class ProcessStartFailure : public core::OrvaneError {
  public:
    using core::OrvaneError::OrvaneError;
};

// Runs one client at a time as a child process with its standard output and standard
// error merged, and raises `newLine` for every line it prints: on the thread that owns the
// runner (the window thread), in output order. The output is read on a thread of the
// runner's own, so a busy window thread never stalls the client; lines wait until the
// window thread is free, up to a bounded backlog, beyond which reading pauses. The reading
// thread runs only while a run is held.
//
// Lines wait in one place only: here. Whoever takes them and cannot handle them now (a
// sequence runs) closes the delivery gate instead of keeping them; they then stay in the
// backlog, counted against its bound, so a client that floods while a sequence runs is
// slowed down by its full pipe as at any other time, and no line is ever dropped.
class ProcessRunner : public QObject {
    Q_OBJECT
  public:
    using Waits = ProcessReader::Waits;

    // `waits`: how long a client may take to start and to end; the system's own times are a
    // small fraction of the defaults.
    explicit ProcessRunner(Waits waits = {}, QObject* parent = nullptr);
    ~ProcessRunner() override;

    // What a command line runs: its first word as a program path in `workingDirectory`, the
    // rest as its arguments, split by the Windows command-line rules. Throws
    // core::OrvaneError when the command line holds no word.
    struct ProgramCall {
        QString program;
        QStringList arguments;
    };
    static ProgramCall programCall(const QString& commandLine, const QString& workingDirectory);

    // Starts `commandLine` (its first word is the program, looked up in `workingDirectory`;
    // the rest are its arguments, split by the Windows command-line rules) with
    // `workingDirectory` as the child's current directory.
    // Throws core::OrvaneError while a run is held or when the command line is empty, and
    // ProcessStartFailure when the program cannot be started or has not started in time.
    void start(const QString& commandLine, const QString& workingDirectory);

    // Kills the child if it still runs, waits until its reading has ended and drops every
    // line of the run not delivered yet. The runner is idle afterwards; an idle runner is
    // left alone. Fails, naming the program, when the child had not ended in time; the
    // runner is idle all the same.
    core::Outcome stop();

    // Asked before each line is handed on: false holds the lines (and the end of the run) here
    // until resumeDelivery(), which whoever said false is to call once they may go on. No
    // gate lets every line through.
    using DeliveryGate = std::function<bool()>;
    void setDeliveryGate(DeliveryGate gate) { m_gate = std::move(gate); }
    // Lines held by the gate go on, in a later turn of the event loop. Harmless when nothing
    // is held.
    void resumeDelivery();

    // True from a successful start until stop() or until a child that ended by itself has
    // had all of its output delivered.
    bool isRunning() const { return m_holdsRun; }
    // Characters of output read and not yet handed on, and whether reading waits for them to
    // fall to half the bound: the client's pipe fills meanwhile and its writes block.
    qsizetype waitingChars() const { return m_backlog.size(); }
    bool isReadingPaused() const { return m_backlog.isPaused(); }
    static constexpr qsizetype backlogBound() { return kBacklogChars; }
    // Changes with every start and stop: a line handed on under one number belongs to a run
    // that is over once the number has changed.
    quint64 runNumber() const { return m_runId; }

  signals:
    // `outputType` is 0 for a whole line and 1 for the beginning of a line (the read block
    // ended inside it; the whole line follows).
    void newLine(const QString& text, int outputType);
    // The child of the current run ended by itself, and every line it printed has been
    // delivered; the runner is idle again. A run ended by stop() raises nothing.
    void runEnded(const supervision::RunEnd& end);
    // A handler of `newLine` failed with `message`; the lines after it are delivered all the
    // same.
    void lineFailed(const QString& message);

  private:
    void receive(quint64 runId, std::vector<OutputLine> lines, std::optional<RunEnd> ended);
    void scheduleDrain();
    void drain();
    void endReading();

    // Lines are handed to the window thread in slices of about this many milliseconds.
    static constexpr qint64 kSliceMs = 10;
    static constexpr int kLinesPerClockRead = 32;

    // At most this many characters of output wait for the window thread (4 MiB as text);
    // beyond it the client is slowed down by its own full pipe.
    static constexpr qsizetype kBacklogChars = 2 * 1024 * 1024;

    OutputBacklog m_backlog{kBacklogChars};
    QThread m_thread;
    ProcessReader* m_reader = nullptr;
    quint64 m_runId = 0;
    QString m_program;  // what the current run runs, for its reports
    bool m_holdsRun = false;
    std::optional<RunEnd> m_runEnd;  // set once the child has ended by itself
    bool m_draining = false;
    bool m_drainScheduled = false;
    DeliveryGate m_gate;
    bool m_gateClosed = false;  // the gate said no and has not resumed delivery since
    std::deque<OutputLine> m_pending;
};

}  // namespace supervision
