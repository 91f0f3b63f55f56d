#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "core/InstanceStatus.h"
#include "supervision/Kickstart.h"
#include "supervision/Launcher.h"
#include "supervision/NoticeReader.h"
#include "supervision/ProcessRunner.h"
#include "supervision/StartStop.h"

namespace core {
class MessageSink;
class Pause;
class RelayLines;
class RuntimeState;
class UserInputs;
class Watchers;
}  // namespace core

namespace platform {
class ProcessTable;
}

namespace supervision {

// The instance table: the four process runners (DosCommand1 .. DosCommand4) with their
// lines wired to the notice reader, the launcher, Start/Stop and the kickstart watcher.
// The window creates one and calls into its parts from its handlers.
class Supervisor : public QObject {
    Q_OBJECT
  public:
    Supervisor(core::RuntimeState& state, core::RelayLines& lines, core::Watchers& watchers,
               const core::UserInputs& inputs, platform::ProcessTable& processes,
               core::Pause& pause, core::MessageSink& messages, QObject* parent = nullptr);
    ~Supervisor() override;

    ProcessRunner& runner(int instance) const;   // DosCommand1 .. DosCommand4
    Launcher& launcher() { return m_launcher; }  // also the core::InstanceStarter of others
    NoticeReader& noticeReader() { return m_noticeReader; }
    StartStop& startStop() { return m_startStop; }
    Kickstart& kickstart() { return m_kickstart; }

  private:
    static Launcher::Runners runnerPointers(
        const std::array<std::unique_ptr<ProcessRunner>, core::kInstanceCount>& runners);

    std::array<std::unique_ptr<ProcessRunner>, core::kInstanceCount> m_runners;
    NoticeReader m_noticeReader;
    Launcher m_launcher;
    StartStop m_startStop;
    Kickstart m_kickstart;
};

}  // namespace supervision
