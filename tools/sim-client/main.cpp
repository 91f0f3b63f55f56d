// The simulated Psiphon console client. Usage: sim-client -config FILE (other flags ignored).
// Behaviour per copy comes from an optional sim.json beside the executable (see README.md).

#include "ClientConfig.h"
#include "HttpProxyServer.h"
#include "NoticeWriter.h"
#include "ProcessSignals.h"
#include "SimBehaviour.h"
#include "TunnelSimulation.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// The value of -config / --config, as "-config FILE" or "-config=FILE".
QString configPath(const QStringList& arguments) {
    // Starts at 1 to skip the program name. The first match wins; a flag that stands last without
    // a value is passed over, and the empty result makes main() stop with an error.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        for (const QString& flag : {QStringLiteral("-config"), QStringLiteral("--config")}) {
            if (argument == flag && i + 1 < arguments.size()) {
                return arguments[i + 1];
            }
            if (argument.startsWith(flag + QLatin1Char('='))) {
                // For "-config=a.json" the flag has 7 characters, so the value starts at index 8,
                // after the equals sign.
                return argument.mid(flag.size() + 1);
            }
        }
    }
    return {};
}

// Makes its own writer because it is also needed before the generation and the diagnostics setting
// are known. Returns the exit code, so that callers can write "return fail(...)".
int fail(const QString& message) {
    sim::NoticeWriter(stderr, true, sim::NoticeGeneration::Legacy)
        .notice(QStringLiteral("Error"), message, sim::NoticeWriter::Kind::Always);
    return 1;
}

}  // namespace

// Sets up in order of dependence: config file, sim.json, notice format, listening proxy, then the
// simulation and its signals. Any failure on the way ends with an Error notice and exit code 1,
// before the event loop starts.
int main(int argc, char** argv) {
#ifdef _WIN32
    // Line ends as the client writes them, "\n", not turned into "\r\n" by the C runtime.
    _setmode(_fileno(stderr), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
#ifdef SIGPIPE
    // By default, writing to a pipe whose reader has gone would kill the process; ignored, the
    // write merely fails.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);

    const QString path = configPath(QCoreApplication::arguments());
    if (path.isEmpty()) {
        return fail(QStringLiteral("no config file given: run with -config FILE"));
    }
    QString error;
    const std::optional<sim::ClientConfig> config = sim::ClientConfig::load(path, error);
    if (!config) {
        return fail(error);
    }
    // Needs the application object, and looks beside the executable, not in the working directory,
    // so copies in separate folders can behave differently.
    const QString simJsonPath =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sim.json"));
    const std::optional<sim::SimBehaviour> behaviour = sim::SimBehaviour::load(simJsonPath, error);
    if (!behaviour) {
        return fail(error);
    }
    // The config file's setting goes before that of sim.json, and Legacy applies when neither
    // gives one.
    sim::NoticeGeneration generation =
        behaviour->noticeGeneration.value_or(sim::NoticeGeneration::Legacy);
    if (!config->noticeGeneration.isEmpty()) {
        const auto fromConfig = sim::noticeGenerationFromName(config->noticeGeneration);
        if (!fromConfig) {
            return fail(QStringLiteral("config file %1: noticeGeneration must be \"legacy\" or "
                                       "\"current\"")
                            .arg(path));
        }
        generation = *fromConfig;
    }
    sim::NoticeWriter notices(stderr, config->emitDiagnosticNotices, generation);

    sim::HttpProxyServer proxy;
    if (!proxy.listenOnLoopback(static_cast<quint16>(config->localHttpProxyPort))) {
        notices.notice(QStringLiteral("HttpProxyPortInUse"),
                       QJsonObject{{QStringLiteral("port"), config->localHttpProxyPort}},
                       sim::NoticeWriter::Kind::Always, true);
        return fail(QStringLiteral("cannot listen on 127.0.0.1:%1: %2")
                        .arg(config->localHttpProxyPort)
                        .arg(proxy.errorString()));
    }
    // Read back from the proxy once it listens. Port 2005, for example, makes this instance 5
    // unless sim.json names another.
    const int port = proxy.serverPort();
    const int instance = behaviour->instance.value_or(port - 2000);
    proxy.setInstanceText(QStringLiteral("instance %1 port %2\n").arg(instance).arg(port).toUtf8());

    // The simulation keeps references to notices and proxy, so both are declared before it and
    // destroyed after it.
    sim::TunnelSimulation simulation(notices, proxy, *behaviour, *config);
    sim::ProcessSignals processSignals;
    QObject::connect(&processSignals, &sim::ProcessSignals::terminationRequested, &simulation,
                     &sim::TunnelSimulation::shutDown);
    QObject::connect(&processSignals, &sim::ProcessSignals::fallbackRequested, &simulation,
                     &sim::TunnelSimulation::fallBackNow);
    QObject::connect(&processSignals, &sim::ProcessSignals::deadTunnelRequested, &simulation,
                     &sim::TunnelSimulation::dieNow);
    QObject::connect(&processSignals, &sim::ProcessSignals::rateReloadRequested, &simulation,
                     [&simulation, simJsonPath] { simulation.reloadRateLimits(simJsonPath); });
    // Connected before start(), which itself only arms timers and queues steps; the exit request
    // therefore comes once exec() is running, and its code becomes the return value below.
    QObject::connect(&simulation, &sim::TunnelSimulation::exitRequested, &app,
                     [](int code) { QCoreApplication::exit(code); });
    simulation.start();
    return QCoreApplication::exec();
}
