#include "switching/LimitWatcher.h"

#include <QCoreApplication>

#include <QLocale>
#include <cmath>

#include "core/InstanceStarter.h"
#include "core/InstanceStatus.h"
#include "core/RuntimeState.h"
#include "core/Sequencer.h"
#include "core/TimerSwitch.h"
#include "core/Traffic.h"
#include "core/UserSettings.h"

namespace switching {

namespace {

QString notANumber(const QString& text) {
    return QCoreApplication::translate("switching", "'%1' is not a valid floating point value")
        .arg(text);
}

}  // namespace

LimitWatcher::LimitWatcher(const core::RuntimeState& state, core::Traffic& traffic,
                           const core::UserSettings& settings, core::InstanceStarter& starter,
                           core::Sequencer& sequencer)
    : m_state(state),
      m_traffic(traffic),
      m_settings(settings),
      m_starter(starter),
      m_sequencer(sequencer),
      m_limit(parseLimit, notANumber) {
    core::makeWatcher(m_timer, "limitWatcher", 500, sequencer,
                      [this] { return limitWatcherTimer(); });
    // Each run reports a bad limit afresh, also the text reported in an earlier run.
    QObject::connect(&m_state, &core::RuntimeState::runningChanged, &m_timer, [this](bool running) {
        if (running) {
            m_limit.forget();
        }
    });
}

void LimitWatcher::setWatching(bool enabled) {
    core::switchTimer(m_timer, enabled);
}

std::optional<double> LimitWatcher::parseLimit(const QString& text) {
    QLocale locale;  // the user's number format
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    // "nan", "inf" and numbers too large for a double ("1e999") convert, but a limit that no
    // amount of traffic can pass, or that every line has passed, is no limit the user meant;
    // they are reported like any other text that is not a number.
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

core::Outcome LimitWatcher::limitWatcherTimer() {
    const QString text = m_settings.limit;
    if (text.isEmpty()) {
        m_limit.forget();
        return core::Outcome::done();
    }
    const auto limit = m_limit.read(text);
    if (!limit.number) {
        return limit.end;
    }
    for (int line = 1; line <= core::kLineCount; ++line) {
        m_sequencer.step([this, line, limitMB = *limit.number] { resetIfOver(line, limitMB); });
    }
    return core::Outcome::done();
}

void LimitWatcher::resetIfOver(int line, double limitMB) {
    if (core::balances(m_settings.lineUse(line))) {
        for (const int instance : m_state.lineState(line).instances) {
            resetInstanceIfOver(instance, limitMB);
        }
        return;
    }
    const core::Traffic::LineReading used = m_traffic.read(line);
    if (!(used.mb() > limitMB)) {
        return;
    }
    // Only the bytes that were tested are taken back: whatever the relay threads count
    // between the test and here stays on the line and counts towards the next limit.
    m_traffic.takeBack(line, used);
    const int instance = m_state.lineState(line).instance;
    if (instance != 0) {
        m_starter.startInstance(instance, core::RestartCause::Limit);
    }
}

void LimitWatcher::resetInstanceIfOver(int instance, double limitMB) {
    const core::Traffic::LineReading used = m_traffic.readInstance(instance);
    if (!(used.mb() > limitMB)) {
        return;
    }
    // The line keeps its own count and goes on through its other instances.
    m_traffic.takeBackInstance(instance, used);
    m_starter.startInstance(instance, core::RestartCause::Limit);
}
}  // namespace switching
