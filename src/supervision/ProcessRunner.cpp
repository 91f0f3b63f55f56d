#include "supervision/ProcessRunner.h"

#include <QCoreApplication>

#include <QDir>
#include <QElapsedTimer>

#include "platform/CommandLineSplitter.h"
#include "supervision/ProcessReader.h"

namespace supervision {

ProcessRunner::ProcessRunner(Waits waits, QObject* parent) : QObject(parent) {
    m_reader = new ProcessReader(
        [this](quint64 runId, std::vector<OutputLine> lines, std::optional<RunEnd> ended) {
            // Runs on the reader thread; the call is queued to this runner's thread. Queued calls
            // from one thread to one receiver run in the order they were posted.
            qsizetype chars = 0;
            for (const OutputLine& line : lines) {
                chars += line.text.size();
            }
            m_backlog.add(chars);
            QMetaObject::invokeMethod(
                this,
                [this, runId, lines = std::move(lines), ended] { receive(runId, lines, ended); },
                Qt::QueuedConnection);
            if (!ended) {
                m_backlog.waitForRoom();
            }
        },
        std::move(waits));
    // The thread's name is what the system's process tools show (at most 15 characters).
    m_thread.setObjectName(QStringLiteral("client output"));
    m_reader->moveToThread(&m_thread);
    // The thread runs only while a client does: it starts with a run and ends at stop().
}

ProcessRunner::~ProcessRunner() {
    (void)stop();
    m_thread.quit();
    m_thread.wait();
    delete m_reader;
}

ProcessRunner::ProgramCall ProcessRunner::programCall(const QString& commandLine,
                                                      const QString& workingDirectory) {
    const auto words = platform::splitWindowsCommandLine(commandLine.toStdString());
    if (words.empty()) {
        throw core::OrvaneError(
            QCoreApplication::translate("supervision", "The command line of the client is empty"));
    }
    ProgramCall call;
    call.program = QDir(workingDirectory).absoluteFilePath(QString::fromStdString(words.front()));
    for (std::size_t i = 1; i < words.size(); ++i) {
        call.arguments.append(QString::fromStdString(words[i]));
    }
    return call;
}

void ProcessRunner::start(const QString& commandLine, const QString& workingDirectory) {
    if (m_holdsRun) {
        throw core::OrvaneError(
            QCoreApplication::translate("supervision", "The process runner is still running \"%1\"")
                .arg(commandLine));
    }
    const ProgramCall call = programCall(commandLine, workingDirectory);

    if (!m_thread.isRunning()) {
        m_thread.start();
    }
    const quint64 runId = ++m_runId;
    m_backlog.reset();
    ProcessReader::StartResult result;
    QMetaObject::invokeMethod(
        m_reader,
        [&] { result = m_reader->startRun(runId, call.program, call.arguments, workingDirectory); },
        Qt::BlockingQueuedConnection);
    if (!result.started) {
        endReading();
        throw ProcessStartFailure(
            QCoreApplication::translate("supervision", "Cannot run \"%1\": %2")
                .arg(commandLine, result.reason));
    }
    m_pending.clear();
    m_runEnd.reset();
    m_program = call.program;
    m_holdsRun = true;
}

core::Outcome ProcessRunner::stop() {
    if (!m_holdsRun) {
        return core::Outcome::done();
    }
    // The reader may be waiting for the backlog to shrink: it must be free to take the call.
    m_backlog.release();
    bool ended = true;
    QMetaObject::invokeMethod(
        m_reader, [this, &ended] { ended = m_reader->stopRun(); }, Qt::BlockingQueuedConnection);
    endReading();
    // Lines of the stopped run still on their way carry the old run number and are ignored.
    m_backlog.reset();
    ++m_runId;
    m_pending.clear();
    m_runEnd.reset();
    m_gateClosed = false;
    m_holdsRun = false;
    if (!ended) {
        return core::Outcome::failure(
            QCoreApplication::translate("supervision",
                                        "\"%1\" did not end in time when it was stopped")
                .arg(QDir::toNativeSeparators(m_program)));
    }
    return core::Outcome::done();
}

void ProcessRunner::endReading() {
    // Nothing is read any more: the thread ends until the next run.
    m_thread.quit();
    m_thread.wait();
}

void ProcessRunner::receive(quint64 runId, std::vector<OutputLine> lines,
                            std::optional<RunEnd> ended) {
    if (runId != m_runId || !m_holdsRun) {
        return;
    }
    m_pending.insert(m_pending.end(), std::make_move_iterator(lines.begin()),
                     std::make_move_iterator(lines.end()));
    if (ended) {
        m_runEnd = ended;
    }
    scheduleDrain();
}

void ProcessRunner::resumeDelivery() {
    m_gateClosed = false;
    if (!m_pending.empty() || m_runEnd) {
        scheduleDrain();
    }
}

void ProcessRunner::scheduleDrain() {
    if (m_drainScheduled || m_gateClosed) {
        return;
    }
    m_drainScheduled = true;
    QMetaObject::invokeMethod(
        this, [this] { drain(); }, Qt::QueuedConnection);
}

void ProcessRunner::drain() {
    m_drainScheduled = false;
    // A handler may open a nested event loop (a modal report) in which more lines arrive;
    // those only join the queue, so the outer loop keeps delivering them in order.
    if (m_draining || m_gateClosed) {
        return;
    }
    m_draining = true;
    QElapsedTimer turn;
    turn.start();
    int sinceClockRead = 0;
    while (!m_pending.empty() || m_runEnd) {
        if (m_gate && !m_gate()) {
            // Held here, still in the backlog: reading pauses at its bound meanwhile.
            m_gateClosed = true;
            break;
        }
        if (m_pending.empty()) {
            break;  // only the end is left
        }
        // A flooding client must not hold the window thread: after a slice of lines
        // the rest waits for the next turn of the event loop, behind input and timers.
        if (++sinceClockRead == kLinesPerClockRead) {
            sinceClockRead = 0;
            if (turn.elapsed() >= kSliceMs) {
                break;
            }
        }
        const OutputLine line = std::move(m_pending.front());
        m_pending.pop_front();
        m_backlog.remove(line.text.size());
        // No error may leave this queued call: it ends the one line's handling only, and is
        // passed on to whoever reports it; the lines after it follow.
        try {
            emit newLine(line.text, line.type);
        } catch (const std::exception& error) {
            emit lineFailed(QString::fromUtf8(error.what()));
        }
    }
    m_draining = false;
    if (m_gateClosed) {
        return;
    }
    if (!m_pending.empty()) {
        scheduleDrain();
    } else if (m_runEnd && m_holdsRun) {
        const RunEnd end = *m_runEnd;
        m_runEnd.reset();
        m_holdsRun = false;
        endReading();
        emit runEnded(end);
    }
}

}  // namespace supervision
