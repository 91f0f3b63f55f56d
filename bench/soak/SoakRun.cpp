#include "SoakRun.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "ExcuseWindows.h"
#include "FallbackRequest.h"
#include "PatternOrigin.h"
#include "ProcessFigures.h"
#include "SimInstallation.h"
#include "SoakEvents.h"
#include "core/InstallationLayout.h"
#include "core/InstanceStatus.h"
#include "support/ChildProcesses.h"

namespace soak {

// A set warm-up wins. Otherwise it is a sixth of the run, kept between 20 s and 15 min: 3600 s
// gives 600 s, while 60 s would give 10 s and is raised to 20 s.
int warmupSeconds(const SoakSettings& settings) {
    if (settings.warmupSec > 0) {
        return settings.warmupSec;
    }
    return std::clamp(settings.durationSec / 6, 20, 15 * 60);
}

namespace {

using std::chrono::milliseconds;

constexpr int kInstances = core::kInstanceCount;
// Events of the engine host may come this late; a failure is judged once they are in.
constexpr milliseconds kJudgeDelay{2000};
// How long the quiet moments (before and after the traffic) may take to come.
constexpr int kSettleTimeoutMs = 120000;
// Quiet means: all four connected, both lines serving, no change for this long.
constexpr milliseconds kQuietFor{3000};
// Memory after the warm-up must stay within this of the warm-up's figure.
constexpr long long kMemorySlackBytes = 2000000;
// Later faults are still counted and printed as they happen, but not kept for the list at the end
// of the report.
constexpr int kFaultsShown = 40;

// Details for the one who looks into a run, on standard error.
void trace(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Flushed line by line, so that a long run can be followed while its output goes to a file or a
// pipe.
void say(const QString& text) {
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// The first field is the average over one minute; -1 stands for a file that could not be opened.
double loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return file.readAll().split(' ').value(0).toDouble();
}

// Commas go in from the right, so that the positions still to come do not shift: 1234567 becomes
// 1234,567 and then 1,234,567. Three digits or fewer stay as they are.
QString grouped(unsigned long long value) {
    QString digits = QString::number(value);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(at, QLatin1Char(','));
    }
    return digits;
}

// Its methods, timers and process signals share one thread, so the members need no lock. The
// handlers run while a wait turns the event loop, and progress() itself waits for an answer:
// another handler may run in the middle of it. Keep that in mind before holding a reference or an
// iterator across a wait.
class SoakRun {
  public:
    explicit SoakRun(const SoakSettings& settings)
        : m_settings(settings), m_layout(m_base.path()) {}

    int run();

  private:
    // The engine host and what it says.
    bool startHost();
    void readHost();
    void onEvent(const QByteArray& line);
    bool ask(const char* request, const char* answer, int timeoutMs);
    std::optional<unsigned long long> askTotal();

    // The run's phases.
    bool allConnected() const;
    bool settle(const QString& moment);
    ProcessFigures stableFigures();
    void checkTotal(const QString& moment);
    void disturb();
    void scheduleDisturbance();
    void judgeFailures(bool all);
    void progress();
    void report(const ProcessFigures& start, const ProcessFigures& warm, const ProcessFigures& end);

    void fault(const QString& what);
    double elapsed() const { return secondsBetween(m_began, Clock::now()); }
    QString at() const { return QStringLiteral("[%1 s]").arg(elapsed(), 0, 'f', 1); }

    const SoakSettings m_settings;
    // The order of these members matters. The constructor takes the path for m_layout from m_base,
    // which must therefore be built first, and the host process and the traffic are destroyed
    // before the folder and the origin they work with.
    QTemporaryDir m_base;
    core::InstallationLayout m_layout;
    PatternOrigin m_origin;
    QProcess m_host;
    QByteArray m_hostOutput;
    // Null until the figures of the start are taken, which is why the methods that also run before
    // then test it.
    std::unique_ptr<LineTraffic> m_traffic;
    ExcuseWindows m_windows;
    QTimer m_disturbTimer;
    QTimer m_judgeTimer;
    QTimer m_progressTimer;
    Moment m_began = Clock::now();

    // The engine as its events tell it.
    std::array<int, 2> m_lineInstance{};
    std::array<core::InstanceStatus, kInstances> m_status{};
    // When the last change arrived here, by the driver's clock, not when it happened in the host;
    // settle() measures its quiet time from it.
    Moment m_lastChange = Clock::now();
    // Empty while an answer is awaited; askTotal() clears it before it asks.
    std::optional<unsigned long long> m_total;
    std::array<qint64, 2> m_ongoingWait{};
    bool m_stopped = false;
    // The first word of the latest event, for ask() to wait on.
    QByteArray m_lastAnswer;

    // What the run counts.
    std::map<QString, int> m_restarts;  // by cause
    // Kills and fallbacks are counted only when they were carried out.
    int m_kills = 0;
    int m_fallbacks = 0;
    int m_picks = 0;
    int m_clientEnds = 0;
    int m_notResponding = 0;
    qint64 m_longestWaitMs = 0;
    int m_waitedLine = 0;
    // Failures taken from the traffic that ended too recently to be judged.
    std::vector<FailedRequest> m_unjudged;
    std::uint64_t m_excused = 0;
    double m_longestExcuse = 0;  // s from what was done to an instance to a failure it excused
    std::uint64_t m_faultyRequests = 0;
    QStringList m_faults;
    QStringList m_counterChecks;  // each quiet moment's comparison, for the report
    int m_faultCount = 0;
    // Starts above any real load, so that the first reading replaces it.
    double m_loadMin = 1e9;
    double m_loadMax = 0;
    // For each line, how many progress reports have found the present wait too long. Only the
    // first raises a fault; the end of the wait sets it back to 0.
    int m_stuckReported[2] = {0, 0};
};

bool SoakRun::startHost() {
    // The host's error output goes straight to the driver's own, so what readHost() parses is
    // standard output alone.
    m_host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&m_host, &QProcess::readyReadStandardOutput, [this] { readHost(); });
    QStringList call = m_settings.hostPrefix;
    call << m_settings.self << QStringLiteral("--engine-host") << QStringLiteral("--base")
         << m_base.path() << QStringLiteral("--limit") << m_settings.limitMiB
         << QStringLiteral("--kickstart") << m_settings.kickstartSec;
    // With a prefix, its first word is the program and the rest, this executable included, become
    // arguments. Without one, this executable is the program.
    m_host.start(call.takeFirst(), call);
    return m_host.waitForStarted(10000);
}

// Output arrives in pieces that need not end at a line's end, so the unfinished rest stays in the
// buffer: after "stopped 5\nsta" one event is handled and "sta" waits for more.
void SoakRun::readHost() {
    m_hostOutput += m_host.readAllStandardOutput();
    for (qsizetype end = m_hostOutput.indexOf('\n'); end >= 0; end = m_hostOutput.indexOf('\n')) {
        const QByteArray line = m_hostOutput.left(end);
        m_hostOutput.remove(0, end + 1);
        onEvent(line);
    }
}

void SoakRun::onEvent(const QByteArray& line) {
    const QList<QByteArray> words = line.split(' ');
    // Each event has at least a word and a time; anything shorter is dropped.
    if (words.size() < 2) {
        return;
    }
    if (m_settings.verbose && words[0] != events::kTotal) {
        trace(QStringLiteral("%1 %2")
                  .arg(secondsBetween(m_began, fromNanoseconds(words[1].toLongLong())), 0, 'f', 3)
                  .arg(QString::fromUtf8(words[0] + ' ' + words.mid(2).join(' '))));
    }
    const QByteArray& kind = words[0];
    const Moment moment = fromNanoseconds(words[1].toLongLong());
    const auto number = [&](int i) { return words.value(i).toLongLong(); };
    const QString rest = QString::fromUtf8(words.mid(2).join(' '));
    if (kind == events::kLine) {
        const int lineNumber = int(number(2));
        const int instance = int(number(3));
        m_lineInstance[std::size_t(lineNumber - 1)] = instance;
        // The windows get the host's moment, not the time of arrival, because they are compared
        // with the moments at which requests failed.
        m_windows.lineChanged(lineNumber, instance, moment);
        // Instance 0 means that the line lost its instance, which is no pick.
        m_picks += instance != 0;
        m_lastChange = Clock::now();
    } else if (kind == events::kStatus) {
        const auto status = core::InstanceStatus(number(3));
        m_status[std::size_t(number(2) - 1)] = status;
        m_notResponding += status == core::InstanceStatus::NotResponding;
        m_lastChange = Clock::now();
    } else if (kind == events::kRestart) {
        // A restart by the engine cuts requests just as a disturbance by the driver does, so both
        // are entered in the same windows.
        m_windows.actedOn(int(number(2)), moment);
        ++m_restarts[QString::fromLatin1(words.value(3))];
        m_lastChange = Clock::now();
    } else if (kind == events::kWait) {
        const int lineNumber = int(number(2));
        const qint64 waited = number(3);
        if (waited > m_longestWaitMs) {
            m_longestWaitMs = waited;
            m_waitedLine = lineNumber;
        }
        // This event comes when a wait is over; one still going on is judged by progress() from
        // the figures of the total event.
        if (waited > m_settings.stuckMs) {
            fault(QStringLiteral("line %1 waited %2 ms while a connected instance was free")
                      .arg(lineNumber)
                      .arg(waited));
        }
        m_stuckReported[lineNumber - 1] = 0;
    } else if (kind == events::kTotal) {
        m_total = number(2);
        // The waits so far come with every total, so asking for the total also refreshes them.
        m_ongoingWait = {number(3), number(4)};
    } else if (kind == events::kError || kind == events::kMessage) {
        // A sound run brings neither an error nor a message, so each one counts as a fault.
        fault(QStringLiteral("the engine %1: %2")
                  .arg(kind == events::kError ? QStringLiteral("reported an error")
                                              : QStringLiteral("showed a message"),
                       rest));
    } else if (kind == events::kLog) {
        m_clientEnds += rest.contains(QStringLiteral("the client ended"));
    } else if (kind == events::kStopped) {
        // From here on the end of the host process is expected and no longer a fault.
        m_stopped = true;
    }
    m_lastAnswer = kind;
}

// Waits by turning the event loop, so other events and timers are handled meanwhile. Returns false
// when the time runs out.
bool SoakRun::ask(const char* request, const char* answer, int timeoutMs) {
    m_lastAnswer.clear();
    m_host.write(QByteArray(request) + '\n');
    return QTest::qWaitFor([&] { return m_lastAnswer == answer; }, timeoutMs);
}

std::optional<unsigned long long> SoakRun::askTotal() {
    // Cleared first, or the previous total would pass for the new answer at once. If none comes
    // within 10 s, the result stays empty.
    m_total.reset();
    m_host.write(QByteArray(events::kAskTotal) + '\n');
    (void)QTest::qWaitFor([&] { return m_total.has_value(); }, 10000);
    return m_total;
}

bool SoakRun::allConnected() const {
    for (const core::InstanceStatus status : m_status) {
        if (status != core::InstanceStatus::Connected) {
            return false;
        }
    }
    // Both lines begin as 0, so this cannot hold before the host has told which instances serve
    // them.
    return m_lineInstance[0] != 0 && m_lineInstance[1] != 0;
}

void SoakRun::fault(const QString& what) {
    ++m_faultCount;
    const QString line = at() + QLatin1Char(' ') + what;
    if (m_faults.size() < kFaultsShown) {
        m_faults << line;
    }
    say(QStringLiteral("FAULT ") + line);
}

// A quiet moment: no disturbance, no request under way, the four clients connected, both
// lines serving and nothing changed for a while.
bool SoakRun::settle(const QString& moment) {
    // Disturbances stop first, since a new one would break the quiet being waited for. The caller
    // has to resume the traffic and schedule disturbances again, whether or not this succeeds.
    m_disturbTimer.stop();
    if (m_traffic) {
        m_traffic->pause();
        if (!QTest::qWaitFor([&] { return m_traffic->idle(); }, kSettleTimeoutMs)) {
            fault(QStringLiteral("%1: requests still under way after %2 s")
                      .arg(moment)
                      .arg(kSettleTimeoutMs / 1000));
            return false;
        }
    }
    // Line, status and restart events each set m_lastChange anew, so the 3 s begin again with
    // every one of them. The connection alone is not enough, as the engine may still be moving
    // lines.
    const bool quiet =
        QTest::qWaitFor([&] { return allConnected() && Clock::now() - m_lastChange >= kQuietFor; },
                        kSettleTimeoutMs);
    if (!quiet) {
        fault(QStringLiteral("%1: the four clients were not all connected with both lines "
                             "serving within %2 s")
                  .arg(moment)
                  .arg(kSettleTimeoutMs / 1000));
    }
    return quiet;
}

// The descriptors, threads and children once two readings a second apart agree (a check
// of an idle tunnel may hold a descriptor for a moment).
ProcessFigures SoakRun::stableFigures() {
    // Takes at least two readings and at most eleven. Memory is left out of the comparison, as it
    // may move without anything being held, and if no two neighbours agree the last reading is
    // returned as it is.
    ProcessFigures last = ProcessFigures::of(pid_t(m_host.processId()));
    for (int attempt = 0; attempt < 10; ++attempt) {
        QTest::qWait(1000);
        const ProcessFigures now = ProcessFigures::of(pid_t(m_host.processId()));
        if (now.sameHoldings(last)) {
            return now;
        }
        last = now;
    }
    return last;
}

// At a quiet moment every byte the lines relayed has been counted on both sides. The
// counter must hold exactly what the clients' kernels received plus the requests that got
// an answer, plus some whole number of the requests that got none (the relay may have read
// such a request before its instance closed the connection, or not).
void SoakRun::checkTotal(const QString& moment) {
    const auto counter = askTotal();
    if (!counter) {
        fault(moment + QStringLiteral(": the engine did not tell its total"));
        return;
    }
    // At the start there is no traffic yet, so everything here is zero and only a counter of
    // exactly 0 matches.
    const TrafficTally tally = m_traffic ? m_traffic->tally() : TrafficTally{};
    const unsigned long long known = tally.bytesReceived + tally.bytesSent;
    // Signed, so that a counter below the known bytes shows as a negative number instead of
    // wrapping round to a huge one.
    const long long beyond = static_cast<long long>(*counter) - static_cast<long long>(known);
    // With 3 unanswered requests, 512 bytes beyond are 2 of them and match; 300 is no whole number
    // of requests, and 1024 would be 4, more than there were. The sign needs its own test, because
    // -256 also leaves no remainder.
    const bool whole = beyond >= 0 && beyond % static_cast<long long>(kRequestBytes) == 0 &&
                       static_cast<unsigned long long>(beyond) / kRequestBytes <= tally.unanswered;
    const QString text = QStringLiteral(
                             "%1: total counter %2 B; through the lines %3 B received + %4 B of "
                             "answered requests = %5 B; beyond that %6 B = %7 of the %8 unanswered "
                             "%9-byte requests")
                             .arg(moment, grouped(*counter), grouped(tally.bytesReceived),
                                  grouped(tally.bytesSent), grouped(known))
                             .arg(beyond)
                             .arg(double(beyond) / double(kRequestBytes))
                             .arg(tally.unanswered)
                             .arg(kRequestBytes);
    say(at() + QLatin1Char(' ') + text + (whole ? QStringLiteral(": match") : QString()));
    m_counterChecks << QStringLiteral("%1: %2 B = %3 B relayed + %4 of %5 unanswered requests, %6")
                           .arg(moment, grouped(*counter), grouped(known))
                           .arg(double(beyond) / double(kRequestBytes))
                           .arg(tally.unanswered)
                           .arg(whole ? QStringLiteral("match") : QStringLiteral("MISMATCH"));
    if (!whole) {
        fault(text + QStringLiteral(": MISMATCH"));
    }
}

void SoakRun::scheduleDisturbance() {
    if (const auto delayMs = nextDisturbanceMs(m_settings)) {
        m_disturbTimer.start(*delayMs);
    }
}

// A kill -9 or a fallback of one client: most often one that serves a line, so that lines
// move; a fallback only of a connected one (no other has a tunnel to lose).
void SoakRun::disturb() {
    auto* random = QRandomGenerator::global();
    int instance = m_lineInstance[std::size_t(random->bounded(2))];
    // bounded(10) gives 0 to 9, so the instance on the chosen line is kept in 7 cases of 10.
    // Otherwise, or when the line has none, one of all the instances is drawn, which may be the
    // same one again.
    if (instance == 0 || random->bounded(10) >= 7) {
        instance = 1 + int(random->bounded(kInstances));
    }
    const qint64 pid = testsupport::processRunningFrom(m_layout.instanceFolder(instance));
    // No process runs while a client is between its end and its next start; this turn then does
    // nothing.
    if (pid != 0) {
        const bool fallback = random->bounded(2) == 0 && m_status[std::size_t(instance - 1)] ==
                                                             core::InstanceStatus::Connected;
        // Entered before the act, so that a request which fails at once cannot have ended before
        // its window opened.
        m_windows.actedOn(instance, Clock::now());
        if (fallback ? sim::requestFallback(pid) : testsupport::endAbruptly(pid)) {
            ++(fallback ? m_fallbacks : m_kills);
            if (m_settings.verbose) {
                trace(QStringLiteral("%1 %2 %3")
                          .arg(elapsed(), 0, 'f', 3)
                          .arg(fallback ? QStringLiteral("fallback") : QStringLiteral("kill -9"))
                          .arg(instance));
            }
        }
    }
    // Reached also when nothing was done. The timer fires once per start, so without this call the
    // disturbances would end here.
    scheduleDisturbance();
}

// Each failure is either excused by something done to the instance behind its line or counted as a
// fault. With `all` set, at the end of the run, nothing is put off.
void SoakRun::judgeFailures(bool all) {
    if (m_traffic) {
        for (FailedRequest& failed : m_traffic->takeFailures()) {
            m_unjudged.push_back(std::move(failed));
        }
    }
    const Moment judgeable = Clock::now() - kJudgeDelay;
    std::vector<FailedRequest> later;
    for (FailedRequest& failed : m_unjudged) {
        // At 100 s the failures that ended by 98 s are judged; a later one waits for the next
        // call, since the event that explains it may still be on its way.
        if (!all && failed.ended > judgeable) {
            later.push_back(std::move(failed));
            continue;
        }
        const QString what = QStringLiteral("line %1: a request of %2 s failed at %3 s: %4")
                                 .arg(failed.line)
                                 .arg(secondsBetween(failed.sent, failed.ended), 0, 'f', 2)
                                 .arg(secondsBetween(m_began, failed.ended), 0, 'f', 1)
                                 .arg(QString::fromStdString(failed.what));
        if (m_settings.verbose) {
            trace(what);
        }
        // Wrong bytes are never excused: the end of a client can cut an answer short, but cannot
        // change what was already delivered.
        if (failed.kind == FailedRequest::Kind::Corrupted) {
            ++m_faultyRequests;
            fault(what + QStringLiteral(" (wrong bytes)"));
        } else if (const auto excusedBy = m_windows.excuse(failed.line, failed.ended)) {
            ++m_excused;
            // The excuse is the moment of the act itself. The longest such distance goes into the
            // report and shows how long the effects of a disturbance lasted.
            m_longestExcuse = std::max(m_longestExcuse, secondsBetween(*excusedBy, failed.ended));
        } else {
            ++m_faultyRequests;
            fault(what);
        }
    }
    m_unjudged = std::move(later);
}

void SoakRun::progress() {
    const double load = loadAverage();
    m_loadMin = std::min(m_loadMin, load);
    m_loadMax = std::max(m_loadMax, load);
    // Also brings the ongoing waits that the loop below reads. Without an answer the line printed
    // further down shows the counter as -1.0 MB.
    const auto counter = askTotal();
    for (int line = 1; line <= 2; ++line) {
        const qint64 waiting = m_ongoingWait[std::size_t(line - 1)];
        // The increment happens only while the wait is too long, so the first such report raises
        // the fault and later ones merely count on.
        if (waiting > m_settings.stuckMs && m_stuckReported[line - 1]++ == 0) {
            fault(QStringLiteral("line %1 has been waiting %2 ms while a connected instance "
                                 "is free")
                      .arg(line)
                      .arg(waiting));
        }
    }
    const TrafficTally tally = m_traffic ? m_traffic->tally() : TrafficTally{};
    QStringList restarts;
    for (const auto& [cause, count] : m_restarts) {
        restarts << QStringLiteral("%1 %2").arg(cause).arg(count);
    }
    say(QStringLiteral("%1 requests %2, failed %3 (excused %4, faults %5, not judged yet %6); "
                       "lines gave %7 MB, counter %8 MB; restarts: %9; kills %10, fallbacks %11; "
                       "longest wait with a free instance %12 ms; engine %13; load %14")
            .arg(at())
            .arg(tally.requests)
            .arg(tally.failed + tally.corrupted)
            .arg(m_excused)
            .arg(m_faultyRequests)
            .arg(m_unjudged.size())
            .arg(double(tally.bytesReceived + tally.bytesSent) / 1e6, 0, 'f', 1)
            .arg(counter ? double(*counter) / 1e6 : -1.0, 0, 'f', 1)
            .arg(restarts.join(QStringLiteral(", ")))
            .arg(m_kills)
            .arg(m_fallbacks)
            .arg(m_longestWaitMs)
            .arg(ProcessFigures::of(pid_t(m_host.processId())).describe())
            .arg(load, 0, 'f', 2));
}

int SoakRun::run() {
    const int warmup = warmupSeconds(m_settings);
    say(QStringLiteral("soak: %1 s (warm-up %2 s), limit %3 MiB, kickstart %4 s, a disturbance "
                       "every %5 s on average; per line %6 short-request workers and %7 "
                       "long downloads of %8 MiB at %9 MiB/s")
            .arg(m_settings.durationSec)
            .arg(warmup)
            .arg(m_settings.limitMiB.isEmpty() ? QStringLiteral("off") : m_settings.limitMiB)
            .arg(m_settings.kickstartSec.isEmpty() ? QStringLiteral("off")
                                                   : m_settings.kickstartSec)
            .arg(m_settings.disturbEverySec)
            .arg(m_settings.traffic.shortWorkers)
            .arg(m_settings.traffic.longWorkers)
            .arg(double(m_settings.traffic.longBytes) / (1 << 20))
            .arg(double(m_settings.traffic.longRate) / (1 << 20)));
    if (!m_base.isValid() || !installSimClients(m_base.path(), m_settings.simClient)) {
        say(QStringLiteral("soak: the clients could not be installed from %1")
                .arg(m_settings.simClient));
        return 3;
    }
    if (!startHost()) {
        say(QStringLiteral("soak: the engine host did not start"));
        return 3;
    }
    QObject::connect(&m_host, &QProcess::finished, [this](int code, QProcess::ExitStatus status) {
        if (!m_stopped) {
            fault(QStringLiteral("the engine host ended (%1 %2)")
                      .arg(status == QProcess::CrashExit ? QStringLiteral("crash, signal")
                                                         : QStringLiteral("exit code"))
                      .arg(code));
        }
    });
    m_began = Clock::now();
    if (!settle(QStringLiteral("start"))) {
        say(QStringLiteral("soak: the engine did not come up"));
        return 3;
    }
    checkTotal(QStringLiteral("start"));
    const ProcessFigures start = stableFigures();
    say(at() + QStringLiteral(" start: engine ") + start.describe());

    TrafficPlan plan = m_settings.traffic;
    plan.originPort = m_origin.port();
    m_traffic = std::make_unique<LineTraffic>(plan);
    m_disturbTimer.setSingleShot(true);
    QObject::connect(&m_disturbTimer, &QTimer::timeout, [this] { disturb(); });
    QObject::connect(&m_judgeTimer, &QTimer::timeout, [this] { judgeFailures(false); });
    QObject::connect(&m_progressTimer, &QTimer::timeout, [this] { progress(); });
    m_judgeTimer.start(1000);
    m_progressTimer.start(m_settings.reportEverySec * 1000);
    scheduleDisturbance();
    const Moment trafficBegan = Clock::now();
    const auto runUntil = [&](int seconds) {
        const Moment until = trafficBegan + std::chrono::seconds(seconds);
        while (Clock::now() < until && m_host.state() == QProcess::Running) {
            QTest::qWait(200);
        }
    };

    runUntil(warmup);
    ProcessFigures warm;
    if (settle(QStringLiteral("warm-up"))) {
        checkTotal(QStringLiteral("after warm-up"));
        warm = stableFigures();
        say(at() + QStringLiteral(" after warm-up: engine ") + warm.describe());
    }
    m_traffic->resume();
    scheduleDisturbance();

    runUntil(m_settings.durationSec);
    m_progressTimer.stop();
    ProcessFigures end;
    if (settle(QStringLiteral("end"))) {
        checkTotal(QStringLiteral("end"));
        end = stableFigures();
        say(at() + QStringLiteral(" end: engine ") + end.describe());
    }
    m_judgeTimer.stop();
    judgeFailures(true);
    progress();
    report(start, warm, end);

    ask(events::kAskStop, events::kStopped, 30000);
    m_host.write(QByteArray(events::kAskQuit) + '\n');
    m_host.waitForFinished(10000);
    m_traffic.reset();
    return m_faultCount == 0 ? 0 : 1;
}

void SoakRun::report(const ProcessFigures& start, const ProcessFigures& warm,
                     const ProcessFigures& end) {
    const TrafficTally tally = m_traffic->tally();
    // A resident size of 0 means that the engine did not settle or could not be read, so there is
    // nothing to compare.
    if (warm.residentBytes > 0 && end.residentBytes > 0) {
        // Only growth counts: from 50.00 MB after the warm-up, the end may show up to 52.00 MB,
        // and any lower figure passes.
        if (end.residentBytes > warm.residentBytes + kMemorySlackBytes) {
            fault(QStringLiteral("resident memory grew from %1 to %2 MB after the warm-up")
                      .arg(double(warm.residentBytes) / 1e6, 0, 'f', 2)
                      .arg(double(end.residentBytes) / 1e6, 0, 'f', 2));
        }
        if (!end.holdsAsAfterWarmup(warm)) {
            fault(QStringLiteral("the engine held %1 after the warm-up and %2 at the end")
                      .arg(warm.describe(), end.describe()));
        }
    }
    int starts = 0;
    QStringList restarts;
    for (const auto& [cause, count] : m_restarts) {
        // Every start has a cause, the first ones included, so the sum over the causes is the
        // number of client starts.
        starts += count;
        restarts << QStringLiteral("%1 %2").arg(cause).arg(count);
    }
    say(QString());
    // Printed as a Markdown table of two columns, so that it can be pasted into a document as it
    // is.
    say(QStringLiteral("| soak run | %1 s, warm-up %2 s |")
            .arg(m_settings.durationSec)
            .arg(warmupSeconds(m_settings)));
    say(QStringLiteral("|---|---|"));
    say(QStringLiteral("| requests made / answered | %1 / %2 (%3 long downloads) |")
            .arg(grouped(tally.requests), grouped(tally.answered), grouped(tally.longAnswered)));
    say(QStringLiteral("| requests failed | %1: excused %2, faults %3 (wrong bytes %4) |")
            .arg(tally.failed + tally.corrupted)
            .arg(m_excused)
            .arg(m_faultyRequests)
            .arg(tally.corrupted));
    say(QStringLiteral("| longest from a disturbance or restart to a failure it excused | "
                       "%1 s |")
            .arg(m_longestExcuse, 0, 'f', 1));
    say(QStringLiteral("| bytes through both lines | %1 |")
            .arg(grouped(tally.bytesReceived + tally.bytesSent)));
    say(QStringLiteral("| grand total counter against the bytes relayed | %1 |")
            .arg(m_counterChecks.join(QStringLiteral("; "))));
    say(QStringLiteral("| engine at the start | %1 |").arg(start.describe()));
    say(QStringLiteral("| engine after the warm-up | %1 |").arg(warm.describe()));
    say(QStringLiteral("| engine at the end | %1 |").arg(end.describe()));
    say(QStringLiteral(
            "| longest wait of a line with a connected instance free | %1 ms (line %2) |")
            .arg(m_longestWaitMs)
            .arg(m_waitedLine));
    say(QStringLiteral("| client starts | %1: %2 |")
            .arg(starts)
            .arg(restarts.join(QStringLiteral(", "))));
    say(QStringLiteral("| disturbances | kill -9 %1, fallback %2; client ends seen %3, \"Not "
                       "responding\" %4, line picks %5 |")
            .arg(m_kills)
            .arg(m_fallbacks)
            .arg(m_clientEnds)
            .arg(m_notResponding)
            .arg(m_picks));
    say(QStringLiteral("| load average (1 min) | %1 to %2 |")
            .arg(m_loadMin, 0, 'f', 2)
            .arg(m_loadMax, 0, 'f', 2));
    say(QStringLiteral("| faults | %1 |").arg(m_faultCount));
    // The list may be shorter than the count above it, as only the first faults were kept.
    for (const QString& line : m_faults) {
        say(QStringLiteral("    ") + line);
    }
}

}  // namespace

// The run lives on the stack, so its temporary folder with the installed clients is removed when
// this returns, whatever the result.
int runSoak(const SoakSettings& settings) {
    SoakRun run(settings);
    return run.run();
}

std::optional<int> nextDisturbanceMs(const SoakSettings& settings) {
    if (settings.disturbEverySec <= 0) {
        return std::nullopt;
    }
    const double factor = 0.5 + QRandomGenerator::global()->generateDouble();
    return int(settings.disturbEverySec * factor * 1000);
}

}  // namespace soak
