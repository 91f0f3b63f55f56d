#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <cstdint>

#include "core/InstanceStatus.h"
#include "relay/LineCounters.h"

namespace core {

// The one copy of the state that the window's handlers share. Everything here is touched
// on the window thread only, except the traffic counters, which the relay threads add to.
//
// What the window shows (running state, instance statuses, the KickStart buttons as watch
// flags, line texts, the total) is held here and announced by signals; the window only
// mirrors it, so what the user sees is exactly this state.
class RuntimeState : public QObject {
    Q_OBJECT
  public:
    static constexpr double kBytesPerMB = 1048576.0;

    explicit RuntimeState(QObject* parent = nullptr);

    // Puts every value to what window creation sets: counters to 0, tags empty, tools not
    // started. `totalMB` is only ever zeroed here.
    void resetForCreation();
    // Gives the four instances their command lines ("orvxN.exe -config psiphonN.config").
    void setDefaultCommandLines();

    // Paths and command lines.
    const QString& baseDir() const { return m_baseDir; }
    void setBaseDir(const QString& dir) { m_baseDir = dir; }
    QString commandLine(int instance) const;
    void setCommandLine(int instance, const QString& commandLine);
    static QString defaultCommandLine(int instance);  // "orvxN.exe -config psiphonN.config"

    // Running state: the caption of the Start button ("Start" idle, "Stop" running).
    bool isRunning() const { return m_running; }
    void setRunning(bool running);
    QString startButtonCaption() const;

    // Instance status and KickStart watch flag (the button's visibility).
    InstanceStatus instanceStatus(int instance) const;
    void setInstanceStatus(int instance, InstanceStatus status);
    bool isKickStartShown(int instance) const;
    void setKickStartShown(int instance, bool shown);

    // Per-instance counters.
    int ipNoticeCount(int instance) const;
    void setIpNoticeCount(int instance, int count);
    int kickTicks(int instance) const;
    void setKickTicks(int instance, int ticks);

    // Lines: tag of the instance behind each line ("" or "P1".."P4") and the line texts.
    const QString& lineInstance(int line) const;
    void setLineInstance(int line, const QString& tag);
    const QString& lineText(int line) const;
    void setLineText(int line, const QString& text);

    // Status-bar panel 2: the total relayed traffic as text.
    const QString& totalText() const { return m_totalText; }
    void setTotalText(const QString& text);

    bool toolsStarted() const { return m_toolsStarted; }
    void setToolsStarted(bool started) { m_toolsStarted = started; }

    // Settings that are locked while running ("Psiphon Settings", the tunnel fields and the
    // working mode).
    bool settingsLocked() const { return m_settingsLocked; }
    void setSettingsLocked(bool locked);

    // The notice log on the O-Log page.
    void appendLog(const QString& line);
    void clearLog();

    // Traffic counters. Byte counts are exact; megabytes are derived when read.
    relay::LineCounters& lineCounters(int line);
    std::atomic<std::uint64_t>& totalBytes() { return m_totalBytes; }
    double lineUpMB(int line) const;
    double lineDownMB(int line) const;
    double totalMB() const;
    // Takes back exactly the bytes seen at `upBytes`/`downBytes`: an addition made after
    // they were read stays counted, so a reset never loses or undoes an addition.
    void subtractLineBytes(int line, std::uint64_t upBytes, std::uint64_t downBytes);
    // Sets a line's two counters to 0 (upload first, then download); each is one atomic step.
    void zeroLineCounters(int line);

  signals:
    void runningChanged(bool running);
    void instanceStatusChanged(int instance, core::InstanceStatus status);
    void kickStartShownChanged(int instance, bool shown);
    void lineTextChanged(int line, const QString& text);
    void totalTextChanged(const QString& text);
    void settingsLockedChanged(bool locked);
    void logAppended(const QString& line);
    void logCleared();

  private:
    static std::size_t instanceIndex(int instance);
    static std::size_t lineIndex(int line);

    QString m_baseDir;
    std::array<QString, kInstanceCount> m_commandLines;
    bool m_running = false;
    std::array<InstanceStatus, kInstanceCount> m_status{};
    std::array<bool, kInstanceCount> m_kickStartShown{};
    std::array<int, kInstanceCount> m_ipNoticeCount{};
    std::array<int, kInstanceCount> m_kickTicks{};
    std::array<QString, kLineCount> m_lineInstance;
    std::array<QString, kLineCount> m_lineText;
    QString m_totalText;
    bool m_toolsStarted = false;
    bool m_settingsLocked = false;
    std::array<relay::LineCounters, kLineCount> m_lineCounters;
    std::atomic<std::uint64_t> m_totalBytes{0};
};

}  // namespace core
