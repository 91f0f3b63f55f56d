#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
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

    explicit ProcessReader(Delivery deliver);

    struct StartResult {
        bool started = false;
        QString reason;  // the system's reason when not started
    };

    // Both run on the reader's thread.
    StartResult startRun(quint64 runId, const QString& program, const QStringList& arguments,
                         const QString& workingDirectory);
    // Kills the child if it still runs and waits for it; nothing more of the run is
    // delivered afterwards.
    void stopRun();

  private:
    void readAvailable();
    void childFinished();
    void discardProcess();

    Delivery m_deliver;
    QProcess* m_process = nullptr;
    LineCutter m_cutter;
    quint64 m_runId = 0;
};

}  // namespace supervision
