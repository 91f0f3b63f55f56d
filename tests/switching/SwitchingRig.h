#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <chrono>
#include <string>
#include <vector>

#include "core/InstanceStarter.h"
#include "core/Pause.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/UserInputs.h"
#include "core/Watchers.h"
#include "platform/Shell.h"
#include "switching/Companions.h"
#include "switching/LimitWatcher.h"
#include "switching/LineSwitcher.h"

// Fakes and one wired set of the switching classes. Pauses, program starts and instance
// restarts all land in one event list, so tests can check what happened in which order.

struct FakeInputs final : core::UserInputs {
    QString limit = QStringLiteral("10");
    bool limitTicked = false;
    int mode = 0;
    QString host = QStringLiteral("ssh.example.com");
    QString user = QStringLiteral("alice");
    QString password = QStringLiteral("s3cret");

    QString limitText() const override { return limit; }
    bool limitEnabled() const override { return limitTicked; }
    QString kickstartLimitText() const override { return QStringLiteral("30"); }
    bool kickstartEnabled() const override { return false; }
    int workingMode() const override { return mode; }
    QString sshHost() const override { return host; }
    QString sshUser() const override { return user; }
    QString sshPassword() const override { return password; }
};

struct RecordingPause final : core::Pause {
    QStringList& events;
    explicit RecordingPause(QStringList& log) : events(log) {}
    void pause(std::chrono::milliseconds duration) override {
        events << QStringLiteral("pause %1").arg(duration.count());
    }
};

struct ProgramStart {
    QString program;
    QString parameters;
    QString workingDir;
    QString currentDir;  // the process's current directory at the call
};

struct RecordingShell final : platform::Shell {
    QStringList& events;
    std::vector<ProgramStart> starts;
    bool succeeds = true;
    explicit RecordingShell(QStringList& log) : events(log) {}
    bool openProgram(const std::string& program, const std::string& parameters,
                     const std::string& workingDir) override {
        starts.push_back({QString::fromStdString(program), QString::fromStdString(parameters),
                          QString::fromStdString(workingDir), QDir::currentPath()});
        events << QStringLiteral("open ") + QString::fromStdString(program);
        return succeeds;
    }
    bool openUrl(const std::string&) override { return true; }
};

struct RecordingStarter final : core::InstanceStarter {
    QStringList& events;
    explicit RecordingStarter(QStringList& log) : events(log) {}
    void startInstance(int instance) override {
        events << QStringLiteral("restart P%1").arg(instance);
    }
};

struct SwitchingRig {
    QStringList events;
    core::RuntimeState state;
    core::Watchers watchers;
    core::RelayLines lines{state, {0, 0}};
    FakeInputs inputs;
    RecordingPause pause{events};
    RecordingShell shell{events};
    RecordingStarter starter{events};
    switching::Companions companions{state, inputs, shell};
    switching::LineSwitcher switcher{state, watchers, lines, inputs, pause, companions};
    switching::LimitWatcher limit{state, inputs, starter};

    SwitchingRig() {
        state.resetForCreation();
        state.setBaseDir(QDir::currentPath());
    }

    // As after Start: the picking watcher runs, nothing else.
    void start() {
        state.setRunning(true);
        watchers.cntdWatcher.start();
    }

    // "C" connected, "-" connecting, "D" disconnected, one letter per instance: "DC-D".
    void setStatuses(const QString& letters) {
        for (int n = 1; n <= core::kInstanceCount; ++n) {
            const QChar c = letters.at(n - 1);
            state.setInstanceStatus(n, c == u'C'   ? core::InstanceStatus::Connected
                                       : c == u'-' ? core::InstanceStatus::Connecting
                                                   : core::InstanceStatus::Disconnected);
        }
    }

    void count(int line, std::uint64_t up, std::uint64_t down) {
        state.lineCounters(line).upBytes += up;
        state.lineCounters(line).downBytes += down;
        state.totalBytes() += up + down;
    }

    qulonglong lineBytes(int line) {
        return state.lineCounters(line).upBytes.load() + state.lineCounters(line).downBytes.load();
    }

    int targetPort(int line) const { return lines.target(line).port; }
};

inline constexpr qulonglong kMB = 1048576;

// A path of the design, written with backslashes, as this platform spells it.
inline QString nativePath(QString windowsText) {
    return windowsText.replace(u'\\', QDir::separator());
}
