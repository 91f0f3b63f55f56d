#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "supervision/LineCutter.h"
#include "supervision/RunEnd.h"

class QProcess;

namespace supervision {

// The reading side of a process runner. It lives on the runner's own thread, owns the child
// process of the current run, reads its merged output in blocks of up to 1024 bytes and
// hands every block's lines to `deliver` (called on the reader's thread, in output order).
class ProcessReader : public QObject {
    Q_OBJECT
  public:
    static constexpr qint64 kBlockSize = 1024;

    // `ended` is set on the last call of a run: the child has exited, its output is in, and
    // this is how it ended.
    using Delivery = std::function<void(quint64 runId, std::vector<OutputLine> lines,
                                        std::optional<RunEnd> ended)>;

    // How long a child may take to start, and to end once it is told to. The system does both
    // at once as a rule; a child that takes longer is reported and never waited for longer.
    struct Waits {
        std::chrono::milliseconds forStart{10000};
        std::chrono::milliseconds forEnd{10000};
        // Ends the child; tests replace it to stand for a child that does not end in time.
        std::function<void(QProcess&)> end;
    };

    ProcessReader(Delivery deliver, Waits waits);

    struct StartResult {
        bool started = false;
        QString reason;  // the system's reason when not started
    };

    // Both run on the reader's thread.
    // A child that has not started within `Waits::forStart` is killed and counts as not
    // started.
    StartResult startRun(quint64 runId, const QString& program, const QStringList& arguments,
                         const QString& workingDirectory);
    // Kills the child if it still runs and waits for it, for `Waits::forEnd` at most; nothing
    // more of the run is delivered afterwards. False when the child had not ended by then: it
    // is killed once more and left to the system.
    bool stopRun();

  private:
    void readAvailable();
    void childFinished();
    void discardProcess();

    Delivery m_deliver;
    Waits m_waits;
    QProcess* m_process = nullptr;
    LineCutter m_cutter;
    quint64 m_runId = 0;
};

}  // namespace supervision
