#include "EngineHost.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "SoakClock.h"
#include "SoakEvents.h"
#include "core/Outcome.h"
#include "core/Sequencer.h"
#include "engine/EngineParts.h"
#include "platform/MemoryUse.h"
#include "platform/ProcessTable.h"
#include "platform/Shell.h"
#include "settings/MemoryCredentialStore.h"

namespace soak {

namespace {

// The working mode "Listen Only 1997 & 1998": both lines, no companion programs.
constexpr int kBothLinesMode = 3;
// The simulated clients answer the tunnel check themselves, so the run never leaves the
// machine.
constexpr auto kSimCheckUrl = "http://orvane-instance.test/generate_204";

// Writes the kind, the clock's nanoseconds and, if there is any, the text, separated by single
// spaces. An empty text leaves no trailing space.
void writeEvent(const char* kind, const QString& rest = {}) {
    QString text = rest;
    // A line break inside a message would split one event into two for a reader that takes a line
    // at a time.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::printf("%s %lld%s%s\n", kind, static_cast<long long>(toNanoseconds(Clock::now())),
                text.isEmpty() ? "" : " ", qPrintable(text));
    // Standard output is block-buffered when it is a pipe, so without the flush an event could sit
    // here long after it happened.
    std::fflush(stdout);
}

// What the engine shows the user (its notices and its error report) goes to the driver:
// an error report during the run is one of its faults.
class EventSinks final : public core::OutcomeSink {
  public:
    void showNotice(const core::Notice& notice) override {
        writeEvent(notice.kind == core::Notice::Kind::Error ? events::kError : events::kMessage,
                   notice.text);
    }
    void reportFailure(const QString& message) override { writeEvent(events::kError, message); }
};

// The system's process table, with a word to the host before each end by name: every
// restart of an instance begins with it.
class ObservedProcessTable final : public platform::ProcessTable {
  public:
    ObservedProcessTable(std::unique_ptr<platform::ProcessTable> table,
                         std::function<void(const std::string&)> beforeKill)
        : m_table(std::move(table)), m_beforeKill(std::move(beforeKill)) {}

    int killByImageName(const std::string& imageName) override {
        // The callback goes first so that the cause is worked out from the state before the kill
        // changes it.
        m_beforeKill(imageName);
        return m_table->killByImageName(imageName);
    }

  private:
    std::unique_ptr<platform::ProcessTable> m_table;
    std::function<void(const std::string&)> m_beforeKill;
};

// How long each line waits while a connected instance serves no line and so could be picked.
class FreeInstanceWaits {
  public:
    // Keeps a reference, so the state must outlive this object.
    explicit FreeInstanceWaits(const core::RuntimeState& state) : m_state(state) {}

    // To be called after every change of a line or an instance: starts or ends the waits.
    void update() {
        const bool free = hasFreeConnected();
        for (int line = 1; line <= core::kLineCount; ++line) {
            auto& since = m_since[std::size_t(line - 1)];
            const bool waiting = m_state.lineState(line).phase == core::LineState::Phase::Waiting;
            if (waiting && free) {
                // Updates also come from unrelated changes, so a wait already under way keeps its
                // first moment.
                if (!since) {
                    since = Clock::now();
                }
            } else if (since) {
                writeEvent(events::kWait, QStringLiteral("%1 %2").arg(line).arg(msSince(*since)));
                since.reset();
            }
        }
    }

    // The wait under way on `line`, in ms; 0 when it does not wait so.
    qint64 ongoing(int line) const {
        const auto& since = m_since[std::size_t(line - 1)];
        return since ? msSince(*since) : 0;
    }

  private:
    static qint64 msSince(Moment since) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
    }

    bool hasFreeConnected() const {
        for (int n = 1; n <= core::kInstanceCount; ++n) {
            bool serving = false;
            for (int line = 1; line <= core::kLineCount; ++line) {
                serving = serving || m_state.lineState(line).instance == n;
            }
            if (!serving && m_state.instanceStatus(n) == core::InstanceStatus::Connected) {
                return true;
            }
        }
        return false;
    }

    const core::RuntimeState& m_state;
    std::array<std::optional<Moment>, core::kLineCount> m_since;
};

class EngineHost {
  public:
    explicit EngineHost(const HostSettings& settings)
        : m_layout(settings.baseDir),
          m_processes(platform::makeProcessTable(),
                      [this](const std::string& image) { beforeKill(image); }),
          m_shell(platform::makeShell()),
          m_engine(m_layout, {m_sinks, m_stepTimer, m_processes, *m_shell, m_credentials,
                              m_settingsDir.filePath(QStringLiteral("config.kfg"))}),
          m_waits(m_engine.state()) {
        core::UserSettings& user = m_engine.settings();
        user.tun = kBothLinesMode;
        user.autoReset = !settings.limitMiB.isEmpty();
        user.limit = settings.limitMiB;
        user.kickstart = !settings.kickstartSec.isEmpty();
        user.timeout = settings.kickstartSec;
        user.checkUrls = QString::fromLatin1(kSimCheckUrl);
        m_kickstartLimit = settings.kickstartSec.toInt();
        watchState();
    }

    void start() {
        // Set before the click, because kills may follow from within it. The first kCount-style
        // budget of one per instance is then labelled "start".
        m_startLaunches = core::kInstanceCount;
        m_engine.startBtnClick();
    }

    // One request of the driver.
    void answer(const QByteArray& request) {
        if (request == events::kAskTotal) {
            writeEvent(events::kTotal, QStringLiteral("%1 %2 %3")
                                           .arg(m_engine.parts().traffic.totalCounter().load())
                                           .arg(m_waits.ongoing(1))
                                           .arg(m_waits.ongoing(2)));
        } else if (request == events::kAskStop) {
            m_stopping = true;
            if (m_engine.state().isRunning()) {
                m_engine.startBtnClick();
            }
            reportStoppedWhenDone();
        } else if (request == events::kAskQuit) {
            QCoreApplication::quit();
        }
    }

  private:
    void watchState() {
        core::RuntimeState& state = m_engine.state();
        // m_context ties the handlers to this host. It is declared after m_engine and m_waits, so
        // it is destroyed first and no handler runs during their teardown.
        QObject::connect(&state, &core::RuntimeState::lineStateChanged, &m_context,
                         [this](int line, const core::LineState& lineState) {
                             writeEvent(events::kLine,
                                        QStringLiteral("%1 %2").arg(line).arg(lineState.instance));
                             // Called after the line event is written, so the driver reads the
                             // change before the end of the wait it caused.
                             m_waits.update();
                         });
        QObject::connect(&state, &core::RuntimeState::instanceStatusChanged, &m_context,
                         [this](int instance, core::InstanceStatus status) {
                             writeEvent(events::kStatus,
                                        QStringLiteral("%1 %2").arg(instance).arg(int(status)));
                             m_waits.update();
                         });
        QObject::connect(&state, &core::RuntimeState::logAppended, &m_context,
                         [](const QString& line) {
                             if (line.contains(QStringLiteral("ended")) ||
                                 line.contains(QStringLiteral("not responding")) ||
                                 line.contains(QStringLiteral("missing"))) {
                                 writeEvent(events::kLog, line);
                             }
                         });
    }

    // A name that belongs to no instance produces no event.
    void beforeKill(const std::string& image) {
        for (int n = 1; n <= core::kInstanceCount; ++n) {
            if (core::InstallationLayout::executableName(n).toStdString() == image) {
                writeEvent(events::kRestart, QStringLiteral("%1 %2").arg(n).arg(restartCause(n)));
            }
        }
    }

    // Why instance n is being started: the launches of Start come first; the kickstart
    // watcher restarts an instance whose ticks have passed its limit; the limit watcher
    // restarts the instance behind a line.
    QString restartCause(int n) {
        // Each call uses up one start launch, so this must be called once per reported kill. The
        // order of the tests matters too: with a limit of 90, an instance at 91 ticks gives
        // "kickstart" even when a line serves it, while at exactly 90 it gives "limit".
        if (m_startLaunches > 0) {
            --m_startLaunches;
            return QStringLiteral("start");
        }
        if (m_stopping) {
            return QStringLiteral("stop");
        }
        const core::RuntimeState& state = m_engine.state();
        if (m_kickstartLimit > 0 && state.kickTicks(n) > m_kickstartLimit) {
            return QStringLiteral("kickstart");
        }
        for (int line = 1; line <= core::kLineCount; ++line) {
            if (state.lineState(line).instance == n) {
                return QStringLiteral("limit");
            }
        }
        return QStringLiteral("other");
    }

    void reportStoppedWhenDone() {
        // Looks again every 50 ms until the engine is neither running nor busy, which keeps the
        // event loop free to finish the stop.
        if (m_engine.state().isRunning() || m_engine.isBusy()) {
            QTimer::singleShot(50, &m_context, [this] { reportStoppedWhenDone(); });
            return;
        }
        writeEvent(events::kStopped);
    }

    // Declaration order matters: m_engine is built from the members above it and m_waits refers to
    // the engine's state, so each must be destroyed before what it uses.
    core::InstallationLayout m_layout;
    QTemporaryDir m_settingsDir;
    EventSinks m_sinks;
    core::QtStepTimer m_stepTimer;
    ObservedProcessTable m_processes;
    std::unique_ptr<platform::Shell> m_shell;
    settings::MemoryCredentialStore m_credentials;
    engine::Engine m_engine;
    FreeInstanceWaits m_waits;
    QObject m_context;
    int m_kickstartLimit = 0;
    int m_startLaunches = 0;
    bool m_stopping = false;
};

// The driver's requests, a line each, from standard input.
class RequestReader {
  public:
    explicit RequestReader(std::function<void(const QByteArray&)> handle)
        : m_notifier(STDIN_FILENO, QSocketNotifier::Read), m_handle(std::move(handle)) {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { read(); });
    }

  private:
    // Runs when input is ready, so the single read does not block. One read may bring part of a
    // request or several of them.
    void read() {
        char block[4096];
        const ssize_t got = ::read(STDIN_FILENO, block, sizeof block);
        // Zero is the end of input and a negative value an error. A closed input stays readable,
        // so the notifier is switched off to keep it from firing until the loop ends.
        if (got <= 0) {
            // The driver is gone: so is the run.
            m_notifier.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        m_buffer.append(block, got);
        // Handles complete lines and keeps the rest: after "ab\ncd" the request "ab" is handled
        // and "cd" waits for its line end.
        for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
            const QByteArray request = m_buffer.left(end).trimmed();
            m_buffer.remove(0, end + 1);
            m_handle(request);
        }
    }

    QSocketNotifier m_notifier;
    std::function<void(const QByteArray&)> m_handle;
    QByteArray m_buffer;
};

}  // namespace

int runEngineHost(const HostSettings& settings) {
    EngineHost host(settings);
    RequestReader requests([&host](const QByteArray& request) { host.answer(request); });
    QTimer::singleShot(0, [&host] { host.start(); });
    // As the program does: what start-up used goes back once it has settled, and what the
    // allocator holds free once a minute.
    constexpr int kSettleMs = 5000;
    constexpr int kReleaseEveryMs = 60000;
    QTimer freeMemoryRelease;
    QObject::connect(&freeMemoryRelease, &QTimer::timeout, [] { platform::releaseFreeMemory(); });
    freeMemoryRelease.start(kReleaseEveryMs);
    QTimer::singleShot(kSettleMs, [] { platform::releaseFreeMemory(); });
    return QCoreApplication::exec();
}

}  // namespace soak
