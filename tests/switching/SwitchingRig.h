#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/InstallationLayout.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/Traffic.h"
#include "core/UserSettings.h"
#include "fakes/FakeServices.h"
#include "switching/Companions.h"
#include "switching/LimitWatcher.h"
#include "switching/LineSwitcher.h"

// One wired set of the switching classes over fakes, in the current directory as base
// directory, with the installation's own ports (the lines are never opened here). Pauses, program
// starts and instance restarts all land in one journal, so tests can check what happened in which
// order.
struct SwitchingRig {
    fakes::Journal journal;
    core::InstallationLayout layout;
    core::RuntimeState state;
    core::Traffic traffic;
    core::RelayLines lines{state, traffic, layout};
    core::UserSettings settings;
    fakes::Sequencing sequencing{journal};
    core::Sequencer& sequencer = sequencing.sequencer;
    fakes::RecordingShell shell{journal};
    fakes::RecordingStarter starter{journal};
    switching::Companions companions{state, settings, layout, shell};
    switching::LimitWatcher limit{state, traffic, settings, starter, sequencer};
    // How many serving ticks have ended (the engine then lets the limit watcher follow its box).
    int servingTicks = 0;
    switching::LineSwitcher switcher{
        state, lines, traffic, settings, sequencer, companions, [this] { ++servingTicks; }};

    explicit SwitchingRig(const QString& baseDir = QDir::currentPath()) : layout(baseDir) {
        starter.sequencer = &sequencer;
        settings.autoReset = false;
        settings.limit = QStringLiteral("100");
        settings.host = QStringLiteral("ssh.example.com");
        settings.user = QStringLiteral("alice");
        settings.pass = QStringLiteral("s3cret");
    }

    // As after Start: the lines wait and the picking watcher runs, nothing else.
    void start() {
        state.setRunning(true);
        lines.release(1);
        lines.release(2);
        switcher.beginPicking();
    }

    // Line `line` serves instance `n` ("P1".."P4"; "": waits), as a pick leaves it.
    void serve(int line, const QString& tag) { serve(line, core::instanceFromTag(tag)); }
    void serve(int line, int n) {
        if (n == 0) {
            lines.release(line);
        } else {
            lines.serve(line, n);
        }
    }

    // "C" connected, "-" connecting, "N" not responding, "D" disconnected, "R" connected from
    // the run before while its client is started afresh, one letter per instance: "DC-D".
    void setStatuses(const QString& letters) {
        for (int n = 1; n <= core::kInstanceCount; ++n) {
            const QChar c = letters.at(n - 1);
            state.setInstanceStatus(n, c == u'C' || c == u'R' ? core::InstanceStatus::Connected
                                       : c == u'-'            ? core::InstanceStatus::Connecting
                                       : c == u'N'            ? core::InstanceStatus::NotResponding
                                                              : core::InstanceStatus::Disconnected);
            if (c == u'R') {
                state.markRestarting(n);
            }
        }
    }

    // What line `line` serves: its instances' tags ("P1 P2 P4") while it balances, its one
    // instance's tag otherwise ("" while it waits).
    QString served(int line) const {
        const core::LineState& now = state.lineState(line);
        if (!now.balances()) {
            return now.instanceTag();
        }
        QStringList tags;
        for (const int n : now.instances) {
            tags << core::instanceTag(n);
        }
        return tags.join(u' ');
    }

    // Line `line` serves `instances` at once, as a balancing line's pick leaves it.
    void serveAll(int line, const std::vector<int>& instances) {
        lines.serveAll(line, instances, settings.lineUse(line));
    }

    void count(int line, std::uint64_t up, std::uint64_t down) {
        traffic.lineCounters(line).upBytes += up;
        traffic.lineCounters(line).downBytes += down;
        traffic.totalCounter() += up + down;
    }

    qulonglong lineBytes(int line) const { return traffic.read(line).bytes(); }

    int targetPort(int line) const { return lines.target(line).port; }

    // A tick of the limit watcher, as its timer runs it; the failure it reported, if any.
    QString limitTick() {
        sequencing.errors.reported.clear();
        sequencer.handle([this] { return limit.limitWatcherTimer(); });
        return sequencing.errors.reported.value(0);
    }
};

inline constexpr qulonglong kMB = 1048576;

// A path of the design, written with backslashes, as this platform spells it.
inline QString nativePath(QString windowsText) {
    return windowsText.replace(u'\\', QDir::separator());
}
