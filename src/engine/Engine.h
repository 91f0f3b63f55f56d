#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/DeviceFigures.h"
#include "core/InstallationLayout.h"
#include "core/Outcome.h"
#include "core/PsiphonPageValues.h"
#include "core/RuntimeState.h"
#include "core/UserSettings.h"

namespace platform {
class FirstRunMarker;
class ProcessTable;
class Shell;
}  // namespace platform

namespace settings {
class CredentialStore;
}

namespace core {
class StepTimer;
class TrafficMeter;
}  // namespace core

namespace engine {

// What the engine reaches the outside world through. The program passes the real ones;
// tests pass fakes so that nothing real is killed, launched or shown.
struct EngineServices {
    core::OutcomeSink& outcomes;  // where failed operations and notices are shown
    core::StepTimer& stepTimer;   // how a sequence waits between its steps
    platform::ProcessTable& processes;
    platform::Shell& shell;
    settings::CredentialStore& credentials;
    QString settingsPath;  // where config.kfg is read and written
    // The clocks: the steady one the speeds are measured by, and the local date and time of
    // the traffic totals, of "connected since" and of the restarts of today. Tests and
    // benchmarks give clocks of their own.
    std::function<std::chrono::steady_clock::time_point()> steadyClock =
        &std::chrono::steady_clock::now;
    std::function<QDateTime()> localClock = &QDateTime::currentDateTime;
    // Where the password of shared lines is kept; none: for the session only.
    settings::CredentialStore* lanCredentials = nullptr;
};

// What the Psiphon group of the O-Settings page shows, read from instance 1's file.
struct PsiphonPageRead {
    // Failed when file 1 is there but cannot be read or parsed.
    core::Outcome outcome = core::Outcome::done();
    // The values to show; none when file 1 is not there (yet) or could not be read.
    std::optional<core::PsiphonPageValues> page;
};

// Everything Orvane does, without a window: the run-time state and traffic, the relay
// lines, the supervision of the four clients, line switching, the auto reset limit, the
// companion programs and the settings. The window talks to it through the methods below, one
// per thing the user does, and shows `state()`; the parts behind them stay out of its sight.
//
// Every operation that can fail or has something to tell the user gives its Outcome to the
// outcome sink of the services once its steps are done, or returns it when it runs at once.
class Engine : public QObject {
    Q_OBJECT
  public:
    // Every part of the engine: see engine/EngineParts.h, which only the composition root and
    // tests include.
    struct Parts;

    Engine(const core::InstallationLayout& layout, EngineServices services,
           QObject* parent = nullptr);
    ~Engine() override;

    const core::InstallationLayout& layout() const;
    core::RuntimeState& state();
    // The speeds of the lines and instances, their history and the day's and month's totals,
    // measured from Start to Stop; `sampled` says when they change.
    const core::TrafficMeter& trafficMeter() const;
    // The settings the engine works with; the window keeps them equal to its fields.
    core::UserSettings& settings();
    // Whether a sequence runs now (events are then held until it is done).
    bool isBusy() const;

    // The Start/Stop button.
    void startBtnClick();
    // A KickStart button: restarts its instance at once.
    void btnKsClick(int instance);
    // "Auto Kickstart Psiphon Every" ticked or unticked.
    void chkKckStClick(bool ticked);

    // A settings field was edited: `store` (which copies the fields into `settings()`) runs
    // now, or once the running sequence is done, never between two of its steps. Edits that
    // come while one runs are stored once.
    void settingsEdited(std::function<void()> store);
    // The window was asked to close while a sequence runs: `close` runs once it is done.
    void closeWhenIdle(std::function<void()> close);

    // `confLoader`: the stored settings into `settings()`. A stored "tos" that differs from
    // the current tick switches the kickstart watcher as a click of its box does.
    void confLoader();
    // The stored password into `settings().pass`, once after each confLoader: asking the
    // credential store loads its libraries and may ask the user to unlock it, so this waits
    // until the password is first needed.
    void loadPassword();
    // From confLoader until loadPassword (unless config.kfg held an older version's clear-text
    // password): `settings().pass` is empty and not yet the user's.
    bool passwordPending() const;
    // Whether a click of Start (not Stop) now would start the SSH client, which needs the
    // password.
    bool startNeedsPassword() const;
    // The stored password of shared lines into `settings().lanPass`, once after each
    // confLoader; until then it is pending (empty and not yet the user's).
    void loadLanPassword();
    bool lanPasswordPending() const;
    // `confSaver`: `settings()` into config.kfg. Fails when it cannot be written; carries the
    // notice the save had for the user, if any (the password kept for this session only).
    core::Outcome confSaver();

    // The Devices list: every address that used a line since Start, with its figures.
    std::vector<core::DeviceFigures> devices() const;
    // "Block": closes the address's connections on both lines and refuses it until Stop.
    void blockDevice(const QString& address);
    // "Unblock": the address is admitted again.
    void unblockDevice(const QString& address);

    // The main window as the platform knows it, the owner of what the shell shows while
    // starting a companion program.
    void setOwnerWindow(std::uintptr_t owner);

    // The Psiphon group of the O-Settings page. The four client configuration files are read
    // whenever they are used, so files put in place while Orvane runs count from their next
    // use on.
    // Instance 1's configuration file, which the page shows.
    QString clientConfigPath() const;
    // `getPpSt`: the page values from instance 1's file, starting from `current` (what the page
    // shows now).
    PsiphonPageRead getPpSt(const core::PsiphonPageValues& current);
    // "OK": writes the four files from the page values, as a sequence of its own. An instance
    // whose region changes is no longer told to have no server in its old one.
    void Button1Click(const core::PsiphonPageValues& values);
    // The codes of the "Server Region" lists, in list order: "Best Performance" (the empty
    // code) first, then the built-in regions and those the clients reported (`regions`).
    QStringList serverRegions() const;
    // A region's name in the user's language ("Best Performance" for the empty code).
    static QString regionName(const QString& code);
    // The region code instance N's file holds, for its own region drop-down; none when the
    // file cannot be read or holds no `EgressRegion` string.
    std::optional<QString> instanceRegion(int instance) const;

    // Whether `url` can serve as the address of the check of each tunnel (an http:// or
    // https:// address).
    static bool canServeAsCheckUrl(const QString& url);

    // The first-run check of window creation: unless the marker says Orvane ran before,
    // `showReadMe` runs and the marker is then written. Whether the Read Me was shown.
    static bool runFirstRunCheck(platform::FirstRunMarker& marker,
                                 const std::function<void()>& showReadMe);

    // The parts, for the composition root and tests (complete with engine/EngineParts.h).
    Parts& parts() { return *m_parts; }

  private:
    std::unique_ptr<Parts> m_parts;
};

}  // namespace engine
