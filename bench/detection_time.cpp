// detection-time: how long line 1 takes to leave an instance whose tunnel died silently.
//
//   detection-time [--runs N] [--timeout S] [--idle S] [--kinds close,refuse,502,silent]
//                  [--no-traffic-only|--traffic-only]
//
// The whole engine runs over four simulated clients on loopback ports of their own (never
// the demo's 2001..2004 or the lines' 1997/1998), with line 1 only and kickstart and the auto
// reset limit off. For each kind of dead tunnel the clients are started once and measured N
// times with traffic flowing through line 1 (requests without pause) and N times without
// (found by the idle check). A run makes the tunnel of the instance behind line 1 die, and
// times from that moment:
//   - until the instance reads "Not responding",
//   - until line 1 serves another instance,
// and, with traffic, the latter from the first failed request too (for "silent": from the
// first request sent after the death, the first one that goes unanswered). Then the dead
// instance falls back and reconnects, and once all four read "Connected" the next run starts.
//
// With traffic the idle interval stays at its default (60 s): traffic alone must find the
// dead tunnel. Without traffic it is --idle (5 s by default, to keep the run short), and the
// tunnel dies a random moment between 0 and one idle interval after line 1's last answer,
// so that the runs spread over the whole wait of the idle check.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/SimLines.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr qint64 kBodySize = 4096;

// One request of the pump as its client saw it.
struct Request {
    enum class Outcome { Answered, Failed, Unanswered };
    Clock::time_point sent;
    Clock::time_point ended;
    Outcome outcome = Outcome::Failed;
};

// Requests through line 1 without pause, on a thread of its own, until destroyed. A request
// is answered when the whole body came back with 200; failed when it was refused, closed or
// answered otherwise; unanswered when no byte came back for a second or more until it was
// closed or the pump stopped.
class TrafficPump {
  public:
    TrafficPump(quint16 linePort, QByteArray url) {
        m_thread = std::thread([this, linePort, url = std::move(url)] {
            while (!m_stopping) {
                const Request request = fetch(linePort, url);
                const std::lock_guard lock(m_mutex);
                m_requests.push_back(request);
                m_answered += request.outcome == Request::Outcome::Answered;
            }
        });
    }
    ~TrafficPump() { stop(); }

    void stop() {
        m_stopping = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }
    int answered() const { return m_answered; }
    std::vector<Request> requests() const {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

  private:
    Request fetch(quint16 port, const QByteArray& url) {
        Request request;
        request.sent = Clock::now();
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(2000)) {
            request.ended = Clock::now();
            return request;
        }
        socket.write("GET " + url + " HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
        QByteArray answer;
        // Short waits, so that a request left without an answer ends when the pump stops.
        while (!m_stopping && socket.state() == QAbstractSocket::ConnectedState) {
            if (socket.waitForReadyRead(100)) {
                answer += socket.readAll();
            }
        }
        answer += socket.readAll();
        request.ended = Clock::now();
        const qsizetype bodyAt = answer.indexOf("\r\n\r\n");
        if (answer.startsWith("HTTP/1.") && answer.mid(9, 3) == "200" && bodyAt >= 0 &&
            answer.size() - (bodyAt + 4) == kBodySize) {
            request.outcome = Request::Outcome::Answered;
        } else if (answer.isEmpty() && request.ended - request.sent >= std::chrono::seconds(1)) {
            request.outcome = Request::Outcome::Unanswered;
        }
        return request;
    }

    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_answered{0};
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
    std::thread m_thread;
};

qint64 msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration_cast<milliseconds>(to - from).count();
}

// The moments the engine reported for the instance whose tunnel died, taken as the state's
// signals arrive.
class Observer {
  public:
    explicit Observer(core::RuntimeState& state) {
        QObject::connect(&state, &core::RuntimeState::instanceStatusChanged, &m_context,
                         [this](int instance, core::InstanceStatus status) {
                             if (status == core::InstanceStatus::NotResponding) {
                                 m_lastFound[std::size_t(instance - 1)] = Clock::now();
                             }
                             if (instance == m_victim && !m_notResponding &&
                                 status == core::InstanceStatus::NotResponding) {
                                 m_notResponding = Clock::now();
                             }
                         });
        QObject::connect(&state, &core::RuntimeState::lineStateChanged, &m_context,
                         [this](int line, const core::LineState& lineState) {
                             if (line == 1 && m_victim != 0 && !m_moved && lineState.isServing() &&
                                 lineState.instance != m_victim) {
                                 m_moved = Clock::now();
                             }
                         });
        QObject::connect(&state, &core::RuntimeState::logAppended, &m_context,
                         [this](const QString& line) {
                             if (m_victim != 0) {
                                 m_log << line;
                             }
                         });
    }
    void watch(int victim) {
        m_victim = victim;
        m_notResponding.reset();
        m_moved.reset();
        m_log.clear();
    }
    // When the instance last read "Not responding", in this run or an earlier one.
    std::optional<Clock::time_point> lastFound(int instance) const {
        return m_lastFound[std::size_t(instance - 1)];
    }
    // What the engine logged since the death: why the instance was found dead.
    const QStringList& log() const { return m_log; }
    bool done() const { return m_notResponding && m_moved; }
    std::optional<Clock::time_point> notResponding() const { return m_notResponding; }
    std::optional<Clock::time_point> moved() const { return m_moved; }

  private:
    QObject m_context;
    int m_victim = 0;
    std::optional<Clock::time_point> m_notResponding;
    std::optional<Clock::time_point> m_moved;
    QStringList m_log;
    std::array<std::optional<Clock::time_point>, core::kInstanceCount> m_lastFound;
};

struct Settings {
    int runs = 20;
    int timeoutSec = 5;
    int idleSec = 5;          // without traffic
    int trafficIdleSec = 60;  // with traffic: the default
    QStringList kinds{QStringLiteral("close"), QStringLiteral("refuse"), QStringLiteral("502"),
                      QStringLiteral("silent")};
    bool withTraffic = true;
    bool withoutTraffic = true;
};

// What one run measured, in milliseconds; -1 where it never happened.
struct Run {
    qint64 notResponding = -1;     // from the death
    qint64 moved = -1;             // from the death
    qint64 movedFromFailure = -1;  // from the first failed or unanswered request
    bool servedElsewhere = false;  // a request through line 1 reached another instance after it
};

struct Series {
    QString kind;
    bool traffic = false;
    int idleSec = 0;
    std::vector<Run> runs;
};

bool allConnected(const EngineRig& rig) {
    return connectedCount(rig.state) == core::kInstanceCount &&
           !rig.state.lineInstance(1).isEmpty();
}

// The engine over four clients whose tunnels die as `kind` says, all connected, line 1 serving
// one of them. A fallback comes back at once (one attempt, then connected), so that a dead
// instance is revived in moments.
std::unique_ptr<EngineRig> startedRig(const QString& kind, const Settings& settings) {
    auto rig = rigWithFourClients([&](int) {
        return QJsonObject{
            {"deadTunnel", kind}, {"fallbackAddresses", 1}, {"reconnectAfterSeconds", 0.2}};
    });
    if (!rig) {
        std::fprintf(stderr, "%s: the clients could not be installed\n", qPrintable(kind));
        return nullptr;
    }
    rig->settings.tun = 0;  // line 1 only, no companion programs
    rig->settings.kickstart = false;
    // The runs' traffic would pass the auto reset limit and restart the instance behind line 1
    // in the middle of a run.
    rig->settings.autoReset = false;
    rig->settings.checkTimeoutSec = settings.timeoutSec;
    rig->click();
    if (!QTest::qWaitFor([&] { return allConnected(*rig); }, 30000)) {
        std::fprintf(stderr, "%s: the four clients did not connect:", qPrintable(kind));
        for (int n = 1; n <= core::kInstanceCount; ++n) {
            std::fprintf(stderr, " P%d %d", n, int(rig->state.instanceStatus(n)));
        }
        std::fprintf(stderr, ", line 1 \"%s\"\n", qPrintable(rig->state.lineInstance(1)));
        return nullptr;
    }
    return rig;
}

// The moment from which a run with traffic counts the failure: the first failed request for
// the kinds that fail at once, the sending of the first unanswered request for "silent".
std::optional<Clock::time_point> firstFailure(const std::vector<Request>& requests,
                                              Clock::time_point died, bool silent) {
    std::optional<Clock::time_point> first;
    for (const Request& request : requests) {
        std::optional<Clock::time_point> at;
        if (silent && request.outcome == Request::Outcome::Unanswered && request.ended >= died) {
            // One sent a moment before the death may still be waiting to be taken by the
            // proxy: it goes unanswered from the death on.
            at = std::max(request.sent, died);
        } else if (!silent && request.outcome != Request::Outcome::Answered &&
                   request.ended >= died) {
            at = request.ended;
        }
        if (at && (!first || *at < *first)) {
            first = at;
        }
    }
    return first;
}

// One run: the tunnel of the instance behind line 1 dies; then it is revived. False when the
// engine could not be brought back to four connected instances.
bool measure(EngineRig& rig, Observer& observer, const Series& series, const Settings& settings,
             const QByteArray& url, Run& run) {
    const int victim = core::instanceFromTag(rig.state.lineInstance(1));
    // An instance is checked at most once a check timeout. One revived moments ago was
    // checked when it died: its next death is taken once that check's time has passed, as a
    // tunnel that lived for a while would die, not within seconds of its last death.
    if (const auto found = observer.lastFound(victim)) {
        const auto due = *found + std::chrono::seconds(settings.timeoutSec) + milliseconds(500);
        if (const qint64 wait = msBetween(Clock::now(), due); wait > 0) {
            QTest::qWait(int(wait));
        }
    }
    const qint64 pid = clientIn(rig.folder(victim));
    const quint16 line1 = rig.lines.localPort(1);
    const bool silent = series.kind == QLatin1String("silent");
    std::optional<TrafficPump> pump;
    if (series.traffic) {
        pump.emplace(line1, url);
        if (!QTest::qWaitFor([&] { return pump->answered() >= 20; }, 10000)) {
            std::fprintf(stderr, "no traffic through line 1\n");
            return false;
        }
    } else {
        // One answer through line 1 is the instance's last proof; the tunnel dies a random
        // moment within the idle interval after it.
        if (servingInstance(line1).isEmpty()) {
            std::fprintf(stderr, "line 1 does not answer\n");
            return false;
        }
        QTest::qWait(int(QRandomGenerator::global()->bounded(series.idleSec * 1000)));
    }

    observer.watch(victim);
    if (!sim::requestDeadTunnel(pid)) {
        std::fprintf(stderr, "P%d's client (%lld) is gone: %s\n", victim, pid,
                     std::strerror(errno));
        return false;
    }
    const Clock::time_point died = Clock::now();
    const int limitMs = (series.idleSec + 2 * settings.timeoutSec + 20) * 1000;
    if (!QTest::qWaitFor([&] { return observer.done(); }, limitMs)) {
        std::fprintf(stderr, "P%d: not found dead within %d ms\n", victim, limitMs);
    }
    if (pump) {
        pump->stop();
    }
    if (observer.notResponding()) {
        run.notResponding = msBetween(died, *observer.notResponding());
    }
    if (observer.moved()) {
        run.moved = msBetween(died, *observer.moved());
        if (pump) {
            if (const auto failed = firstFailure(pump->requests(), died, silent)) {
                run.movedFromFailure = msBetween(*failed, *observer.moved());
            }
        }
        run.servedElsewhere = servingInstance(line1) == rig.state.lineInstance(1) &&
                              rig.state.lineInstance(1) != core::instanceTag(victim);
    }
    pump.reset();
    for (const QString& line : observer.log()) {
        std::fprintf(stderr, "    %s\n", qPrintable(line));
    }
    observer.watch(0);

    if (!sim::requestFallback(pid)) {
        std::fprintf(stderr, "P%d's client is gone\n", victim);
        return false;
    }
    if (!QTest::qWaitFor([&] { return allConnected(rig); }, 30000)) {
        std::fprintf(stderr, "P%d did not connect again\n", victim);
        return false;
    }
    return true;
}

qint64 median(std::vector<qint64> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// "median / worst" of the runs that measured the figure, and how many did not.
QString spread(const std::vector<Run>& runs, qint64 Run::*figure) {
    std::vector<qint64> values;
    for (const Run& run : runs) {
        if (run.*figure >= 0) {
            values.push_back(run.*figure);
        }
    }
    if (values.empty()) {
        return QStringLiteral("-");
    }
    QString text = QStringLiteral("%1 / %2")
                       .arg(median(values))
                       .arg(*std::max_element(values.begin(), values.end()));
    if (values.size() < runs.size()) {
        text += QStringLiteral(" (%1 missed)").arg(runs.size() - values.size());
    }
    return text;
}

// The target in milliseconds. With traffic it applies to the move of line 1 from the first
// failed request; without, to "Not responding" from the death: an idle dead instance must be
// found within the idle interval and the check timeout (the line moves on the switcher's
// next tick after that).
qint64 targetMs(const Series& series, const Settings& settings) {
    if (!series.traffic) {
        return qint64(series.idleSec + settings.timeoutSec) * 1000;
    }
    return series.kind == QLatin1String("silent") ? 2 * settings.timeoutSec * 1000 + 1500 : 5000;
}

void printTable(const std::vector<Series>& done, const Settings& settings) {
    std::printf(
        "\ncheck timeout %d s; idle interval %d s with traffic, %d s without; %d runs "
        "each; ms as median / worst\n\n",
        settings.timeoutSec, settings.trafficIdleSec, settings.idleSec, settings.runs);
    std::printf(
        "| kind | traffic | \"Not responding\" from the death | line 1 moved from the "
        "death | line 1 moved from the first failure | target | over target | served "
        "elsewhere |\n|---|---|---|---|---|---|---|---|\n");
    for (const Series& series : done) {
        const qint64 target = targetMs(series, settings);
        int over = 0;
        int served = 0;
        for (const Run& run : series.runs) {
            const qint64 figure = series.traffic ? run.movedFromFailure : run.notResponding;
            over += figure < 0 || figure > target;
            served += run.servedElsewhere;
        }
        std::printf(
            "| %s | %s | %s | %s | %s | %lld | %d of %zu | %d of %zu |\n", qPrintable(series.kind),
            series.traffic ? "yes" : "no", qPrintable(spread(series.runs, &Run::notResponding)),
            qPrintable(spread(series.runs, &Run::moved)),
            series.traffic ? qPrintable(spread(series.runs, &Run::movedFromFailure)) : "",
            static_cast<long long>(target), over, series.runs.size(), served, series.runs.size());
    }
    std::fflush(stdout);
}

std::optional<Settings> parse(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("runs per series"),
                                  QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption timeout(QStringLiteral("timeout"), QStringLiteral("check timeout"),
                                     QStringLiteral("S"), QStringLiteral("5"));
    const QCommandLineOption idle(QStringLiteral("idle"),
                                  QStringLiteral("idle interval of the runs without traffic"),
                                  QStringLiteral("S"), QStringLiteral("5"));
    const QCommandLineOption kinds(QStringLiteral("kinds"), QStringLiteral("dead-tunnel kinds"),
                                   QStringLiteral("LIST"),
                                   QStringLiteral("close,refuse,502,silent"));
    const QCommandLineOption noTrafficOnly(QStringLiteral("no-traffic-only"),
                                           QStringLiteral("only the runs without traffic"));
    const QCommandLineOption trafficOnly(QStringLiteral("traffic-only"),
                                         QStringLiteral("only the runs with traffic"));
    parser.addOptions({runs, timeout, idle, kinds, noTrafficOnly, trafficOnly});
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty() ||
        (parser.isSet(noTrafficOnly) && parser.isSet(trafficOnly))) {
        return std::nullopt;
    }
    Settings settings;
    bool ok = true;
    const auto number = [&](const QCommandLineOption& option, int low, int high) {
        bool valid = false;
        const int value = parser.value(option).toInt(&valid);
        ok = ok && valid && value >= low && value <= high;
        return value;
    };
    settings.runs = number(runs, 1, 1000);
    settings.timeoutSec = number(timeout, 1, 60);
    settings.idleSec = number(idle, 1, 3600);
    settings.kinds = parser.value(kinds).split(u',', Qt::SkipEmptyParts);
    for (const QString& kind : settings.kinds) {
        ok = ok && Settings{}.kinds.contains(kind);
    }
    settings.withTraffic = !parser.isSet(noTrafficOnly);
    settings.withoutTraffic = !parser.isSet(trafficOnly);
    if (!ok || settings.kinds.isEmpty()) {
        return std::nullopt;
    }
    return settings;
}

}  // namespace

// The engine's timers run their ticks through this application, which keeps what a tick
// throws; the benchmark reports it.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::optional<Settings> parsed = parse(application.arguments());
    if (!parsed) {
        std::fprintf(stderr,
                     "usage: detection-time [--runs N] [--timeout S] [--idle S]\n"
                     "                      [--kinds close,refuse,502,silent]\n"
                     "                      [--no-traffic-only|--traffic-only]\n");
        return 2;
    }
    const Settings& settings = *parsed;
    const LoopbackOrigin origin(LoopbackOrigin::answerBulk(kBodySize));
    std::vector<Series> done;
    int interrupted = 0;
    QStringList engineErrors;  // what the engines' operations reported as failed
    for (const QString& kind : settings.kinds) {
        // The engine and what watches it; built again when a run was interrupted.
        struct Engine {
            std::unique_ptr<EngineRig> rig;
            std::unique_ptr<Observer> observer;
        } engine;
        const auto restart = [&] {
            engine.observer.reset();
            if (engine.rig) {
                engine.rig->click();
                engineErrors += engine.rig->errors;
            }
            engine.rig = startedRig(kind, settings);
            if (engine.rig) {
                engine.observer = std::make_unique<Observer>(engine.rig->state);
            }
            return engine.rig != nullptr;
        };
        if (!restart()) {
            return 1;
        }
        for (const bool traffic : {true, false}) {
            if ((traffic && !settings.withTraffic) || (!traffic && !settings.withoutTraffic)) {
                continue;
            }
            Series series{kind, traffic, traffic ? settings.trafficIdleSec : settings.idleSec, {}};
            int interruptedHere = 0;
            while (int(series.runs.size()) < settings.runs) {
                engine.rig->settings.checkIdleSec = series.idleSec;
                Run run;
                const bool whole =
                    measure(*engine.rig, *engine.observer, series, settings, urlOf(origin), run);
                std::fprintf(stderr,
                             "%s %s run %zu: not responding %lld ms, moved %lld ms, from the "
                             "failure %lld ms%s%s\n",
                             qPrintable(kind), traffic ? "traffic" : "idle", series.runs.size() + 1,
                             static_cast<long long>(run.notResponding),
                             static_cast<long long>(run.moved),
                             static_cast<long long>(run.movedFromFailure),
                             run.servedElsewhere ? "" : ", line 1 not served elsewhere",
                             whole ? "" : ", interrupted: measured again on a new engine");
                if (whole) {
                    series.runs.push_back(run);
                    continue;
                }
                // A client that ended (another program may end every orvxN.exe of the
                // machine) leaves the engine without four connected instances: the run does
                // not count, and the series goes on over new clients.
                ++interrupted;
                if (++interruptedHere > 5 || !restart()) {
                    break;
                }
            }
            done.push_back(std::move(series));
        }
        engine.observer.reset();
        engine.rig->click();
        if (!QTest::qWaitFor([&] { return !engine.rig->state.isRunning(); }, 10000)) {
            std::fprintf(stderr, "%s: the engine did not stop\n", qPrintable(kind));
        }
        engineErrors += engine.rig->errors;
    }
    printTable(done, settings);
    if (!engineErrors.isEmpty()) {
        std::printf("\nthe engine reported:\n%s\n", qPrintable(engineErrors.join('\n')));
    }
    if (interrupted > 0) {
        std::printf("\n%d run(s) interrupted by a client that ended, measured again\n",
                    interrupted);
    }
    bool complete = true;
    for (const Series& series : done) {
        complete = complete && int(series.runs.size()) == settings.runs;
    }
    return complete && engineErrors.isEmpty() ? 0 : 1;
}
