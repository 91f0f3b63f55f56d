#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "core/InstanceStatus.h"
#include "supervision/Kickstart.h"
#include "supervision/Launcher.h"
#include "supervision/NoticeReader.h"
#include "supervision/ProcessRunner.h"

namespace core {
class InstallationLayout;
class Sequencer;
class RuntimeState;
struct UserSettings;
}  // namespace core

namespace platform {
class ProcessTable;
}

namespace supervision {

// The instance table: the four process runners (DosCommand1 .. DosCommand4) with their
// lines wired to the notice reader, the launcher and the kickstart watcher.
class Supervisor : public QObject {
    Q_OBJECT
  public:
    Supervisor(core::RuntimeState& state, const core::InstallationLayout& layout,
               const core::UserSettings& settings, platform::ProcessTable& processes,
               core::Sequencer& sequencer, QObject* parent = nullptr);
    ~Supervisor() override;

    ProcessRunner& runner(int instance) const;   // DosCommand1 .. DosCommand4
    Launcher& launcher() { return m_launcher; }  // also the core::InstanceStarter of others
    Kickstart& kickstart() { return m_kickstart; }
    NoServerWatch& noServerWatch() { return m_noticeReader.noServerWatch(); }

  private:
    static Launcher::Runners runnerPointers(
        const std::array<std::unique_ptr<ProcessRunner>, core::kInstanceCount>& runners);

    std::array<std::unique_ptr<ProcessRunner>, core::kInstanceCount> m_runners;
    NoticeReader m_noticeReader;
    Launcher m_launcher;
    Kickstart m_kickstart;
};

}  // namespace supervision
