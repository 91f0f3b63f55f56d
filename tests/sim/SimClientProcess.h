#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

// One run of the real simulated client from a folder of its own: a copy of the executable, a
// sim.json beside it and a configuration file. Collects what it prints on standard error, line
// by line.
class SimClientProcess {
  public:
    // simJson: the text of sim.json, or empty for none. config: the configuration members;
    // LocalHttpProxyPort 0 lets the client take any free port (read it with httpProxyPort()).
    SimClientProcess(const QByteArray& simJson, const QJsonObject& config);
    ~SimClientProcess();

    SimClientProcess(const SimClientProcess&) = delete;
    SimClientProcess& operator=(const SimClientProcess&) = delete;

    // Starts the copy with "-config psiphon.config" in its folder; configText replaces the
    // configuration file's text when given. Returns false when the process cannot start.
    bool start(const QByteArray& configText = {});
    bool start(const QStringList& arguments);

    QProcess& process() { return process_; }
    QString folder() const { return dir_.path(); }

    // Whole lines printed on standard error so far.
    const QList<QByteArray>& lines();
    QByteArray standardOutput();

    // Lines that are notices of this type, parsed.
    QList<QJsonObject> notices(const QString& noticeType);
    // The number of notices of this type so far.
    qsizetype count(const QString& noticeType) { return notices(noticeType).size(); }
    // Waits (running the event loop) until there are at least n notices of this type.
    bool waitForNotices(const QString& noticeType, qsizetype n = 1, int timeoutMs = 10000);
    // Waits until the process has ended.
    bool waitForEnd(int timeoutMs = 10000);

    // The port from the ListeningHttpProxyPort notice, 0 before it.
    quint16 httpProxyPort();

  private:
    void collect();

    QTemporaryDir dir_;
    QJsonObject config_;
    QProcess process_;
    QByteArray pending_;
    QList<QByteArray> lines_;
    QList<QString> types_;  // the notice type of each line, empty for a line that is no notice
};
