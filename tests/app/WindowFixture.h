#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/ErrorReport.h"
#include "app/MainWindow.h"
#include "engine/EngineParts.h"
#include "fakes/FakeServices.h"
#include "fakes/RecordingMessageSink.h"
#include "platform/FirstRunMarker.h"
#include "platform/LoginStart.h"
#include "settings/MemoryCredentialStore.h"

// A window over an engine built on fakes, with a temporary folder as base directory that
// holds (or lacks) the first client configuration.
struct WindowFixture {
    QTemporaryDir baseDir;
    fakes::RecordingMessageSink messages;
    app::ErrorReport errors{messages};
    fakes::Sequencing sequencing;
    fakes::RecordingProcessTable processes;
    fakes::RecordingShell shell;
    settings::MemoryCredentialStore credentials;
    // The store the engine is built with; `credentials` unless a test puts another here and
    // restarts.
    settings::CredentialStore* store = &credentials;
    QTemporaryDir userDir;  // the first-run marker and config.kfg
    std::unique_ptr<platform::FirstRunMarker> marker =
        platform::makeFirstRunMarkerAt(userDir.filePath(QStringLiteral("marker")).toStdString());
    // The login entry in a place of the test's own: a folder standing for ~/.config, or on
    // Windows a key standing for Software\Microsoft\Windows\CurrentVersion.
    std::unique_ptr<platform::LoginStart> loginStart = platform::makeLoginStartAt(
#ifdef _WIN32
        "Software\\OrvaneXE test\\" + QFileInfo(userDir.path()).fileName().toStdString()
#else
        userDir.filePath(QStringLiteral("config")).toStdString()
#endif
    );
    std::unique_ptr<core::InstallationLayout> layout;
    // The clock the traffic meter measures speeds by: the steady clock until a test sets a
    // time of its own and moves it.
    std::optional<std::chrono::steady_clock::time_point> steadyNow;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::MainWindow> window;

    struct Setup {
        bool withClientConfig = true;
        // A first start shows the Read Me texts; the fixture starts as a later start unless
        // asked.
        bool firstStart = false;
        core::InstallationPorts ports{{0, 0}};
        // Runs on the base directory before the window is made, as main does its part there.
        std::function<void(const QString& baseDir)> beforeWindow;
    };

    explicit WindowFixture(bool withClientConfig = true, bool firstStart = false)
        : WindowFixture(Setup{withClientConfig, firstStart, {{0, 0}}, {}}) {}

    explicit WindowFixture(const Setup& setup) {
        const bool withClientConfig = setup.withClientConfig;
        if (!setup.firstStart) {
            marker->writeRegString("1", "Run");
        }
        if (withClientConfig) {
            QDir(baseDir.path()).mkpath(QStringLiteral("Resources/Psiphon1"));
            QFile config(baseDir.filePath(QStringLiteral("Resources/Psiphon1/psiphon1.config")));
            if (config.open(QIODevice::WriteOnly)) {
                config.write(
                    R"({"EgressRegion":"","LocalHttpProxyPort":2001,"LocalSocksProxyPort":6161,"SponsorId":"3E19C2F0A57D8E26"})"
                    "\r\n");
            }
        }
        if (setup.beforeWindow) {
            setup.beforeWindow(baseDir.path());
        }
        layout = std::make_unique<core::InstallationLayout>(baseDir.path(), setup.ports);
        build();
    }

    // A new engine and window over the same installation, settings file and fakes: a
    // restart of the program.
    void restart() {
        window.reset();
        engine.reset();
        build();
    }

    void build() {
        engine::EngineServices services{errors, sequencing.pause, processes,
                                        shell,  *store,           settingsPath()};
        services.steadyClock = [this] {
            return steadyNow ? *steadyNow : std::chrono::steady_clock::now();
        };
        engine = std::make_unique<engine::Engine>(*layout, services);
        window = std::make_unique<app::MainWindow>(
            *engine, app::WindowServices{messages, errors, shell, *marker, *loginStart});
    }

    QString settingsPath() const {
        return userDir.filePath(QStringLiteral("config.kfg"));
    }

    ~WindowFixture() {
        window.reset();
        engine.reset();
        loginStart->disable();
    }
};
