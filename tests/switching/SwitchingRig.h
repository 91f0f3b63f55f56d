#pragma once

#include <QDir>
#include <QString>
#include <cstdint>

#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/Watchers.h"
#include "fakes/FakeServices.h"
#include "switching/Companions.h"
#include "switching/LimitWatcher.h"
#include "switching/LineSwitcher.h"

// One wired set of the switching classes over fakes. Pauses, program starts and instance
// restarts all land in one journal, so tests can check what happened in which order.
struct SwitchingRig {
    fakes::Journal journal;
    core::RuntimeState state;
    core::Watchers watchers;
    core::RelayLines lines{state, {0, 0}};
    fakes::FakeInputs inputs;
    fakes::RecordingPause pause{journal};
    fakes::RecordingShell shell{journal};
    fakes::RecordingStarter starter{journal};
    switching::Companions companions{state, inputs, shell};
    switching::LineSwitcher switcher{state, watchers, lines, inputs, pause, companions};
    switching::LimitWatcher limit{state, inputs, starter};

    SwitchingRig() {
        state.resetForCreation();
        state.setBaseDir(QDir::currentPath());
    }

    // As after Start: the picking watcher runs, nothing else.
    void start() {
        state.setRunning(true);
        watchers.cntdWatcher.start();
    }

    // "C" connected, "-" connecting, "D" disconnected, one letter per instance: "DC-D".
    void setStatuses(const QString& letters) {
        for (int n = 1; n <= core::kInstanceCount; ++n) {
            const QChar c = letters.at(n - 1);
            state.setInstanceStatus(n, c == u'C'   ? core::InstanceStatus::Connected
                                       : c == u'-' ? core::InstanceStatus::Connecting
                                                   : core::InstanceStatus::Disconnected);
        }
    }

    void count(int line, std::uint64_t up, std::uint64_t down) {
        state.lineCounters(line).upBytes += up;
        state.lineCounters(line).downBytes += down;
        state.totalBytes() += up + down;
    }

    qulonglong lineBytes(int line) {
        return state.lineCounters(line).upBytes.load() + state.lineCounters(line).downBytes.load();
    }

    int targetPort(int line) const { return lines.target(line).port; }
};

inline constexpr qulonglong kMB = 1048576;

// A path of the design, written with backslashes, as this platform spells it.
inline QString nativePath(QString windowsText) {
    return windowsText.replace(u'\\', QDir::separator());
}
