#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

#include "core/InstallationLayout.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/Sequencer.h"
#include "core/Traffic.h"
#include "core/UserSettings.h"
#include "settings/ClientConfigFiles.h"
#include "settings/SettingsFile.h"
#include "supervision/StartStop.h"
#include "supervision/Supervisor.h"
#include "switching/Companions.h"
#include "switching/HealthWatcher.h"
#include "switching/HttpProxyProbe.h"
#include "switching/LimitWatcher.h"
#include "switching/LineSwitcher.h"

namespace platform {
class ProcessTable;
class Shell;
}  // namespace platform

namespace settings {
class CredentialStore;
}

namespace core {
class ErrorSink;
class MessageSink;
class StepTimer;
}  // namespace core

namespace engine {

// The shared types the engine is made of.
using core::ErrorSink;
using core::InstallationLayout;
using core::kInstanceCount;
using core::MessageSink;
using core::RelayLines;
using core::RuntimeState;
using core::StepTimer;
using core::Traffic;
using core::UserSettings;

// What the engine reaches the outside world through. The program passes the real ones;
// tests pass fakes so that nothing real is killed, launched or shown.
struct EngineServices {
    MessageSink& messages;
    ErrorSink& errors;     // where failed operations are reported
    StepTimer& stepTimer;  // how a sequence waits between its steps
    platform::ProcessTable& processes;
    platform::Shell& shell;
    settings::CredentialStore& credentials;
    QString settingsPath;  // where config.kfg is read and written
};

// Everything Orvane does, without a window: the run-time state and traffic, the relay
// lines, the supervision of the four clients, line switching, the auto reset limit, the
// companion programs and the settings. Each part owns its timer and connects it itself;
// the window shows the state, edits `settings()` and forwards clicks.
class Engine : public QObject {
    Q_OBJECT
  public:
    Engine(const InstallationLayout& layout, EngineServices services, QObject* parent = nullptr);
    ~Engine() override;

    const InstallationLayout& layout() const { return m_layout; }
    RuntimeState& state() { return m_state; }
    Traffic& traffic() { return m_traffic; }
    RelayLines& lines() { return m_lines; }
    UserSettings& settings() { return m_settings; }

    supervision::Supervisor& supervisor() { return m_supervisor; }
    supervision::Kickstart& kickstart() { return m_supervisor.kickstart(); }
    switching::LineSwitcher& lineSwitcher() { return m_lineSwitcher; }
    switching::LimitWatcher& limitWatcher() { return m_limitWatcher; }
    switching::Companions& companions() { return m_companions; }
    switching::HealthWatcher& healthWatcher() { return m_healthWatcher; }

    // Runs the engine's sequences and holds every other event while one runs. Everything from
    // outside that touches the run-time state (clicks, field edits, the close request) goes
    // through it.
    core::Sequencer& sequencer() { return m_sequencer; }
    // Whether a sequence runs now (events are then held until it is done).
    bool isBusy() const { return m_sequencer.isRunning(); }

    // The Start/Stop button.
    void startBtnClick() {
        m_sequencer.handle([this] { return m_startStop.startBtnClick(); });
    }
    // A KickStart button: restarts its instance at once.
    void btnKsClick(int instance) {
        m_sequencer.handle([this, instance] { kickstart().btnKsClick(instance); });
    }
    // "Auto Kickstart Psiphon Every" ticked or unticked.
    void chkKckStClick(bool ticked) {
        m_sequencer.handle([this, ticked] { kickstart().chkKckStClick(ticked); });
    }

    // `confLoader`: the stored settings into `settings()`. A stored "tos" that differs from
    // the current tick switches the kickstart watcher as a click of its box does.
    void confLoader();
    // The stored password into `settings().pass`, once after each confLoader: asking the
    // credential store loads its libraries and may ask the user to unlock it, so this waits
    // until the password is first needed.
    void loadPassword();
    // From confLoader until loadPassword (unless config.kfg held an older version's clear-text
    // password): `settings().pass` is empty and not yet the user's.
    bool passwordPending() const { return m_settingsFile.passwordPending(); }
    // Whether a click of Start (not Stop) now would start the SSH client, which needs the
    // password.
    bool startNeedsPassword() const { return !m_state.isRunning() && m_settings.startsSsh(); }
    // `confSaver`: `settings()` into config.kfg. Fails when it cannot be written.
    core::Outcome confSaver();

    // The main window as the platform knows it, the owner of what the shell shows while
    // starting a companion program.
    void setOwnerWindow(std::uintptr_t owner) { m_companions.setOwnerWindow(owner); }

    // The four client configuration files. They are read whenever they are used, so files
    // put in place while Orvane runs count from their next use on.
    settings::ClientConfigFiles& clientConfig() { return m_clientConfig; }

  private:
    InstallationLayout m_layout;
    EngineServices m_services;
    UserSettings m_settings;
    core::Sequencer m_sequencer;
    RuntimeState m_state;
    Traffic m_traffic;
    RelayLines m_lines;
    supervision::Supervisor m_supervisor;
    switching::LimitWatcher m_limitWatcher;
    switching::Companions m_companions;
    switching::LineSwitcher m_lineSwitcher;
    supervision::StartStop m_startStop;
    switching::HttpProxyProbe m_proxyProbe;
    switching::HealthWatcher m_healthWatcher;
    settings::SettingsFile m_settingsFile;
    settings::ClientConfigFiles m_clientConfig;
};

}  // namespace engine
