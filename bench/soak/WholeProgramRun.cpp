/*
 * Drives one soak from a single thread. run() lays out a temporary directory, starts the program
 * in it, waits until both lines answer, then loops until the time is up or the program has ended.
 * The waits go through QTest and keep the event loop turning, so the timers for sampling,
 * disturbances and progress run during them and share the counters without locks. Quiet readings
 * pause the traffic and the disturbances, take figures and start both again. stopProgram()
 * destroys the traffic, so its tally is read before that. Faults are counted as they are seen and
 * decide the exit status.
 */
#include "WholeProgramRun.h"

#include <signal.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "ClientStarts.h"
#include "FailingStretches.h"
#include "FallbackRequest.h"
#include "PatternOrigin.h"
#include "ProcessFigures.h"
#include "SimInstallation.h"
#include "VirtualDisplay.h"
#include "core/InstallationLayout.h"
#include "support/ChildProcesses.h"

namespace soak {

namespace {

using std::chrono::milliseconds;

// The resident set at the end may exceed its figure once the log is full by this much.
constexpr long long kMemorySlackBytes = 2000000;
constexpr int kSampleEveryMs = 100;
// How long a quiet reading waits for the requests under way to finish.
constexpr int kSettleTimeoutMs = 120000;
// Used twice: for the program's process to appear, and then for the first answers on both lines.
constexpr int kStartTimeoutMs = 60000;
// After the traffic has paused: the relay's buffers and the program's timers settle.
constexpr int kQuietMs = 3000;
// Limits only the list repeated in the final report; further faults are still counted and printed
// when they happen.
constexpr int kFaultsShown = 40;
// The simulated clients answer the tunnel check themselves.
constexpr auto kSimCheckUrl = "http://orvane-instance.test/generate_204";

// Flushed line by line, so that the progress shows at once when stdout is a pipe or a file.
void say(const QString& text) {
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// Decimal megabytes, unlike the limit in MiB: 2000000 bytes give 2.00.
double megabytes(long long bytes) {
    return double(bytes) / 1e6;
}

// The process running `executable` (a canonical path); 0: none.
qint64 processOf(const QString& executable) {
    // Entries of /proc that are no numbers, such as "self", are passed over. The exe link holds a
    // resolved path, so the comparison works only with a canonical one.
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (numeric &&
            QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == executable) {
            return pid;
        }
    }
    return 0;
}

// Makes the missing parent directories first; a short write counts as a failure.
bool writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(text) == text.size();
}

// One reading of the program at a quiet moment.
struct Reading {
    QString moment;
    double at = 0;  // s since the traffic began
    int starts = 0;
    ProcessFigures figures;
};

class WholeProgramRun {
  public:
    explicit WholeProgramRun(const SoakSettings& settings)
        : m_settings(settings),
          m_layout(m_work.filePath(QStringLiteral("base"))),
          m_starts(m_layout) {}

    int run();

  private:
    bool prepare();
    bool startProgram();
    void sample();
    void judgeTraffic();
    Reading quietReading(const QString& moment);
    void disturb();
    void scheduleDisturbance();
    void progress();
    bool stopProgram();
    void report(const std::vector<Reading>& readings, const Reading* logFull);
    void fault(const QString& what);
    double elapsed() const { return secondsBetween(m_began, Clock::now()); }
    QString at() const { return QStringLiteral("[%1 s]").arg(elapsed(), 0, 'f', 1); }

    const SoakSettings m_settings;
    // Declared before m_layout and m_starts, because members are initialised in this order and the
    // layout takes its path from here, and m_starts takes the layout.
    QTemporaryDir m_work;
    core::InstallationLayout m_layout;
    QString m_programCopy;
    PatternOrigin m_origin;
    VirtualDisplay m_display;
    QProcess m_host;
    // The program's own process, which need not be the one m_host started: that may be
    // dbus-run-session or a prefix program.
    qint64 m_pid = 0;
    ClientStarts m_starts;
    std::unique_ptr<LineTraffic> m_traffic;
    FailingStretches m_stretches;
    QTimer m_sampleTimer;
    QTimer m_disturbTimer;
    QTimer m_progressTimer;
    Moment m_began = Clock::now();
    // Set before SIGTERM is sent, so that the end the driver asks for is not taken for a fault.
    bool m_ending = false;
    bool m_judging = false;  // from the first answers on both lines on

    long long m_peak = 0;         // the highest sample of the whole run
    long long m_peakLogFull = 0;  // the highest since the log was full
    // 0 stands for no sample yet.
    long long m_lowLogFull = 0;   // the lowest since the log was full
    bool m_logFull = false;
    int m_kills = 0;
    int m_fallbacks = 0;
    // By line number less one: whether the failing stretch now under way has been reported.
    std::array<bool, 2> m_stuckReported{};
    int m_faultCount = 0;
    QStringList m_faults;
};

// The base directory with the clients, a copy of the program with its settings beside it
// (so that the build's own config.kfg is neither read nor written) and a home of its own in
// which the Read Me counts as seen.
bool WholeProgramRun::prepare() {
    if (!m_work.isValid() || !installSimClients(m_layout.baseDir(), m_settings.simClient)) {
        return false;
    }
    const QString programDir = m_work.filePath(QStringLiteral("program"));
    m_programCopy = QDir(programDir).filePath(QFileInfo(m_settings.program).fileName());
    if (!QDir().mkpath(programDir) || !QFile::copy(m_settings.program, m_programCopy)) {
        return false;
    }
    // The temporary directory may lie behind a symbolic link. Without the resolved path
    // processOf() would find no match and the start would time out.
    m_programCopy = QFileInfo(m_programCopy).canonicalFilePath();
    QByteArray config = "[Orvane]\n";
    config += "tun=3\npressstart=1\ncheckurl=" + QByteArray(kSimCheckUrl) + "\n";
    // An empty text switches the setting off: "200" gives auto=1 and limit=200, an empty one
    // auto=0 and an empty limit. The kickstart below works the same way with tos and timeout.
    config += "auto=" + QByteArray(m_settings.limitMiB.isEmpty() ? "0" : "1") + "\n";
    config += "limit=" + m_settings.limitMiB.toUtf8() + "\n";
    config += "tos=" + QByteArray(m_settings.kickstartSec.isEmpty() ? "0" : "1") + "\n";
    config += "timeout=" + m_settings.kickstartSec.toUtf8() + "\n";
    const QString home = m_work.filePath(QStringLiteral("home"));
    // Stops at the first step that fails, and prepare() then returns false. The run directory made
    // last becomes XDG_RUNTIME_DIR in startProgram().
    return QFile::setPermissions(m_programCopy, QFile::permissions(m_settings.program)) &&
           writeFile(QDir(programDir).filePath(QStringLiteral("config.kfg")), config) &&
           writeFile(QDir(home).filePath(QStringLiteral(".config/OrvaneXE@1/Run")), "1") &&
           QDir().mkpath(QDir(home).filePath(QStringLiteral("run")));
}

bool WholeProgramRun::startProgram() {
    const QString home = m_work.filePath(QStringLiteral("home"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QDir(home).filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       QDir(home).filePath(QStringLiteral("run")));
    // Otherwise the program could reach the session bus of the desktop the soak was started from.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    if (m_settings.offscreen) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        if (!m_display.start()) {
            say(QStringLiteral("soak: no virtual display (Xvfb) could be started"));
            return false;
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_display.name());
    }
    // XDG_RUNTIME_DIR has to be accessible to its owner alone; Qt complains about wider
    // permissions.
    QFile::setPermissions(QDir(home).filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_host.setProcessEnvironment(environment);
    // The program's errors appear on the driver's stderr, while its stdout is dropped to keep the
    // report on stdout unmixed.
    m_host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_host.setStandardOutputFile(QProcess::nullDevice());
    // A session bus of its own, as a desktop gives it (the tray and accessibility use it).
    QStringList call;
    if (!QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty()) {
        call << QStringLiteral("dbus-run-session") << QStringLiteral("--");
    }
    call << m_settings.hostPrefix << m_programCopy << QStringLiteral("--base-dir")
         << m_layout.baseDir();
    // start() takes the list by reference, so its arguments are what takeFirst() leaves: with a
    // bus, dbus-run-session is the program and "--", the prefix, the copy and its options follow.
    m_host.start(call.takeFirst(), call);
    if (!m_host.waitForStarted(10000)) {
        return false;
    }
    // waitForStarted() may have seen only a wrapper start, so the program is looked for by its
    // executable until it shows up.
    const bool found = QTest::qWaitFor(
        [&] {
            m_pid = processOf(m_programCopy);
            return m_pid != 0;
        },
        kStartTimeoutMs);
    // From here on an end before stopProgram() is a fault, even with exit code 0.
    QObject::connect(&m_host, &QProcess::finished, [this](int code, QProcess::ExitStatus status) {
        if (!m_ending) {
            fault(QStringLiteral("the program ended (%1 %2)")
                      .arg(status == QProcess::CrashExit ? QStringLiteral("crash, signal")
                                                         : QStringLiteral("exit code"))
                      .arg(code));
        }
    });
    return found;
}

// With 45 faults the final report counts 45 and lists the first 40.
void WholeProgramRun::fault(const QString& what) {
    ++m_faultCount;
    const QString line = at() + QLatin1Char(' ') + what;
    if (m_faults.size() < kFaultsShown) {
        m_faults << line;
    }
    say(QStringLiteral("FAULT ") + line);
}

// Ten times a second: the resident set, the client starts and the lines' failing stretches.
void WholeProgramRun::sample() {
    const long long resident = ProcessFigures::of(pid_t(m_pid)).residentBytes;
    // A reading of 0 is left out: as the lowest value it would look like no sample yet.
    if (resident > 0) {
        m_peak = std::max(m_peak, resident);
        if (m_logFull) {
            m_peakLogFull = std::max(m_peakLogFull, resident);
            // The first sample after the log is full is taken as it is; min() with the initial 0
            // would stay at 0 for good.
            m_lowLogFull = m_lowLogFull == 0 ? resident : std::min(m_lowLogFull, resident);
        }
    }
    m_starts.poll();
    // Nothing is judged before both lines have answered, nor during a pause, when the missing
    // answers are the driver's own doing.
    if (m_judging && !m_traffic->paused()) {
        judgeTraffic();
    }
}

// Wrong bytes, and the lines' failing stretches.
void WholeProgramRun::judgeTraffic() {
    const std::vector<FailedRequest> failures = m_traffic->takeFailures();
    for (const FailedRequest& failed : failures) {
        if (failed.kind == FailedRequest::Kind::Corrupted) {
            fault(QStringLiteral("line %1: wrong bytes: %2")
                      .arg(failed.line)
                      .arg(QString::fromStdString(failed.what)));
        }
    }
    // The stretches take in all failures, wrong bytes included, together with the latest answer on
    // each line, before they are asked for their length below.
    m_stretches.update(failures, {m_traffic->lastAnswered(1), m_traffic->lastAnswered(2)});
    for (int line = 1; line <= 2; ++line) {
        const double failing = m_stretches.ongoing(line, Clock::now());
        // Makes one stretch one fault. With stuckMs at 5000, a stretch is reported when it passes
        // 5.0 s and the flag stays set while it lasts; once the length is back at 5.0 s or less,
        // the flag clears and a later stretch is reported anew.
        bool& reported = m_stuckReported[std::size_t(line - 1)];
        if (failing * 1000 > m_settings.stuckMs && !reported) {
            fault(QStringLiteral("line %1 has failed every request for %2 s")
                      .arg(line)
                      .arg(failing, 0, 'f', 1));
        }
        reported = failing * 1000 > m_settings.stuckMs;
    }
}

// The program's figures with no request under way and nothing relayed for a while.
Reading WholeProgramRun::quietReading(const QString& moment) {
    // No client may be killed or made to fall back while the figures are taken.
    m_disturbTimer.stop();
    if (m_traffic) {
        m_traffic->pause();
        // A timeout is recorded as a fault, but the reading is taken all the same.
        if (!QTest::qWaitFor([&] { return m_traffic->idle(); }, kSettleTimeoutMs)) {
            fault(moment + QStringLiteral(": requests still under way"));
        }
        // What failed before the pause is taken in; the pause itself makes no stretch longer.
        judgeTraffic();
        m_stretches.interrupt(Clock::now());
    }
    // The sample timer goes on during these waits, so the memory peaks and client starts include
    // the quiet time.
    QTest::qWait(kQuietMs);
    std::vector<long long> resident;
    ProcessFigures figures;
    for (int i = 0; i < 3; ++i) {
        figures = ProcessFigures::of(pid_t(m_pid));
        resident.push_back(figures.residentBytes);
        QTest::qWait(1000);
    }
    // The middle of three readings a second apart, so that one outlier does not count: 151, 149
    // and 163 MB give 151. The other figures are those of the last reading.
    std::sort(resident.begin(), resident.end());
    figures.residentBytes = resident[1];
    Reading reading{moment, elapsed(), m_starts.total(), figures};
    say(QStringLiteral("%1 %2: %3 client starts; program %4")
            .arg(at(), moment)
            .arg(reading.starts)
            .arg(figures.describe()));
    if (m_traffic) {
        m_traffic->resume();
    }
    // Draws a new delay rather than resuming the old one. This happens after the last reading too,
    // where stopProgram() stops the timer again.
    scheduleDisturbance();
    return reading;
}

void WholeProgramRun::scheduleDisturbance() {
    // With disturbances off there is no delay and the timer stays idle.
    if (const auto delayMs = nextDisturbanceMs(m_settings)) {
        m_disturbTimer.start(*delayMs);
    }
}

// A kill -9 or a fallback of one client (a client without a tunnel ignores the fallback).
void WholeProgramRun::disturb() {
    auto* random = QRandomGenerator::global();
    // bounded() leaves out its upper end, so adding 1 gives the instances 1 to kInstanceCount.
    const int instance = 1 + int(random->bounded(core::kInstanceCount));
    // A client with no known process is left alone; that turn passes without a disturbance and is
    // not made up for.
    if (const qint64 pid = m_starts.pidOf(instance); pid != 0) {
        const bool fallback = random->bounded(2) == 0;
        // Only disturbances that could be carried out are counted.
        if (fallback ? sim::requestFallback(pid) : testsupport::endAbruptly(pid)) {
            ++(fallback ? m_fallbacks : m_kills);
        }
    }
    scheduleDisturbance();
}

void WholeProgramRun::progress() {
    // The tally keeps wrong bytes apart from the other failures, so the two are added: 3 failed
    // and 1 corrupted show as "failed 4 (wrong bytes 1)".
    const TrafficTally tally = m_traffic ? m_traffic->tally() : TrafficTally{};
    say(QStringLiteral("%1 requests %2, failed %3 (wrong bytes %4); longest failing stretch "
                       "%5 s; client starts %6; kills %7, fallbacks %8; program %9; peak "
                       "resident %10 MB")
            .arg(at())
            .arg(tally.requests)
            .arg(tally.failed + tally.corrupted)
            .arg(tally.corrupted)
            .arg(m_stretches.longest(), 0, 'f', 1)
            .arg(m_starts.total())
            .arg(m_kills)
            .arg(m_fallbacks)
            .arg(ProcessFigures::of(pid_t(m_pid)).describe())
            .arg(megabytes(m_peak), 0, 'f', 2));
}

// Ends the program as the system does (SIGTERM: settings saved, clients stopped); every
// client must be gone with it.
bool WholeProgramRun::stopProgram() {
    m_ending = true;
    m_sampleTimer.stop();
    m_disturbTimer.stop();
    // The traffic goes before the program does, so that requests cut off by the shutdown are not
    // counted as failures.
    m_traffic.reset();
    ::kill(pid_t(m_pid), SIGTERM);
    // The signal went to the program itself, while the wait is for m_host; dbus-run-session, if
    // used, ends after its child.
    const bool ended = m_host.waitForFinished(30000);
    if (!ended) {
        fault(QStringLiteral("the program did not end within 30 s of SIGTERM"));
        m_host.kill();
        m_host.waitForFinished(5000);
    }
    // Sampling has stopped, so without this last poll pidOf() would still give processes from
    // before the end and report clients that are gone.
    m_starts.poll();
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        if (m_starts.pidOf(n) != 0) {
            fault(QStringLiteral("client %1 still runs after the program ended").arg(n));
            // A client left over is reported first and then killed, so that it does not outlive
            // the run.
            testsupport::endAbruptly(m_starts.pidOf(n));
        }
    }
    return ended;
}

int WholeProgramRun::run() {
    const int warmup = warmupSeconds(m_settings);
    say(QStringLiteral("soak of the whole program (%1): %2 s, the log full after %3 s and %4 "
                       "client starts; limit %5 MiB, kickstart %6 s, a disturbance every %7 s "
                       "on average; per line %8 short-request workers and %9 long downloads")
            .arg(m_settings.offscreen ? QStringLiteral("offscreen") : QStringLiteral("Xvfb"))
            .arg(m_settings.durationSec)
            .arg(warmup)
            .arg(m_settings.logFullStarts)
            .arg(m_settings.limitMiB.isEmpty() ? QStringLiteral("off") : m_settings.limitMiB)
            .arg(m_settings.kickstartSec.isEmpty() ? QStringLiteral("off")
                                                   : m_settings.kickstartSec)
            .arg(m_settings.disturbEverySec)
            .arg(m_settings.traffic.shortWorkers)
            .arg(m_settings.traffic.longWorkers));
    if (!prepare()) {
        say(QStringLiteral("soak: the program and its clients could not be laid out"));
        return 3;
    }
    if (!startProgram()) {
        say(QStringLiteral("soak: the program did not start: %1").arg(m_programCopy));
        return 3;
    }
    // Times in the output count from here, and the lines are up only with answers later than this.
    m_began = Clock::now();
    QObject::connect(&m_sampleTimer, &QTimer::timeout, [this] { sample(); });
    // Sampling begins before the lines are up, so that the first client starts and the memory of
    // the launch are included; m_judging still keeps it off the traffic.
    m_sampleTimer.start(kSampleEveryMs);
    // Up when the four clients run and both lines answer a request.
    TrafficPlan plan = m_settings.traffic;
    // The port is known only from the running origin, so it is filled into a copy of the settings'
    // plan.
    plan.originPort = m_origin.port();
    m_traffic = std::make_unique<LineTraffic>(plan);
    const bool up = QTest::qWaitFor(
        [&] {
            return m_traffic->lastAnswered(1) > m_began && m_traffic->lastAnswered(2) > m_began;
        },
        kStartTimeoutMs);
    if (!up) {
        say(QStringLiteral("soak: the lines did not answer within %1 s")
                .arg(kStartTimeoutMs / 1000));
        // The program runs by now and has to be stopped; the status is 3, since lines that never
        // came up leave nothing to judge.
        stopProgram();
        return 3;
    }
    m_judging = true;
    std::vector<Reading> readings{quietReading(QStringLiteral("start"))};
    QObject::connect(&m_disturbTimer, &QTimer::timeout, [this] { disturb(); });
    // Single shot, because each disturbance is followed by a newly drawn delay.
    m_disturbTimer.setSingleShot(true);
    QObject::connect(&m_progressTimer, &QTimer::timeout, [this] { progress(); });
    m_progressTimer.start(m_settings.reportEverySec * 1000);
    scheduleDisturbance();

    // Taken after the "start" reading, which therefore uses up none of the duration or the
    // warm-up. Later quiet readings do count towards the duration.
    const Moment trafficBegan = Clock::now();
    const Moment end = trafficBegan + std::chrono::seconds(m_settings.durationSec);
    // Also ends the loop early when the program is gone, as no figures could be had any more.
    const auto running = [&] { return Clock::now() < end && m_host.state() == QProcess::Running; };
    // An index and not a pointer, since a later push_back() may move the readings.
    std::optional<std::size_t> logFull;
    Moment nextReading = end;
    while (running()) {
        QTest::qWait(200);
        const Moment now = Clock::now();
        // Both conditions must hold. With a duration of 3600 s and the default warm-up of 600 s, a
        // 700th start at 900 s puts this reading at about 900 s.
        if (!logFull && now >= trafficBegan + std::chrono::seconds(warmup) &&
            m_starts.total() >= m_settings.logFullStarts) {
            readings.push_back(quietReading(QStringLiteral("log full")));
            logFull = readings.size() - 1;
            // Set after the reading, so that the lowest and highest samples with the log full
            // leave out the pause in which it was taken.
            m_logFull = true;
            nextReading = Clock::now() + std::chrono::seconds(m_settings.reportEverySec);
        } else if (logFull && now >= nextReading && now + std::chrono::seconds(10) < end) {
            // A quiet reading takes at least 3 s and three times 1 s, so none is begun in the last
            // 10 s, where it would run into the "end" reading.
            const auto since =
                std::chrono::duration_cast<std::chrono::seconds>(now - trafficBegan).count();
            // Whole minutes are named only when the interval is made of them: at 1500 s an
            // interval of 600 gives "after 25 min", one of 90 "after 1500 s".
            readings.push_back(quietReading(m_settings.reportEverySec % 60 == 0
                                                ? QStringLiteral("after %1 min").arg(since / 60)
                                                : QStringLiteral("after %1 s").arg(since)));
            // Counted from the time due and not from now, so that the length of a reading does not
            // shift the ones after it.
            nextReading += std::chrono::seconds(m_settings.reportEverySec);
        }
    }
    m_progressTimer.stop();
    // A program that has ended gets no "end" reading, and the memory check below is then left out.
    if (m_host.state() == QProcess::Running) {
        readings.push_back(quietReading(QStringLiteral("end")));
    }
    progress();
    // Read here because stopProgram() destroys the traffic.
    const TrafficTally tally = m_traffic->tally();
    stopProgram();
    // Without that reading there is no figure to compare the end with, so a run too short for it
    // must not pass.
    if (!logFull) {
        fault(QStringLiteral("the log was never full: %1 client starts, %2 wanted")
                  .arg(m_starts.total())
                  .arg(m_settings.logFullStarts));
    }
    // The readings are complete by now, so a pointer into them stays valid.
    const Reading* full = logFull ? &readings[*logFull] : nullptr;
    // Compares two quiet readings and not the peaks: from 150.00 MB, an end at 151.90 MB passes
    // and one at 152.10 MB is a fault.
    if (full && readings.back().moment == QLatin1String("end") &&
        readings.back().figures.residentBytes > full->figures.residentBytes + kMemorySlackBytes) {
        fault(QStringLiteral("resident memory grew from %1 MB with the log full to %2 MB")
                  .arg(megabytes(full->figures.residentBytes), 0, 'f', 2)
                  .arg(megabytes(readings.back().figures.residentBytes), 0, 'f', 2));
    }
    say(QString());
    say(QStringLiteral("| whole program | %1 s |").arg(m_settings.durationSec));
    say(QStringLiteral("|---|---|"));
    say(QStringLiteral("| requests made / answered / failed | %1 / %2 / %3 (wrong bytes %4) |")
            .arg(tally.requests)
            .arg(tally.answered)
            .arg(tally.failed + tally.corrupted)
            .arg(tally.corrupted));
    say(QStringLiteral("| failing stretches | %1, the longest %2 s (line %3) |")
            .arg(m_stretches.count())
            .arg(m_stretches.longest(), 0, 'f', 1)
            .arg(m_stretches.longestLine()));
    say(QStringLiteral("| client starts seen | %1 (kill -9 %2, fallback %3) |")
            .arg(m_starts.total())
            .arg(m_kills)
            .arg(m_fallbacks));
    for (const Reading& reading : readings) {
        say(QStringLiteral("| %1 (%2 s, %3 client starts) | %4 |")
                .arg(reading.moment)
                .arg(reading.at, 0, 'f', 0)
                .arg(reading.starts)
                .arg(reading.figures.describe()));
    }
    // The two figures with the log full stay at 0.00 when it never was.
    say(QStringLiteral("| resident, sampled every %1 ms | peak %2 MB; with the log full %3 to "
                       "%4 MB |")
            .arg(kSampleEveryMs)
            .arg(megabytes(m_peak), 0, 'f', 2)
            .arg(megabytes(m_lowLogFull), 0, 'f', 2)
            .arg(megabytes(m_peakLogFull), 0, 'f', 2));
    say(QStringLiteral("| faults | %1 |").arg(m_faultCount));
    for (const QString& line : m_faults) {
        say(QStringLiteral("    ") + line);
    }
    return m_faultCount == 0 ? 0 : 1;
}

}  // namespace

// Needs the application object main() has made, as timers and waits use its event loop. When the
// run object goes, the temporary directory and the virtual display go with it.
int runWholeProgram(const SoakSettings& settings) {
    WholeProgramRun run(settings);
    return run.run();
}

}  // namespace soak
