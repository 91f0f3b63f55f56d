#include "engine/Engine.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "core/ServerRegions.h"
#include "engine/EngineParts.h"
#include "settings/FirstRunCheck.h"

namespace engine {

namespace {

// traffic.json, beside config.kfg; none when the settings have no file.
QString trafficTotalsPath(const QString& settingsPath) {
    if (settingsPath.isEmpty()) {
        return {};
    }
    return QFileInfo(settingsPath).dir().filePath(QStringLiteral("traffic.json"));
}

}  // namespace

Engine::Parts::Parts(const core::InstallationLayout& layout, const EngineServices& services)
    : layout(layout),
      services(services),
      sequencer(services.stepTimer, services.outcomes),
      trafficMeter(
          traffic, services.steadyClock,
          core::TrafficTotals(trafficTotalsPath(services.settingsPath), services.localClock,
                              [this](const QString& line) { state.appendLog(line); })),
      lines(state, traffic, this->layout),
      supervisor(state, this->layout, settings, services.processes, sequencer),
      limitWatcher(state, traffic, settings, supervisor.launcher(), sequencer),
      companions(state, settings, this->layout, services.shell),
      lineSwitcher(state, lines, traffic, settings, sequencer, companions,
                   [this] { watchers.servingTicked(); }),
      healthWatcher(state, lines, traffic, settings, sequencer, proxyProbe),
      watchers(supervisor.kickstart(), lineSwitcher, limitWatcher, healthWatcher, trafficMeter,
               settings),
      startStop({state, traffic, supervisor.launcher(), lines, watchers, settings,
                 services.processes, this->layout, sequencer, clientConfig}),
      settingsFile(services.settingsPath, services.credentials, settingsNotices,
                   services.lanCredentials),
      clientConfig(this->layout, sequencer, settings) {
    state.setClock(services.localClock);
    // The devices' bytes of today start afresh at local midnight, seen within a second.
    QObject::connect(&trafficMeter, &core::TrafficMeter::sampled, &state,
                     [this] { lines.noteDate(this->services.localClock().date()); });
    // What the clients report is kept, so that it is offered before the next Start too.
    QObject::connect(&state, &core::RuntimeState::regionsReported, &state,
                     [this](const QStringList& codes) {
                         settings.regions = core::ServerRegions::merged(settings.regions, codes);
                     });
}

Engine::Engine(const core::InstallationLayout& layout, EngineServices services, QObject* parent)
    : QObject(parent), m_parts(std::make_unique<Parts>(layout, services)) {}

Engine::~Engine() = default;

const core::InstallationLayout& Engine::layout() const {
    return m_parts->layout;
}

core::RuntimeState& Engine::state() {
    return m_parts->state;
}

const core::TrafficMeter& Engine::trafficMeter() const {
    return m_parts->trafficMeter;
}

core::UserSettings& Engine::settings() {
    return m_parts->settings;
}

bool Engine::isBusy() const {
    return m_parts->sequencer.isRunning();
}

void Engine::startBtnClick() {
    m_parts->sequencer.handle([this] { return m_parts->startStop.startBtnClick(); });
}

void Engine::btnKsClick(int instance) {
    m_parts->sequencer.handle([this, instance] { m_parts->kickstart().btnKsClick(instance); });
}

void Engine::chkKckStClick(bool ticked) {
    m_parts->sequencer.handle([this, ticked] { m_parts->watchers.kickstartBox(ticked); });
}

void Engine::settingsEdited(std::function<void()> store) {
    m_parts->sequencer.deliver(std::move(store), &m_parts->settings);
}

void Engine::closeWhenIdle(std::function<void()> close) {
    m_parts->sequencer.deliver(std::move(close));
}

void Engine::confLoader() {
    core::UserSettings& settings = m_parts->settings;
    const bool kickstartBefore = settings.kickstart;
    settings = m_parts->settingsFile.load();
    if (settings.kickstart != kickstartBefore) {
        m_parts->watchers.kickstartBox(settings.kickstart);
    }
}

void Engine::loadPassword() {
    if (m_parts->settingsFile.passwordPending()) {
        m_parts->settings.pass = m_parts->settingsFile.loadPassword();
    }
}

bool Engine::passwordPending() const {
    return m_parts->settingsFile.passwordPending();
}

void Engine::loadLanPassword() {
    if (m_parts->settingsFile.lanPasswordPending()) {
        m_parts->settings.lanPass = m_parts->settingsFile.loadLanPassword();
    }
}

bool Engine::lanPasswordPending() const {
    return m_parts->settingsFile.lanPasswordPending();
}

bool Engine::startNeedsPassword() const {
    return !m_parts->state.isRunning() && m_parts->settings.startsSsh();
}

core::Outcome Engine::confSaver() {
    return m_parts->settingsNotices.into(
        core::attempt([this] { m_parts->settingsFile.save(m_parts->settings); }));
}

std::vector<core::DeviceFigures> Engine::devices() const {
    return m_parts->lines.devices();
}

void Engine::blockDevice(const QString& address) {
    m_parts->lines.block(address);
}

void Engine::unblockDevice(const QString& address) {
    m_parts->lines.unblock(address);
}

void Engine::setOwnerWindow(std::uintptr_t owner) {
    m_parts->companions.setOwnerWindow(owner);
}

QString Engine::clientConfigPath() const {
    return m_parts->clientConfig.configPath(1);
}

PsiphonPageRead Engine::getPpSt(const core::PsiphonPageValues& current) {
    PsiphonPageRead read;
    settings::ClientConfigFiles& files = m_parts->clientConfig;
    if (!files.file1Present()) {
        return read;
    }
    read.outcome = core::attempt([&] { read.page = files.getPpSt(current); });
    return read;
}

void Engine::Button1Click(const core::PsiphonPageValues& values) {
    m_parts->sequencer.handle([this, values] {
        for (int n = 1; n <= core::kInstanceCount; ++n) {
            const QString chosen = values.eachOwnRegion && n > 1
                                       ? values.ownRegions[static_cast<std::size_t>(n - 1)]
                                       : values.region;
            if (chosen != m_parts->state.noServerRegion(n)) {
                m_parts->state.setNoServerRegion(n, {});
            }
        }
        return m_parts->clientConfig.Button1Click(values);
    });
}

QStringList Engine::serverRegions() const {
    return core::ServerRegions::offered(m_parts->settings.regions);
}

QString Engine::regionName(const QString& code) {
    return core::ServerRegions::nameOf(code);
}

std::optional<QString> Engine::instanceRegion(int instance) const {
    return m_parts->clientConfig.regionIn(instance);
}

bool Engine::canServeAsCheckUrl(const QString& url) {
    return !switching::HttpProxyProbe::requestFor(QUrl(url.trimmed())).isEmpty();
}

bool Engine::runFirstRunCheck(platform::FirstRunMarker& marker,
                              const std::function<void()>& showReadMe) {
    return settings::runFirstRunCheck(marker, showReadMe);
}

}  // namespace engine
