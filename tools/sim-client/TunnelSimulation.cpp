/*
 * Plays a client's life as a queue of small steps, closures that print notices, move the tunnel's
 * state on and may queue further steps. start() arms the scripted exit, crash, panic and flood,
 * then queues the start-up notices; after these attempt() queues itself again until a try succeeds
 * and leads through comeUp() to tunnelUp(). phase_ ties the parts together: the proxy serves from
 * tunnelUp() on, and fallBack() leads from there back to attempt(). Death, byte counts and the
 * flood act straight from their timers, outside the pacing. The queue moves only while Qt's event
 * loop runs.
 */
#include "TunnelSimulation.h"
#include <QDateTime>

#include "HttpProxyServer.h"

#include <QJsonArray>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Ends the process as a crash, without a word: SIGABRT on POSIX; on Windows, where the C
// runtime's abort() prints a message first, the fail-fast status a crashed program ends with.
[[noreturn]] void crash() {
#ifdef _WIN32
    constexpr UINT kFailFast = 0xC0000409;  // STATUS_STACK_BUFFER_OVERRUN
    ::TerminateProcess(::GetCurrentProcess(), kFailFast);
#endif
    // On Windows this keeps the [[noreturn]] promise, should TerminateProcess ever come back.
    std::abort();
}

}  // namespace

namespace sim {

namespace {

using Kind = NoticeWriter::Kind;

// QTimer takes an int, so long durations are capped at 2,000,000,000 ms (about 23 days), below the
// int limit of 2,147,483,647. Fractions of a millisecond are cut off: 1.5 s gives 1500, 0.0005 s
// gives 0.
int toMilliseconds(double seconds) {
    return static_cast<int>(std::min(seconds * 1000.0, 2'000'000'000.0));
}

// A key left out of sim.json leaves the timer unarmed, so that event never comes; a value of 0 is
// different and fires on the next pass of the event loop.
void armOnce(QTimer& timer, const std::optional<double>& seconds) {
    if (seconds) {
        timer.start(toMilliseconds(*seconds));
    }
}

QString randomHex(int length) {
    QString text;
    for (int i = 0; i < length; ++i) {
        // bounded(16) yields 0 to 15, so the literal's closing null is never picked.
        text.append(QLatin1Char("0123456789abcdef"[QRandomGenerator::global()->bounded(16)]));
    }
    return text;
}

const char* const kFailureReasons[] = {
    "context deadline exceeded",
    "connection reset by peer",
    "i/o timeout",
    "ssh: handshake failed: EOF",
};

}  // namespace

// servers_ must read the member config_, because the parameter config has been moved from by then.
// This relies on config_ being declared before servers_ in the class, as members are initialised
// in that order.
TunnelSimulation::TunnelSimulation(NoticeWriter& notices, HttpProxyServer& proxy,
                                   SimBehaviour behaviour, ClientConfig config, QObject* parent)
    : QObject(parent),
      notices_(notices),
      proxy_(proxy),
      behaviour_(std::move(behaviour)),
      config_(std::move(config)),
      servers_(config_.egressRegion) {
    pace_.setSingleShot(true);
    connect(&pace_, &QTimer::timeout, this, &TunnelSimulation::runNextStep);
    // bytesTimer_ and floodTimer_ are left out on purpose of this list: they have to repeat.
    for (QTimer* timer : {&fallbackTimer_, &deadTimer_, &reconnectTimer_, &exitTimer_, &crashTimer_,
                          &panicTimer_}) {
        timer->setSingleShot(true);
    }
    // The fall-back prints notices, so it takes its turn in the queue behind the steps already
    // waiting; die() prints nothing and can run straight from its timer.
    connect(&fallbackTimer_, &QTimer::timeout, this, [this] { enqueue([this] { fallBack(); }); });
    connect(&deadTimer_, &QTimer::timeout, this, &TunnelSimulation::die);
    connect(&bytesTimer_, &QTimer::timeout, this, &TunnelSimulation::bytesTick);
    // Only sets a flag: the reconnection itself happens at a later attempt(), which reads it
    // through attemptSucceeds().
    connect(&reconnectTimer_, &QTimer::timeout, this, [this] { reconnectDue_ = true; });
    // Printed directly, not queued, so steps still waiting do not delay the exit. Unlike
    // shutDown(), this way out does not report the tunnel as gone.
    connect(&exitTimer_, &QTimer::timeout, this, [this] {
        notices_.notice(QStringLiteral("Exiting"), QJsonObject{}, Kind::Always);
        emit exitRequested(behaviour_.exitCode);
    });
    connect(&crashTimer_, &QTimer::timeout, this, [] { crash(); });
    connect(&panicTimer_, &QTimer::timeout, this, [this] {
        notices_.raw(
            "panic: runtime error: invalid memory address or nil pointer dereference\n"
            "[signal SIGSEGV: segmentation violation code=0x1 addr=0x0 pc=0x8c3f1e]\n"
            "\n"
            "goroutine 37 [running]:\n"
            "github.com/Psiphon-Labs/psiphon-tunnel-core/psiphon.(*Tunnel).operateTunnel(...)\n"
            "\t/go/src/github.com/Psiphon-Labs/psiphon-tunnel-core/psiphon/tunnel.go:1204 "
            "+0x3ee\n"
            "created by github.com/Psiphon-Labs/psiphon-tunnel-core/psiphon.(*Tunnel).Activate\n"
            "\t/go/src/github.com/Psiphon-Labs/psiphon-tunnel-core/psiphon/tunnel.go:262 +0x51a");
        // A Go panic ends the process at once with exit status 2.
        std::_Exit(2);
    });
    // The interval sets only how often floodTick() looks; the rate comes from the elapsed time, so
    // a late tick loses no lines.
    floodTimer_.setInterval(10);
    connect(&floodTimer_, &QTimer::timeout, this, &TunnelSimulation::floodTick);
}

// The exit, crash and panic delays count from here, whereas those for the fall-back and the dead
// tunnel count from the tunnel coming up.
void TunnelSimulation::start() {
    armOnce(exitTimer_, behaviour_.exitAfterSeconds);
    armOnce(crashTimer_, behaviour_.crashAfterSeconds);
    armOnce(panicTimer_, behaviour_.panicAfterSeconds);
    if (behaviour_.floodLinesPerSecond > 0) {
        const double wait =
            behaviour_.floodAtEpochMs.value_or(0) - double(QDateTime::currentMSecsSinceEpoch());
        QTimer::singleShot(std::max(0, static_cast<int>(wait)), this, [this] {
            // Clock and timer start together, so floodTick() counts the lines due from the flood's
            // own beginning and owes none for the wait before it.
            floodClock_.start();
            floodTimer_.start();
        });
    }
    startUp();
}

// Adds a step at the end and wakes an idle queue without delay. While a step runs, pace_ has
// already fired and is inactive, so insideStep_ is what stops a nested call from starting it at 0
// and skipping the pacing; runNextStep() starts it afterwards.
void TunnelSimulation::enqueue(std::function<void()> step) {
    steps_.push_back(std::move(step));
    if (!insideStep_ && !pace_.isActive()) {
        pace_.start(0);
    }
}

void TunnelSimulation::runNextStep() {
    if (steps_.empty()) {
        return;
    }
    // The step is taken out of the queue before it runs, so that it may add steps itself and the
    // check afterwards sees only what is still to do.
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    insideStep_ = true;
    step();
    insideStep_ = false;
    // With the default of 100 ms, steps that are waiting run about ten a second. An empty queue
    // leaves the timer off until enqueue() starts it again.
    if (!steps_.empty()) {
        pace_.start(behaviour_.linePacingMs);
    }
}

// Queues the whole opening in the order it is to be printed; nothing is printed during the call
// itself. The last step enters the connecting phase.
void TunnelSimulation::startUp() {
    enqueue([this] {
        notices_.notice(
            QStringLiteral("BuildInfo"),
            QJsonObject{
                {QStringLiteral("buildInfo"),
                 QJsonObject{{QStringLiteral("buildDate"), QStringLiteral("2019-07-11T16:08:26Z")},
                             {QStringLiteral("buildRepo"), QStringLiteral("orvane sim-client")},
                             {QStringLiteral("buildRev"), QStringLiteral("sim")},
                             {QStringLiteral("goVersion"), QString()},
                             {QStringLiteral("values"), QJsonArray{}}}}},
            Kind::Always);
    });
    enqueue([this] {
        notices_.notice(QStringLiteral("SessionId"),
                        QJsonObject{{QStringLiteral("sessionId"), randomHex(32)}}, Kind::Always);
    });
    enqueue([this] { notices_.info(QStringLiteral("starting controller")); });
    if (config_.localSocksProxyPort != 0) {
        enqueue([this] {
            notices_.notice(QStringLiteral("ListeningSocksProxyPort"),
                            QJsonObject{{QStringLiteral("port"), config_.localSocksProxyPort}},
                            Kind::Always);
        });
    }
    enqueue([this] {
        notices_.notice(QStringLiteral("ListeningHttpProxyPort"),
                        QJsonObject{{QStringLiteral("port"), proxy_.serverPort()}}, Kind::Always);
    });
    enqueue([this] { notices_.info(QStringLiteral("starting establish tunnel workers")); });
    // Worked out once and captured by two steps, so that a candidate count of 0 and the absence of
    // attempts go together. An empty region means no choice was made and never counts as lacking a
    // server.
    const bool noServer = !config_.egressRegion.isEmpty() &&
                          behaviour_.regionsWithoutServer.contains(config_.egressRegion);
    enqueue([this, noServer] {
        // bounded(200) yields 0 to 199, so the count lies between 40 and 239.
        notices_.notice(QStringLiteral("CandidateServers"),
                        QJsonObject{{QStringLiteral("count"),
                                     noServer ? 0 : 40 + QRandomGenerator::global()->bounded(200)},
                                    {QStringLiteral("protocols"),
                                     QJsonArray::fromStringList(ServerCandidates::protocols())},
                                    {QStringLiteral("region"), config_.egressRegion}},
                        Kind::Diagnostic);
    });
    enqueue([this] {
        QStringList offered;
        for (const QString& region : ServerCandidates::regions()) {
            if (!behaviour_.regionsWithoutServer.contains(region)) {
                offered << region;
            }
        }
        notices_.notice(
            QStringLiteral("AvailableEgressRegions"),
            QJsonObject{{QStringLiteral("regions"), QJsonArray::fromStringList(offered)}},
            Kind::Always);
    });
    if (!behaviour_.nonJsonLine.isEmpty()) {
        enqueue([this] { notices_.raw(behaviour_.nonJsonLine.toUtf8()); });
    }
    enqueue([this, noServer] {
        phase_ = Phase::Connecting;
        attemptsInPhase_ = 0;
        if (noServer) {
            return;  // nothing to try: the client waits without a word, as the real one does
        }
        // neverConnect has to be tested here too: with addressesBeforeTunnel at 0 the tunnel would
        // otherwise come up despite it.
        if (behaviour_.neverConnect || behaviour_.addressesBeforeTunnel > 0) {
            attempt();
            return;
        }
        // With 0 addresses to try, the first server is taken without any ConnectingServer or
        // ConnectedServer notice.
        const ServerCandidate server = servers_.next();
        notices_.info(QStringLiteral("starting server context for %1").arg(addressOf(server)));
        enqueue([this, server] { comeUp(server); });
    });
}

void TunnelSimulation::fallBackNow() {
    if (phase_ == Phase::Up) {
        // Otherwise the scripted fall-back could still fire and queue a second one.
        fallbackTimer_.stop();
        enqueue([this] { fallBack(); });
    }
}

void TunnelSimulation::dieNow() {
    die();
}

void TunnelSimulation::shutDown() {
    proxy_.setServing(false);
    if (phase_ == Phase::Up) {
        notices_.notice(QStringLiteral("Tunnels"), QJsonObject{{QStringLiteral("count"), 0}},
                        Kind::Always);
    }
    notices_.notice(QStringLiteral("Exiting"), QJsonObject{}, Kind::Always);
    emit exitRequested(0);
}

// Expects attemptsInPhase_ to include the current try. After a fall-back both conditions must
// hold: with 5 addresses, 100 ms pacing and a reconnect after 2 s, the fifth try comes about 1 s
// in and still fails, and tries go on until the flag is set. Without reconnectAfterSeconds they go
// on for good.
bool TunnelSimulation::attemptSucceeds() const {
    if (phase_ == Phase::FallenBack) {
        return behaviour_.reconnectAfterSeconds.has_value() && reconnectDue_ &&
               attemptsInPhase_ >= behaviour_.fallbackAddresses;
    }
    return !behaviour_.neverConnect && attemptsInPhase_ >= behaviour_.addressesBeforeTunnel;
}

void TunnelSimulation::attempt() {
    const ServerCandidate server = servers_.next();
    // Counted before the check, so that addressesBeforeTunnel = 3 means tries 1 and 2 fail and the
    // third succeeds.
    ++attemptsInPhase_;
    notices_.notice(QStringLiteral("ConnectingServer"), serverData(server), Kind::Diagnostic);
    if (attemptSucceeds()) {
        enqueue([this, server] {
            notices_.notice(QStringLiteral("ConnectedServer"), serverData(server),
                            Kind::Diagnostic);
        });
        enqueue([this, server] {
            notices_.info(QStringLiteral("starting server context for %1").arg(addressOf(server)));
        });
        enqueue([this, server] { comeUp(server); });
        return;
    }
    enqueue([this, server] {
        const char* reason = kFailureReasons[QRandomGenerator::global()->bounded(
            static_cast<int>(std::size(kFailureReasons)))];
        notices_.notice(warningType(),
                        QStringLiteral("establish tunnel to %1 failed: %2")
                            .arg(addressOf(server), QLatin1String(reason)),
                        Kind::Diagnostic);
    });
    // Queued rather than called, so that an endless run of failures neither deepens the stack nor
    // blocks the event loop.
    enqueue([this] { attempt(); });
}

// phase_ does not change here but in tunnelUp(), one step later, so a fall-back or death asked for
// in between finds no tunnel and is ignored.
void TunnelSimulation::comeUp(const ServerCandidate& server) {
    // As the real client: the tunnel's rate limits, then its count (printed whatever
    // EmitDiagnosticNotices says: all that a client without diagnostics tells of its tunnel),
    // then ActiveTunnel.
    notices_.notice(
        QStringLiteral("TrafficRateLimits"),
        QJsonObject{
            {notices_.addressKey(), addressOf(server)},
            {QStringLiteral("upstreamBytesPerSecond"), behaviour_.upstreamBytesPerSecond},
            {QStringLiteral("downstreamBytesPerSecond"), behaviour_.downstreamBytesPerSecond}},
        Kind::Always);
    enqueue([this, server] { tunnelUp(server); });
}

void TunnelSimulation::tunnelUp(const ServerCandidate& server) {
    // Serve before announcing, so that whoever reacts to the notice finds the proxy ready.
    proxy_.setServing(true);
    phase_ = Phase::Up;
    // Kept for the notices that come later and are not handed a server: LivenessTest and
    // TotalBytesTransferred.
    server_ = server;
    notices_.notice(QStringLiteral("Tunnels"), QJsonObject{{QStringLiteral("count"), 1}},
                    Kind::Always);
    notices_.notice(QStringLiteral("ActiveTunnel"),
                    QJsonObject{{notices_.addressKey(), addressOf(server)},
                                {QStringLiteral("protocol"), server.protocol}},
                    Kind::Diagnostic);
    if (behaviour_.bytesNoticeSeconds > 0) {
        // At least 1 ms, since an interval of 0 would fire on every pass of the event loop.
        bytesTimer_.start(std::max(1, toMilliseconds(behaviour_.bytesNoticeSeconds)));
    }
    enqueue([this] {
        // The client's check that the new tunnel carries traffic: random amounts each way, all
        // of them received.
        const int upstream = QRandomGenerator::global()->bounded(1024, 4096);
        const int downstream = QRandomGenerator::global()->bounded(1024, 8192);
        notices_.notice(QStringLiteral("LivenessTest"),
                        QJsonObject{{notices_.addressKey(), addressOf(server_)},
                                    {QStringLiteral("upstreamBytes"), upstream},
                                    {QStringLiteral("receivedUpstreamBytes"), upstream},
                                    {QStringLiteral("downstreamBytes"), downstream},
                                    {QStringLiteral("receivedDownstreamBytes"), downstream}},
                        Kind::Always);
    });
    if (!everUp_) {
        enqueue([this] {
            notices_.notice(QStringLiteral("ClientRegion"),
                            QJsonObject{{QStringLiteral("region"), servers_.clientRegion()}},
                            Kind::Always);
        });
    }
    // The old value is saved before everUp_ is set, or the first tunnel would not be recognised
    // below.
    const bool firstTime = !everUp_;
    everUp_ = true;
    // Without repeatFallback only the first tunnel follows the script; later ones stay up until
    // fallBackNow() or dieNow() is called.
    if (firstTime || behaviour_.repeatFallback) {
        armOnce(fallbackTimer_, behaviour_.fallbackAfterSeconds);
        armOnce(deadTimer_, behaviour_.deadTunnelAfterSeconds);
    }
}

// Does nothing without a tunnel or when the proxy is already dead. phase_ stays Up, so a fall-back
// can still follow and end the dead tunnel.
void TunnelSimulation::die() {
    if (phase_ != Phase::Up || proxy_.isDead()) {
        return;
    }
    // Not a word: the notices go on as if the tunnel were fine (TotalBytesTransferred included).
    deadTimer_.stop();
    proxy_.dieSilently(behaviour_.deadTunnel);
}

void TunnelSimulation::fallBack() {
    // Checked again because the step may have waited in the queue: of two fall-backs queued for
    // one tunnel, the second must do nothing.
    if (phase_ != Phase::Up) {
        return;
    }
    proxy_.setServing(false);
    phase_ = Phase::FallenBack;
    // A death still pending for this tunnel must not strike the next one.
    deadTimer_.stop();
    bytesTimer_.stop();
    proxy_.takeRelayedBytes();  // what the failed tunnel relayed is not the next one's
    attemptsInPhase_ = 0;
    // Cleared before the timer is armed, so that a flag left from an earlier fall-back cannot let
    // the new round succeed too soon.
    reconnectDue_ = false;
    armOnce(reconnectTimer_, behaviour_.reconnectAfterSeconds);
    notices_.notice(warningType(), QStringLiteral("tunnel failed: ssh keep alive timed out"),
                    Kind::Diagnostic);
    enqueue([this] {
        notices_.notice(QStringLiteral("Tunnels"), QJsonObject{{QStringLiteral("count"), 0}},
                        Kind::Always);
    });
    enqueue([this] { attempt(); });
}

void TunnelSimulation::bytesTick() {
    const RelayedBytes relayed = proxy_.takeRelayedBytes();
    notices_.notice(QStringLiteral("TotalBytesTransferred"),
                    QJsonObject{{notices_.addressKey(), addressOf(server_)},
                                {QStringLiteral("sent"), relayed.sent},
                                {QStringLiteral("received"), relayed.received}},
                    Kind::Always);
}

void TunnelSimulation::floodTick() {
    // Lines owed since the flood began: at 250 lines a second, 30 ms make 7. The product is
    // computed in 64 bits because elapsed() returns a qint64.
    const qint64 due = behaviour_.floodLinesPerSecond * floodClock_.elapsed() / 1000;
    // A slow reader or a slow build may leave a backlog: work it off in slices, so that the
    // script's own timers still run in between.
    QElapsedTimer slice;
    slice.start();
    // Stops after about 20 ms even when lines are still due; floodWritten_ keeps the place and the
    // next tick goes on from there.
    for (; floodWritten_ < due && slice.elapsed() < 20; ++floodWritten_) {
        if (behaviour_.floodKind == FloodKind::Text) {
            notices_.raw(QByteArray("flood line ") + QByteArray::number(floodWritten_ + 1) +
                         " of the simulated client");
        } else {
            notices_.notice(QStringLiteral("Info"),
                            QStringLiteral("flood notice %1").arg(floodWritten_ + 1), Kind::Always);
        }
    }
}

QJsonObject TunnelSimulation::serverData(const ServerCandidate& server) const {
    QJsonObject data{{notices_.addressKey(), addressOf(server)},
                     {QStringLiteral("protocol"), server.protocol},
                     {QStringLiteral("region"), server.region}};
    // Tells only that an upstream proxy is set, with a fixed type; its URL stays out of the
    // notice.
    if (!config_.upstreamProxyUrl.isEmpty()) {
        data.insert(QStringLiteral("upstreamProxyType"), QStringLiteral("http"));
    }
    return data;
}

// The value has to suit the key from addressKey(), so both depend on the writer's generation.
QString TunnelSimulation::addressOf(const ServerCandidate& server) const {
    return notices_.generation() == NoticeGeneration::Legacy ? server.ipAddress
                                                             : server.diagnosticID;
}

QString TunnelSimulation::warningType() const {
    return notices_.generation() == NoticeGeneration::Legacy ? QStringLiteral("Alert")
                                                             : QStringLiteral("Warning");
}

}  // namespace sim
