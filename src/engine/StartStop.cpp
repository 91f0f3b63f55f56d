#include "engine/StartStop.h"

#include <QCoreApplication>
#include <optional>

#include "core/LineState.h"
#include "core/Sequencer.h"

#include <QString>
#include <QStringList>

#include "core/InstallationLayout.h"
#include "core/InstanceStatus.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/Traffic.h"
#include "core/UserSettings.h"
#include "engine/Watchers.h"
#include "settings/ClientConfigFiles.h"
#include "supervision/KillTask.h"
#include "supervision/Launcher.h"

namespace engine {

StartStop::StartStop(Parts parts) : m_(parts) {}

core::Outcome StartStop::startBtnClick() {
    if (m_.state.isRunning()) {
        stop();
    } else {
        start();
    }
    return core::Outcome::done();
}

void StartStop::start() {
    // Built here rather than at window creation: they depend on nothing that may be missing
    // then, and every restart of the run uses them as Start set them.
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        m_.state.setCommandLine(n, core::InstallationLayout::commandLine(n));
    }
    noteHiddenDiagnostics();
    // Each launch is a step of its own with the client's settling time after it; the rest of
    // Start comes after the last of them.
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        m_.launcher.startAtStart(n);  // startP1 .. startP4
    }
    m_.sequencer.step([this] { return openLinesAndWatch(); });
}

void StartStop::noteHiddenDiagnostics() {
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        const std::optional<bool> emits = m_.clientConfig.emitsDiagnosticNotices(n);
        if (emits && !*emits) {
            m_.state.appendLog(
                QCoreApplication::translate(
                    "supervision",
                    "%1: the client's configuration turns its diagnostic notices off "
                    "(EmitDiagnosticNotices), so Orvane sees when its tunnel comes and goes but "
                    "not its connection attempts or server addresses")
                    .arg(core::instanceTag(n)));
        }
    }
}

core::Outcome StartStop::openLinesAndWatch() {
    m_.state.markAllLaunched();
    m_.state.setRunning(true);
    m_.watchers.runStarted();
    m_.lines.setListenScope(m_.settings.shareOnLan ? relay::ListenScope::AnyIPv4
                                                   : relay::ListenScope::Loopback);
    m_.lines.setLanCredentials(m_.settings.lanUser, m_.settings.lanPass);
    if (core::Outcome opened = m_.lines.open(1); opened.failed()) {
        return opened;
    }
    m_.state.setLineView(1, core::LineView::waiting());
    if (m_.settings.picksLineTwo()) {
        m_.state.setLineView(2, core::LineView::waiting());
    }
    // Line 2 listens in every mode; in the one-line modes it relays to whatever target an
    // earlier run gave it.
    if (core::Outcome opened = m_.lines.open(2); opened.failed()) {
        return opened;
    }
    m_.watchers.linesListening();
    m_.state.setSettingsLocked(true);
    return reportMissingClients();
}

core::Outcome StartStop::reportMissingClients() const {
    QStringList missing;
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        if (m_.launcher.programMissing(n)) {
            missing << m_.layout.executablePath(n);
        }
    }
    if (missing.isEmpty()) {
        return core::Outcome::done();
    }
    // The other instances run all the same; one message says what to put where.
    return core::Outcome::doneWith(core::Notice::plain(
        QCoreApplication::translate(
            "supervision",
            "No Psiphon client was found at:\n%1\n\nPut a copy of the Psiphon "
            "console client there under that name, with its configuration file "
            "(psiphon1.config for instance 1, and so on) beside it, then press Stop "
            "and Start.")
            .arg(missing.join(u'\n'))));
}

void StartStop::stop() {
    m_.state.setRunning(false);
    m_.watchers.runEnded();
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        m_.launcher.stopInstance(n);
    }
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        m_.state.setKickTicks(n, 0);
        m_.state.setIpNoticeCount(n, 0);
    }
    for (int line = 1; line <= core::kLineCount; ++line) {
        m_.traffic.zeroLine(line);
    }
    endCompanionPrograms();
    m_.state.setSettingsLocked(false);
    m_.state.setToolsStarted(false);
    m_.lines.close(1);
    m_.lines.close(2);
    m_.state.markAllDisconnected();
    m_.state.setLineView(1, core::LineView::disconnected());
    m_.state.setLineView(2, core::LineView::disconnected());
    m_.state.clearLog();
}

void StartStop::endCompanionPrograms() {
    // The working mode is locked while running, so this is the mode the run started with.
    const auto mode = m_.settings.workingMode();
    if (!mode) {
        return;
    }
    for (const core::CompanionImage program : core::rulesOf(*mode).endedAtStop) {
        supervision::killTask(m_.processes, core::InstallationLayout::imageName(program));
    }
}

}  // namespace engine
