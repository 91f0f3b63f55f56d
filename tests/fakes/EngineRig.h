#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "core/RuntimeState.h"
#include "engine/Engine.h"
#include "engine/EngineParts.h"
#include "fakes/InstallationRig.h"
#include "settings/MemoryCredentialStore.h"

// The whole engine over the installation, wired exactly as the program wires it.
struct EngineRig : InstallationRig {
    explicit EngineRig(core::InstallationPorts ports = {{0, 0}}) : InstallationRig(ports) {
        // The simulated client answers this check itself, so no test reaches the internet.
        settings.checkUrls = QString::fromLatin1(kSimCheckUrl);
    }

    static constexpr const char* kSimCheckUrl = "http://orvane-instance.test/generate_204";

    // The Start/Stop button.
    void click() { engine.startBtnClick(); }

    fakes::RecordingShell shell{journal};
    settings::MemoryCredentialStore credentials;
    QTemporaryDir userDir;  // config.kfg
    engine::Engine engine{layout,
                          {sequencing.errors, sequencing.pause, processes, shell, credentials,
                           userDir.filePath(QStringLiteral("config.kfg"))}};
    engine::Engine::Parts& parts = engine.parts();
    core::RuntimeState& state = engine.state();
    core::UserSettings& settings = engine.settings();
    core::RelayLines& lines = parts.lines;
    supervision::Supervisor& supervisor = parts.supervisor;
    // What the engine's operations reported as failed.
    const QStringList& errors = sequencing.errors.reported;
};
