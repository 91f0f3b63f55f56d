#pragma once

// Every part of the engine, for the composition root and for tests that drive or inspect a
// part directly. The window's own files never include this: they talk to engine::Engine.

#include "core/InstallationLayout.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/Sequencer.h"
#include "core/Traffic.h"
#include "core/TrafficMeter.h"
#include "core/UserSettings.h"
#include "engine/Engine.h"
#include "engine/NoticeCollector.h"
#include "engine/StartStop.h"
#include "engine/Watchers.h"
#include "settings/ClientConfigFiles.h"
#include "settings/SettingsFile.h"
#include "supervision/Supervisor.h"
#include "switching/Companions.h"
#include "switching/HealthWatcher.h"
#include "switching/HttpProxyProbe.h"
#include "switching/LimitWatcher.h"
#include "switching/LineSwitcher.h"

namespace engine {

struct Engine::Parts {
    Parts(const core::InstallationLayout& layout, const EngineServices& services);

    supervision::Kickstart& kickstart() { return supervisor.kickstart(); }

    core::InstallationLayout layout;
    EngineServices services;
    core::UserSettings settings;
    core::Sequencer sequencer;
    core::RuntimeState state;
    core::Traffic traffic;
    core::TrafficMeter trafficMeter;
    core::RelayLines lines;
    supervision::Supervisor supervisor;
    switching::LimitWatcher limitWatcher;
    switching::Companions companions;
    switching::LineSwitcher lineSwitcher;
    switching::HttpProxyProbe proxyProbe;
    switching::HealthWatcher healthWatcher;
    Watchers watchers;
    StartStop startStop;
    NoticeCollector settingsNotices;
    settings::SettingsFile settingsFile;
    settings::ClientConfigFiles clientConfig;
};

}  // namespace engine
