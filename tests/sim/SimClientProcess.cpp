/*
 * Runs the client executable in a temporary folder and turns its standard error into indexed
 * lines. The constructor lays out the folder, start() launches the copy, and from then on
 * collect() is the one place that takes in output, called both by the process's signal and by the
 * query methods. Waiting for notices keeps the event loop turning so that output can arrive.
 */
#include "SimClientProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

SimClientProcess::SimClientProcess(const QByteArray& simJson, const QJsonObject& config)
    : config_(config) {
    // A copy, not a link: the client looks for sim.json beside its own executable file.
    QFile::copy(QStringLiteral(SIM_CLIENT_PATH), dir_.filePath(QStringLiteral("orvx1.exe")));
    if (!simJson.isEmpty()) {
        QFile file(dir_.filePath(QStringLiteral("sim.json")));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(simJson);
        }
    }
    process_.setWorkingDirectory(dir_.path());
    QObject::connect(&process_, &QProcess::readyReadStandardError, [this] { collect(); });
}

SimClientProcess::~SimClientProcess() {
    // The process must be gone before the members are destroyed: its output signal calls
    // collect(), and Windows cannot delete the folder while the copy in it runs.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool SimClientProcess::start(const QByteArray& configText) {
    QFile file(dir_.filePath(QStringLiteral("psiphon.config")));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(configText.isEmpty() ? QJsonDocument(config_).toJson(QJsonDocument::Compact)
                                    : configText);
    // Closing flushes the text, so the client finds the whole file when it starts.
    file.close();
    return start(QStringList{QStringLiteral("-config"), QStringLiteral("psiphon.config")});
}

bool SimClientProcess::start(const QStringList& arguments) {
    // This overload writes no configuration file; a caller who passes arguments has to create it.
    process_.start(dir_.filePath(QStringLiteral("orvx1.exe")), arguments);
    return process_.waitForStarted(5000);
}

void SimClientProcess::collect() {
    pending_.append(process_.readAllStandardError());
    qsizetype end = 0;
    // Output arrives in arbitrary pieces, so an unfinished line waits in pending_. After "a\nb"
    // the list gains "a" and "b" stays until its newline comes. Each line adds one entry to lines_
    // and one to types_, which keeps their indexes matched.
    while ((end = pending_.indexOf('\n')) >= 0) {
        lines_.append(pending_.left(end));
        types_.append(QJsonDocument::fromJson(lines_.last())
                          .object()
                          .value(QStringLiteral("noticeType"))
                          .toString());
        pending_.remove(0, end + 1);
    }
}

const QList<QByteArray>& SimClientProcess::lines() {
    // The returned reference is to the live list, which grows whenever output is collected. Copy
    // it before waiting or querying if the indexes or iterators must stay put.
    collect();
    return lines_;
}

QByteArray SimClientProcess::standardOutput() {
    return process_.readAllStandardOutput();
}

QList<QJsonObject> SimClientProcess::notices(const QString& noticeType) {
    collect();
    QList<QJsonObject> found;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (types_[i] == noticeType) {
            found.append(QJsonDocument::fromJson(lines_[i]).object());
        }
    }
    return found;
}

bool SimClientProcess::waitForNotices(const QString& noticeType, qsizetype n, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        collect();
        if (types_.count(noticeType) >= n) {
            return true;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        // Runs the event loop for a few milliseconds, during which QProcess reads the pipe; a
        // plain sleep would leave the output unread.
        QTest::qWait(5);
    }
}

bool SimClientProcess::waitForEnd(int timeoutMs) {
    const bool ended =
        process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
    // Picks up what the client printed just before it ended.
    collect();
    return ended;
}

quint16 SimClientProcess::httpProxyPort() {
    const QList<QJsonObject> found = notices(QStringLiteral("ListeningHttpProxyPort"));
    if (found.isEmpty()) {
        return 0;
    }
    return static_cast<quint16>(found.constFirst()
                                    .value(QStringLiteral("data"))
                                    .toObject()
                                    .value(QStringLiteral("port"))
                                    .toInt());
}
