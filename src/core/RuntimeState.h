#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "core/InstanceInfo.h"
#include "core/InstanceStatus.h"
#include "core/LineState.h"
#include "core/LineView.h"
#include "core/RestartsToday.h"

namespace core {

// The one copy of the state that the engine's handlers share, all on the window thread.
// The traffic counters, which the relay threads add to, live apart in core::Traffic.
//
// What the window shows (running state, instance statuses, the KickStart buttons as watch
// flags, what each line's caption stands for, the total) is held here as states and numbers
// and announced by signals; the window words them in the user's language, so what the user
// sees is exactly this state.
class RuntimeState : public QObject {
    Q_OBJECT
  public:
    // The local date and time now; tests set one of their own.
    using Clock = std::function<QDateTime()>;

    explicit RuntimeState(QObject* parent = nullptr);

    // The clock behind "connected since" and the restarts of today.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const { return m_clock(); }

    // The four command lines: empty until window creation sets them, so that a creation
    // that failed before then launches no client.
    QString commandLine(int instance) const;
    void setCommandLine(int instance, const QString& commandLine);

    // Running state: the Start button reads "Start" idle, "Stop" running.
    bool isRunning() const { return m_running; }
    void setRunning(bool running);

    // Instance status and KickStart watch flag (the button's visibility).
    InstanceStatus instanceStatus(int instance) const;
    bool isKickStartShown(int instance) const;
    // The local time the instance became Connected; invalid while it is not.
    QDateTime connectedSince(int instance) const {
        return m_connectedSince[instanceIndex(instance)];
    }

    // What happened to an instance: its status, its KickStart button and the log line that
    // says why (`reason`, none when empty) change together, in that order, so that a reader of
    // the log line finds the state already as it says.
    // A tunnel is up (the client reports one, or a check through it passed): Connected, the
    // button hidden.
    void markConnected(int instance, const QString& reason = {});
    // The instance has no working tunnel: `status` is Connecting (the client says so, or it
    // ended) or NotResponding (its proxy failed the check); the button is shown, so that the
    // kickstart watcher counts it.
    void markLost(int instance, InstanceStatus status, const QString& reason = {});
    // The instance's client is being started afresh: its status may still read "Connected"
    // from the run before, while its proxy is gone until the new client's tunnel is up.
    // Cleared when its status is next marked (connected or lost) and at Stop.
    void markRestarting(int instance);
    bool isRestarting(int instance) const;
    // Start: every instance waits for its first tunnel, its button shown; the statuses stay.
    void markAllLaunched();
    // Stop: every button hidden, then every instance Disconnected and its information cleared.
    void markAllDisconnected();

    // Single writes, for describing a state as a whole (a test's starting point); the engine
    // says what happened through the operations above.
    void setInstanceStatus(int instance, InstanceStatus status);
    void setKickStartShown(int instance, bool shown);

    // What each instance's client said about its server and tunnel, for the window to show;
    // empty while idle (Stop clears it) and for a client that has said nothing yet.
    const InstanceInfo& instanceInfo(int instance) const;
    void setInstanceInfo(int instance, const InstanceInfo& info);

    // The instance's client was started again for `cause`: counted on today's local date.
    void countRestart(int instance, RestartCause cause);
    // Its restarts today by cause (indexed by RestartCause).
    RestartsToday::Counts restartsToday(int instance) const {
        return m_restarts.on(instance, now().date());
    }

    // Per-instance counters.
    int ipNoticeCount(int instance) const;
    void setIpNoticeCount(int instance, int count);
    int kickTicks(int instance) const;
    void setKickTicks(int instance, int ticks);

    // The message of the last `Error` notice of the instance's current run; empty when it
    // printed none.
    QString lastClientError(int instance) const;
    void setLastClientError(int instance, const QString& message);
    // Why the instance's client stopped right after its start (its log line), for its status
    // tooltip; empty while there is nothing to tell. Forgotten once it connects, and at Stop.
    QString stopMessage(int instance) const;
    void setStopMessage(int instance, const QString& message);

    // The region in which the instance's client found no server to try (its code), for its
    // status tooltip; empty while there is nothing to tell. Forgotten once the client tries a
    // server, when its region is chosen anew, and at Stop.
    QString noServerRegion(int instance) const;
    void setNoServerRegion(int instance, const QString& region);

    // A client listed the regions its network offers now (`AvailableEgressRegions`), as it
    // printed them: announced for the settings to keep and the region lists to offer.
    void reportRegions(const QStringList& codes);

    // Lines: where each stands, set by the relay lines only (so that the relay target and
    // the "Pn" tag never disagree), and what each line's caption shows.
    const LineState& lineState(int line) const;
    // `lineInstance1` / `lineInstance2`: "" or "P1".."P4".
    QString lineInstance(int line) const { return lineState(line).instanceTag(); }
    const LineView& lineView(int line) const;
    void setLineView(int line, const LineView& view);

    // Status-bar panel 2: the total relayed traffic in megabytes, as last shown; empty until
    // the traffic watcher first shows it.
    std::optional<double> totalMB() const { return m_totalMB; }
    void setTotalMB(double megabytes);

    bool toolsStarted() const { return m_toolsStarted; }
    void setToolsStarted(bool started) { m_toolsStarted = started; }

    // Settings that are locked while running ("Psiphon Settings", the tunnel fields and the
    // working mode).
    bool settingsLocked() const { return m_settingsLocked; }
    void setSettingsLocked(bool locked);

    // The notice log on the O-Log page.
    void appendLog(const QString& line);
    void clearLog();

    // A device (`address`, not this computer) used line `line` for the first time since Start.
    void announceNewDevice(int line, const QString& address) { emit newDevice(line, address); }

  signals:
    void runningChanged(bool running);
    void instanceStatusChanged(int instance, core::InstanceStatus status);
    void lineStateChanged(int line, core::LineState state);
    void restartingMarked(int instance);
    void kickStartShownChanged(int instance, bool shown);
    void restartCounted(int instance, core::RestartCause cause);
    void instanceInfoChanged(int instance, const core::InstanceInfo& info);
    void lineViewChanged(int line, const core::LineView& view);
    void totalChanged(double megabytes);
    void settingsLockedChanged(bool locked);
    void stopMessageChanged(int instance, const QString& message);
    void noServerRegionChanged(int instance, const QString& region);
    void regionsReported(const QStringList& codes);
    void logAppended(const QString& line);
    void logCleared();
    void newDevice(int line, const QString& address);

  private:
    friend class RelayLines;
    void setLineState(int line, const LineState& state);

    static std::size_t instanceIndex(int instance);
    static std::size_t lineIndex(int line);

    Clock m_clock = &QDateTime::currentDateTime;
    std::array<QString, kInstanceCount> m_commandLines;
    bool m_running = false;
    std::array<InstanceStatus, kInstanceCount> m_status{};
    std::array<bool, kInstanceCount> m_kickStartShown{};
    std::array<QDateTime, kInstanceCount> m_connectedSince{};
    std::array<bool, kInstanceCount> m_restarting{};
    RestartsToday m_restarts;
    std::array<InstanceInfo, kInstanceCount> m_info{};
    std::array<int, kInstanceCount> m_ipNoticeCount{};
    std::array<int, kInstanceCount> m_kickTicks{};
    std::array<QString, kInstanceCount> m_lastClientError;
    std::array<QString, kInstanceCount> m_stopMessage;
    std::array<QString, kInstanceCount> m_noServerRegion;
    std::array<LineState, kLineCount> m_lineState;
    std::array<LineView, kLineCount> m_lineView;
    std::optional<double> m_totalMB;
    bool m_toolsStarted = false;
    bool m_settingsLocked = false;
};

}  // namespace core
