// window-stall: how long the window thread stalls while the engine runs its sequences.
//
//   window-stall [--rounds N]
//
// The whole engine, with its real step timer, process table and lines, runs on this program's
// main thread over four simulated clients on loopback ports of their own, both lines
// listening (mode "Listen Only 1997 & 1998", on ports the system picks). A probe timer due
// every 10 ms runs on the same thread; its lateness is how long the thread could not answer
// anything else (a repaint, the tray icon, a click). Each round measures the longest lateness
// during:
//   - Start, from the click until all four instances are connected and both lines serve;
//   - a release and the pick that follows: the instance behind line 1 falls back to
//     connecting, line 1 is released and picks a connected one (which may be the same
//     instance again, when it has reconnected meanwhile);
//   - a limit restart: 3 MiB through line 1 with the auto reset limit at 1 MiB, until the
//     limit watcher has restarted the instance and line 1 serves again;
//   - Stop, from the click until the engine reads stopped;
// each phase until half a second after its end. Traffic runs on threads of its own.
//
// Start ends every process named orvxN.exe, and the lines listen on loopback: the program
// runs itself in network and process namespaces of its own (unshare), so that it touches no
// other work on the machine. Built against an older engine (one that paused by sleeping) it
// measures that engine the same way: that is why it carries its own small origin server and
// port search instead of the tests' helpers, which the older tree does not have.
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "IsolatedRun.h"
#include "core/InstallationLayout.h"
#include "core/MessageSink.h"
#include "core/RelayLines.h"
#include "core/RuntimeState.h"
#include "core/UserSettings.h"
#include "platform/ProcessTable.h"
#include "platform/Shell.h"
#include "settings/MemoryCredentialStore.h"
#include "support/LoopbackOrigin.h"

#if __has_include("engine/EngineParts.h")
#include "core/Outcome.h"
#include "core/Sequencer.h"
#include "engine/EngineParts.h"
#define WINDOW_STALL_SEQUENCED 1
#define WINDOW_STALL_FRONT_DOOR 1
#elif __has_include("engine/Engine.h")
#include "core/Outcome.h"
#include "core/Sequencer.h"
#include "engine/Engine.h"
#define WINDOW_STALL_SEQUENCED 1
#else
#include "core/Engine.h"
#include "core/Pause.h"
#endif

namespace {

constexpr int kProbeMs = 10;
constexpr int kSettleMs = 500;
constexpr int kModeTwoLines = 3;  // "Listen Only 1997 & 1998"

// Every message the engine would show, printed instead; questions are answered No.
class PrintedMessages final : public core::MessageSink {
  public:
    void showPlain(const QString& text) override { print("message", text); }
    void showInformation(const QString& text) override { print("information", text); }
    void showError(const QString& text) override { print("error", text); }
    bool askYesNo(const QString& text) override {
        print("question", text);
        return false;
    }

  private:
    static void print(const char* kind, const QString& text) {
        std::fprintf(stderr, "%s: %s\n", kind, qPrintable(text));
    }
};

#ifdef WINDOW_STALL_FRONT_DOOR
// The engine's failures and notices, printed as the messages above.
class PrintedErrors final : public core::OutcomeSink {
  public:
    void reportFailure(const QString& message) override {
        std::fprintf(stderr, "error: %s\n", qPrintable(message));
    }
    void showNotice(const core::Notice& notice) override {
        std::fprintf(stderr, "%s: %s\n",
                     notice.kind == core::Notice::Kind::Error ? "error" : "message",
                     qPrintable(notice.text));
    }
};
#elif defined(WINDOW_STALL_SEQUENCED)
class PrintedErrors final : public core::ErrorSink {
  public:
    void reportFailure(const QString& message) override {
        std::fprintf(stderr, "error: %s\n", qPrintable(message));
    }
};
#endif

// The lateness of a timer due every kProbeMs, credited to the phase that is running.
class StallProbe {
  public:
    StallProbe() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kProbeMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_timer.start();
    }
    void enter(const QString& phase) {
        tick();
        m_phase = phase;
    }
    void leave() {
        tick();
        m_phase.clear();
    }
    // The longest lateness of the phase since the last call, in milliseconds.
    qint64 takeLongest(const QString& phase) { return std::exchange(m_longest[phase], 0); }

  private:
    void tick() {
        const qint64 now = m_clock.elapsed();
        if (!m_phase.isEmpty()) {
            m_longest[m_phase] = std::max(m_longest[m_phase], now - m_last - kProbeMs);
        }
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    QString m_phase;
    std::map<QString, qint64> m_longest;
};

// One request through a line on a thread of its own; the bytes that came back.
class Download {
  public:
    Download(quint16 linePort, QByteArray url) {
        m_thread = std::thread([this, linePort, url = std::move(url)] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, linePort);
            if (!socket.waitForConnected(5000)) {
                return;
            }
            socket.write("GET " + url + " HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
            while (socket.waitForReadyRead(10000)) {
                m_received += socket.readAll().size();
            }
        });
    }
    ~Download() { m_thread.join(); }
    qint64 received() const { return m_received; }

  private:
    std::atomic<qint64> m_received{0};
    std::thread m_thread;
};

// The process whose current directory is `folder` (the client of that instance), 0 if none.
qint64 processIn(const QString& folder) {
    const QString wanted = QFileInfo(folder).canonicalFilePath();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid && pid != QCoreApplication::applicationPid() &&
            QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).canonicalFilePath() == wanted) {
            return pid;
        }
    }
    return 0;
}

int freePortBase() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0) || probe.serverPort() > 60000) {
            continue;
        }
        const int base = probe.serverPort();
        probe.close();
        bool allFree = true;
        for (int n = 1; n <= core::kInstanceCount && allFree; ++n) {
            QTcpServer server;
            allFree = server.listen(QHostAddress::LocalHost, quint16(base + n));
        }
        if (allFree) {
            return base;
        }
    }
    return 0;
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Four simulated clients that connect at once and come back moments after a fallback.
bool installClients(const core::InstallationLayout& layout, int portBase) {
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        const QString folder = layout.instanceFolder(n);
        const QString exe = layout.executablePath(n);
        const QJsonObject config{{"LocalHttpProxyPort", portBase + n},
                                 {"EmitDiagnosticNotices", true}};
        const QJsonObject sim{{"instance", n},
                              {"linePacingMs", 5},
                              {"addressesBeforeTunnel", 1},
                              {"fallbackAddresses", 1},
                              {"reconnectAfterSeconds", 0.2}};
        if (!QDir().mkpath(folder) || !QFile::copy(QStringLiteral(SIM_CLIENT_PATH), exe) ||
            !QFile(exe).setPermissions(QFile::permissions(exe) | QFile::ExeOwner) ||
            !writeFile(QDir(folder).filePath(core::InstallationLayout::configFileName(n)),
                       QJsonDocument(config).toJson(QJsonDocument::Compact)) ||
            !writeFile(QDir(folder).filePath(QStringLiteral("sim.json")),
                       QJsonDocument(sim).toJson(QJsonDocument::Compact))) {
            return false;
        }
    }
    return true;
}

bool allServing(const core::RuntimeState& state) {
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        if (state.instanceStatus(n) != core::InstanceStatus::Connected) {
            return false;
        }
    }
    return !state.lineInstance(1).isEmpty() && !state.lineInstance(2).isEmpty();
}

int instanceOf(const QString& tag) {
    return tag.size() == 2 ? tag.at(1).digitValue() : 0;
}

// The engine and what it reaches, as the program builds them, over a fresh installation.
struct Rig {
    explicit Rig(int portBase) : layout(base.path(), core::InstallationPorts{{0, 0}, portBase}) {}

    QTemporaryDir base;
    QTemporaryDir userDir;
    core::InstallationLayout layout;
    PrintedMessages messages;
    std::unique_ptr<platform::ProcessTable> processes = platform::makeProcessTable();
    std::unique_ptr<platform::Shell> shell = platform::makeShell();
    settings::MemoryCredentialStore credentials;
#ifdef WINDOW_STALL_FRONT_DOOR
    PrintedErrors errors;
    core::QtStepTimer stepTimer;
    engine::Engine engine{layout,
                          {errors, stepTimer, *processes, *shell, credentials,
                           userDir.filePath(QStringLiteral("config.kfg"))}};
    core::RelayLines& lines() {
        return engine.parts().lines;
    }
#elif defined(WINDOW_STALL_SEQUENCED)
    PrintedErrors errors;
    core::QtStepTimer stepTimer;
    engine::Engine engine{layout,
                          {messages, errors, stepTimer, *processes, *shell, credentials,
                           userDir.filePath(QStringLiteral("config.kfg"))}};
    core::RelayLines& lines() {
        return engine.lines();
    }
#else
    core::ThreadSleepPause pause;
    core::Engine engine{layout,
                        {messages, pause, *processes, *shell, credentials,
                         userDir.filePath(QStringLiteral("config.kfg"))}};
    core::RelayLines& lines() {
        return engine.lines();
    }
#endif
};

// Runs `phase` from `act` until `done` holds, then half a second more. False when `done` did
// not come within `limitMs`.
bool measure(StallProbe& probe, const QString& phase, const std::function<void()>& act,
             const std::function<bool()>& done, int limitMs = 30000) {
    probe.enter(phase);
    act();
    const bool ended = QTest::qWaitFor(done, limitMs);
    QTest::qWait(kSettleMs);
    probe.leave();
    if (!ended) {
        std::fprintf(stderr, "%s: did not end within %d ms\n", qPrintable(phase), limitMs);
    }
    return ended;
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::runsIsolated("WINDOW_STALL_ISOLATED")) {
        bench::runIsolated(argv, "WINDOW_STALL_ISOLATED", "window-stall");
    }
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("rounds"), QStringLiteral("Rounds to measure."),
                      QStringLiteral("N"), QStringLiteral("5")});
    parser.process(app);
    const int rounds = std::max(1, parser.value(QStringLiteral("rounds")).toInt());

    const int portBase = freePortBase();
    Rig rig(portBase);
    if (portBase == 0 || !installClients(rig.layout, portBase)) {
        std::fprintf(stderr, "window-stall: the simulated clients could not be installed\n");
        return 1;
    }
    core::UserSettings& settings = rig.engine.settings();
    settings.tun = kModeTwoLines;
    settings.kickstart = false;
    settings.autoReset = false;
#ifdef WINDOW_STALL_SEQUENCED
    // The simulated client answers the tunnel check itself.
    settings.checkUrls = QStringLiteral("http://orvane-instance.test/generate_204");
#else
    // The older engine built the command lines when its window was created.
    rig.engine.setDefaultCommandLines();
#endif
    core::RuntimeState& state = rig.engine.state();
    const testsupport::LoopbackOrigin origin(testsupport::LoopbackOrigin::answerBulk(3 << 20));
    StallProbe probe;
    const QStringList phases{QStringLiteral("Start"), QStringLiteral("release and pick"),
                             QStringLiteral("limit restart"), QStringLiteral("Stop")};
    std::map<QString, std::vector<qint64>> longest;

    QTest::qWait(200);
    for (int round = 1; round <= rounds; ++round) {
        if (!measure(
                probe, phases[0], [&] { rig.engine.startBtnClick(); },
                [&] { return allServing(state); })) {
            return 1;
        }

        const int before = instanceOf(state.lineInstance(1));
        const qint64 pid = processIn(rig.layout.instanceFolder(before));
        if (pid == 0) {
            std::fprintf(stderr, "the client of P%d is not found\n", before);
            return 1;
        }
        if (!measure(
                probe, phases[1], [&] { ::kill(pid_t(pid), SIGUSR1); },
                [&, released = false]() mutable {
                    const int now = instanceOf(state.lineInstance(1));
                    released = released || now != before;
                    return released && now != 0;
                })) {
            return 1;
        }
        if (!QTest::qWaitFor([&] { return allServing(state); }, 30000)) {
            std::fprintf(stderr, "the instance that fell back did not come back\n");
            return 1;
        }

        const int limited = instanceOf(state.lineInstance(1));
        const qint64 limitedPid = processIn(rig.layout.instanceFolder(limited));
        settings.limit = QStringLiteral("1");
        settings.autoReset = true;
        std::unique_ptr<Download> download;
        if (!measure(
                probe, phases[2],
                [&] {
                    download = std::make_unique<Download>(rig.lines().localPort(1),
                                                          QByteArray::fromStdString(origin.url()));
                },
                [&] {
                    const qint64 pidNow = processIn(rig.layout.instanceFolder(limited));
                    return pidNow != 0 && pidNow != limitedPid && allServing(state);
                })) {
            return 1;
        }
        settings.autoReset = false;
        download.reset();

        if (!measure(
                probe, phases[3], [&] { rig.engine.startBtnClick(); },
                [&] { return !state.isRunning(); })) {
            return 1;
        }
        std::printf("round %d:", round);
        for (const QString& phase : phases) {
            longest[phase].push_back(probe.takeLongest(phase));
            std::printf(" %s %lld ms%s", qPrintable(phase),
                        static_cast<long long>(longest[phase].back()),
                        phase == phases.back() ? "\n" : ",");
        }
        std::fflush(stdout);
    }

    std::printf("\nlongest stall of the window thread (lateness of a %d ms timer), %d rounds\n",
                kProbeMs, rounds);
    std::printf("%-18s %8s %8s\n", "phase", "median", "max");
    for (const QString& phase : phases) {
        std::vector<qint64> values = longest[phase];
        std::sort(values.begin(), values.end());
        std::printf("%-18s %5lld ms %5lld ms\n", qPrintable(phase),
                    static_cast<long long>(values[values.size() / 2]),
                    static_cast<long long>(values.back()));
    }
    return 0;
}
