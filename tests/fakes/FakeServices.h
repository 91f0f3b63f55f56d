#pragma once

#include <QDir>
#include <QString>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/InstanceStarter.h"
#include "core/Pause.h"
#include "fakes/Journal.h"
#include "platform/ProcessTable.h"
#include "platform/Shell.h"

// Test doubles for the seams the program reaches the outside world through. Each keeps its
// own record of what it was asked and, when given a journal, also notes it there.

namespace fakes {

// Records pauses instead of sleeping. Journal: "pause <ms>".
class RecordingPause final : public core::Pause, public Journaled {
  public:
    using Journaled::Journaled;

    std::vector<int> pauses;
    void pause(std::chrono::milliseconds duration) override {
        pauses.push_back(static_cast<int>(duration.count()));
        note(QStringLiteral("pause %1").arg(duration.count()));
    }
};

// Records the names it is asked to end; ends nothing. Journal: "kill <image name>".
class RecordingProcessTable final : public platform::ProcessTable, public Journaled {
  public:
    using Journaled::Journaled;

    std::vector<std::string> killed;
    int killByImageName(const std::string& imageName) override {
        killed.push_back(imageName);
        note(QStringLiteral("kill ") + QString::fromStdString(imageName));
        return 0;
    }
};

struct ProgramStart {
    QString program;
    QString parameters;
    QString workingDir;
    QString currentDir;  // the process's current directory at the call
    platform::Shell::OwnerWindow owner = 0;
};

// Records what it is asked to start or open; starts nothing. Journal: "open <program>" and
// "url <address>".
class RecordingShell final : public platform::Shell, public Journaled {
  public:
    using Journaled::Journaled;

    std::vector<ProgramStart> programs;
    std::vector<std::string> urls;
    std::vector<OwnerWindow> urlOwners;
    bool succeeds = true;  // what openProgram answers

    bool openProgram(const std::string& program, const std::string& parameters,
                     const std::string& workingDir, OwnerWindow owner) override {
        programs.push_back({QString::fromStdString(program), QString::fromStdString(parameters),
                            QString::fromStdString(workingDir), QDir::currentPath(), owner});
        note(QStringLiteral("open ") + QString::fromStdString(program));
        return succeeds;
    }
    bool openUrl(const std::string& url, OwnerWindow owner) override {
        urls.push_back(url);
        urlOwners.push_back(owner);
        note(QStringLiteral("url ") + QString::fromStdString(url));
        return true;
    }
};

// Records every restart; `onStart` runs first and lets a test make a restart fail, which then
// is not recorded. Journal: "restart P<n>".
class RecordingStarter final : public core::InstanceStarter, public Journaled {
  public:
    using Journaled::Journaled;

    std::vector<int> started;
    std::function<void(int)> onStart;

    void startInstance(int instance) override {
        if (onStart) {
            onStart(instance);
        }
        started.push_back(instance);
        note(QStringLiteral("restart P%1").arg(instance));
    }
};

}  // namespace fakes
