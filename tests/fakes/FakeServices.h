#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/InstanceStarter.h"
#include "core/Sequencer.h"
#include "fakes/Journal.h"
#include "fakes/RecordingMessageSink.h"
#include "platform/ProcessTable.h"
#include "platform/Shell.h"

// Test doubles for the seams the program reaches the outside world through. Each keeps its
// own record of what it was asked and, when given a journal, also notes it there.

namespace fakes {

// Records the waits of a sequence and resumes it at once, so that a sequence runs to its end
// inside the call that started it; or, with `holdWaits`, keeps each wait until the test ends
// it with `endWait`, so that a test can act in the middle of a sequence. Journal:
// "pause <ms>".
class RecordingStepTimer final : public core::StepTimer, public Journaled {
  public:
    using Journaled::Journaled;

    std::vector<int> pauses;
    bool holdWaits = false;

    void after(std::chrono::milliseconds delay, std::function<void()> resume) override {
        pauses.push_back(static_cast<int>(delay.count()));
        note(QStringLiteral("pause %1").arg(delay.count()));
        if (holdWaits) {
            m_held.push_back(std::move(resume));
        } else {
            resume();
        }
    }

    bool isWaiting() const { return !m_held.empty(); }
    // Ends the oldest wait held: the sequence goes on to its next step.
    void endWait() {
        std::function<void()> resume = std::move(m_held.front());
        m_held.erase(m_held.begin());
        resume();
    }

  private:
    std::vector<std::function<void()>> m_held;
};

// Keeps the failures an engine operation reports instead of showing them; its notices go to
// `shownIn` when there is one, as the window shows them, else into `notices`.
class RecordingOutcomes final : public core::OutcomeSink {
  public:
    QStringList reported;
    std::vector<core::Notice> notices;
    RecordingMessageSink* shownIn = nullptr;
    void reportFailure(const QString& message) override { reported << message; }
    void showNotice(const core::Notice& notice) override {
        if (shownIn != nullptr) {
            shownIn->showNotice(notice);
        } else {
            notices.push_back(notice);
        }
    }
};

// The sequencer of a test: waits recorded and passed at once, failures kept.
struct Sequencing {
    Sequencing() = default;
    explicit Sequencing(Journal& journal) : pause(journal) {}

    RecordingStepTimer pause;
    RecordingOutcomes errors;
    core::Sequencer sequencer{pause, errors};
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
    // Before each restart; a non-empty text fails it with that message.
    std::function<QString(int)> onStart;
    // Given one, each restart is a step of the running sequence, as the launcher's are.
    core::Sequencer* sequencer = nullptr;

    // The restarts asked for with restartAtOnce, also recorded in `started`.
    std::vector<int> startedAtOnce;
    // Why each restart was asked for, in the order asked (a KickStart button's for
    // restartAtOnce).
    std::vector<core::RestartCause> causes;

    void restartAtOnce(int instance) override {
        startedAtOnce.push_back(instance);
        startInstance(instance, core::RestartCause::KickStartButton);
    }

    void startInstance(int instance, core::RestartCause cause) override {
        causes.push_back(cause);
        const auto restart = [this, instance] {
            if (const QString failure = onStart ? onStart(instance) : QString();
                !failure.isEmpty()) {
                return core::Outcome::failure(failure);
            }
            started.push_back(instance);
            note(QStringLiteral("restart P%1").arg(instance));
            return core::Outcome::done();
        };
        if (sequencer != nullptr) {
            sequencer->step(restart);
        } else {
            (void)restart();
        }
    }
};

}  // namespace fakes
