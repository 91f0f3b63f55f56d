#include "supervision/ProcessReader.h"

#include <QCoreApplication>
#include <QProcess>

#include "supervision/ChildLifetime.h"

namespace supervision {

namespace {

int asMs(std::chrono::milliseconds wait) {
    return static_cast<int>(wait.count());
}

}  // namespace

ProcessReader::ProcessReader(Delivery deliver, Waits waits)
    : m_deliver(std::move(deliver)), m_waits(std::move(waits)) {
    if (!m_waits.end) {
        m_waits.end = &childLifetime::terminate;
    }
}

ProcessReader::StartResult ProcessReader::startRun(quint64 runId, const QString& program,
                                                   const QStringList& arguments,
                                                   const QString& workingDirectory) {
    discardProcess();
    m_runId = runId;
    m_cutter = LineCutter();

    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setProgram(program);
    process->setArguments(arguments);
    process->setWorkingDirectory(workingDirectory);
    childLifetime::prepare(*process);
    connect(process, &QProcess::readyReadStandardOutput, this, &ProcessReader::readAvailable);
    connect(process, &QProcess::finished, this, &ProcessReader::childFinished);

    // Standard input stays an open pipe that nobody writes to.
    process->start(QIODevice::ReadWrite);
    if (!process->waitForStarted(asMs(m_waits.forStart))) {
        const bool stillStarting = process->state() == QProcess::Starting;
        StartResult failed{false, process->errorString()};
        if (stillStarting) {
            failed.reason =
                QCoreApplication::translate("supervision", "it did not start within %1 ms")
                    .arg(m_waits.forStart.count());
            process->kill();
        }
        process->disconnect(this);
        delete process;
        return failed;
    }
    childLifetime::adopt(*process);
    m_process = process;
    return {true, {}};
}

void ProcessReader::readAvailable() {
    if (m_process == nullptr) {
        return;
    }
    std::vector<OutputLine> lines;
    while (m_process->bytesAvailable() > 0) {
        const QByteArray block = m_process->read(kBlockSize);
        if (block.isEmpty()) {
            break;
        }
        // The cutter keeps an unfinished line between blocks, so blocks must be fed in the order
        // read.
        auto blockLines = m_cutter.feed(block);
        lines.insert(lines.end(), std::make_move_iterator(blockLines.begin()),
                     std::make_move_iterator(blockLines.end()));
    }
    if (!lines.empty()) {
        m_deliver(m_runId, std::move(lines), std::nullopt);
    }
}

void ProcessReader::childFinished() {
    // Output still buffered has to go through the cutter first; otherwise finish() would close the
    // last line too early.
    readAvailable();
    const RunEnd end{m_process->exitStatus() == QProcess::CrashExit, m_process->exitCode()};
    m_deliver(m_runId, m_cutter.finish(), end);
    m_process->disconnect(this);
    // Deleted later because this slot runs inside a signal of the same process object.
    m_process->deleteLater();
    m_process = nullptr;
}

bool ProcessReader::stopRun() {
    if (m_process == nullptr) {
        return true;
    }
    m_process->disconnect(this);
    bool ended = true;
    if (m_process->state() != QProcess::NotRunning) {
        m_waits.end(*m_process);
        ended = m_process->waitForFinished(asMs(m_waits.forEnd));
        if (!ended) {
            m_process->kill();
        }
    }
    discardProcess();
    return ended;
}

void ProcessReader::discardProcess() {
    if (m_process != nullptr) {
        m_process->disconnect(this);
        delete m_process;
        m_process = nullptr;
    }
}

}  // namespace supervision
