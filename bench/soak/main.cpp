// soak: the engine over four simulated clients for a long time, with traffic through both
// lines all the time while the clients fall back, are killed and are restarted.
//
//   soak [--duration T] [--warmup T] [--report-every T] [--limit MIB|off]
//        [--kickstart S|off] [--disturb-every T] [--stuck-ms MS] [--short-workers N]
//        [--short-pause-ms MS] [--long-workers N] [--long-mib N] [--long-rate-mib N]
//        [--verbose] [--host-prefix CMD]
//        [--whole-program [--program PATH] [--log-full-starts N] [--offscreen]]
//
// T is seconds, or a number with s, m or h. It runs in network, process and mount namespaces
// of its own (unshare), so that the engine's ending of clients by name and the fixed ports
// 1997, 1998 and 2001..2004 meet nothing else on the machine. Inside, it runs itself twice:
// as the driver (--in-namespaces), which makes the traffic, the disturbances and the report,
// and as the engine host (--engine-host), the process whose memory, descriptors, threads and
// children are measured. With --whole-program the program itself runs in place of the engine
// host, window and all, on a virtual display (WholeProgramRun.h). Exit status: 0 no fault, 1
// faults, 2 misused, 3 the run could not be carried out, 77 no namespaces to be had here.
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "EngineHost.h"
#include "SoakRun.h"
#include "WholeProgramRun.h"
#include "platform/MemoryUse.h"

namespace {

constexpr int kMisused = 2;
constexpr int kSkipped = 77;

// Seconds from "90", "90s", "10m" or "2h"; nothing when not such a text.
std::optional<int> seconds(const QString& text) {
    static const std::pair<QChar, int> units[] = {{u's', 1}, {u'm', 60}, {u'h', 3600}};
    int unit = 1;
    QString number = text;
    for (const auto& [suffix, factor] : units) {
        if (text.endsWith(suffix)) {
            unit = factor;
            number.chop(1);
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || value < 0) {
        return std::nullopt;
    }
    return int(value * unit);
}

// "off" or empty: the setting off (an empty text in the engine's settings).
QString switchable(const QString& text) {
    return text == QLatin1String("off") ? QString() : text;
}

std::optional<soak::SoakSettings> parseDriver(const QStringList& arguments) {
    QCommandLineParser parser;
    const auto option = [](const char* name, const char* about, const char* fallback) {
        return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(about),
                                  QStringLiteral("V"), QString::fromLatin1(fallback));
    };
    const QCommandLineOption duration = option("duration", "how long", "10m");
    const QCommandLineOption warmup = option("warmup", "warm-up (0: a sixth)", "0");
    const QCommandLineOption reportEvery = option("report-every", "progress interval", "60");
    const QCommandLineOption limit = option("limit", "auto reset limit, MiB", "200");
    const QCommandLineOption kickstart = option("kickstart", "kickstart seconds", "5");
    const QCommandLineOption disturbEvery = option("disturb-every", "disturbances", "20");
    const QCommandLineOption stuckMs = option("stuck-ms", "a stuck line", "5000");
    const QCommandLineOption shortWorkers = option("short-workers", "per line", "3");
    const QCommandLineOption shortPause = option("short-pause-ms", "between requests", "20");
    const QCommandLineOption longWorkers = option("long-workers", "per line", "1");
    const QCommandLineOption longMiB = option("long-mib", "size of a download", "8");
    const QCommandLineOption longRate = option("long-rate-mib", "MiB/s, 0 unpaced", "20");
    const QCommandLineOption inside(QStringLiteral("in-namespaces"), QStringLiteral("driver"));
    const QCommandLineOption hostPrefix(QStringLiteral("host-prefix"),
                                        QStringLiteral("runs the engine host"),
                                        QStringLiteral("CMD"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("events and disturbances on stderr"));
    const QCommandLineOption wholeProgram(QStringLiteral("whole-program"),
                                          QStringLiteral("the program, window included"));
    const QCommandLineOption program = option("program", "the program", ORVANE_PROGRAM_PATH);
    const QCommandLineOption logFullStarts = option("log-full-starts", "starts", "700");
    const QCommandLineOption offscreen(QStringLiteral("offscreen"),
                                       QStringLiteral("no virtual X display"));
    parser.addOptions({duration, warmup, reportEvery, limit, kickstart, disturbEvery, stuckMs,
                       shortWorkers, shortPause, longWorkers, longMiB, longRate, inside, verbose,
                       hostPrefix, wholeProgram, program, logFullStarts, offscreen});
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        return std::nullopt;
    }
    bool ok = true;
    const auto secondsOf = [&](const QCommandLineOption& o) {
        const auto value = seconds(parser.value(o));
        ok = ok && value.has_value();
        return value.value_or(0);
    };
    const auto count = [&](const QCommandLineOption& o, int low, int high) {
        bool valid = false;
        const int value = parser.value(o).toInt(&valid);
        ok = ok && valid && value >= low && value <= high;
        return value;
    };
    soak::SoakSettings settings;
    settings.durationSec = secondsOf(duration);
    settings.warmupSec = secondsOf(warmup);
    settings.reportEverySec = std::max(1, secondsOf(reportEvery));
    settings.limitMiB = switchable(parser.value(limit));
    settings.kickstartSec = switchable(parser.value(kickstart));
    settings.disturbEverySec = secondsOf(disturbEvery);
    settings.stuckMs = count(stuckMs, 100, 3600000);
    settings.traffic.shortWorkers = count(shortWorkers, 0, 64);
    settings.traffic.shortPauseMs = count(shortPause, 0, 60000);
    settings.traffic.longWorkers = count(longWorkers, 0, 16);
    settings.traffic.longBytes = std::uint64_t(count(longMiB, 1, 4096)) << 20;
    settings.traffic.longRate = std::uint64_t(count(longRate, 0, 4096)) << 20;
    settings.verbose = parser.isSet(verbose);
    settings.hostPrefix = parser.value(hostPrefix).split(u' ', Qt::SkipEmptyParts);
    settings.wholeProgram = parser.isSet(wholeProgram);
    // The whole program's soak is an hour with a reading every ten minutes unless told.
    if (settings.wholeProgram && !parser.isSet(duration)) {
        settings.durationSec = 3600;
    }
    if (settings.wholeProgram && !parser.isSet(reportEvery)) {
        settings.reportEverySec = 600;
    }
    settings.program = parser.value(program);
    settings.logFullStarts = count(logFullStarts, 0, 1000000);
    settings.offscreen = parser.isSet(offscreen);
    settings.simClient = QStringLiteral(SIM_CLIENT_PATH);
    settings.self = QCoreApplication::applicationFilePath();
    if (!ok || settings.durationSec < 10 || settings.warmupSec >= settings.durationSec) {
        return std::nullopt;
    }
    return settings;
}

// Runs this program again, as the driver, in network, process and mount namespaces of its
// own with loopback up. Returns only when that cannot be done.
int enterNamespaces(std::string self, int argc, char** argv) {
    if (std::system("unshare --user --map-root-user --net --pid --fork --mount-proc true "
                    ">/dev/null 2>&1") != 0) {
        std::fprintf(stderr,
                     "soak: no network and process namespaces of its own here "
                     "(unshare failed): not run\n");
        return kSkipped;
    }
    std::vector<char*> call{
        const_cast<char*>("unshare"),
        const_cast<char*>("--user"),
        const_cast<char*>("--map-root-user"),
        const_cast<char*>("--net"),
        const_cast<char*>("--pid"),
        const_cast<char*>("--fork"),
        const_cast<char*>("--kill-child"),
        const_cast<char*>("--mount-proc"),
        const_cast<char*>("sh"),
        const_cast<char*>("-c"),
        const_cast<char*>("ip link set lo up && exec \"$0\" --in-namespaces \"$@\"")};
    call.push_back(self.data());
    for (int i = 1; i < argc; ++i) {
        call.push_back(argv[i]);
    }
    call.push_back(nullptr);
    ::execvp("unshare", call.data());
    std::perror("soak: unshare");
    return 3;
}

int usage() {
    std::fprintf(stderr,
                 "usage: soak [--duration T] [--warmup T] [--report-every T] [--limit MIB|off]\n"
                 "            [--kickstart S|off] [--disturb-every T] [--stuck-ms MS]\n"
                 "            [--short-workers N] [--short-pause-ms MS] [--long-workers N]\n"
                 "            [--long-mib N] [--long-rate-mib N] [--verbose]\n"
                 "            [--host-prefix CMD]\n"
                 "            [--whole-program [--program PATH] [--log-full-starts N]\n"
                 "             [--offscreen]]\n"
                 "T: seconds, or a number with s, m or h; the duration at least 10 s\n");
    return kMisused;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const auto has = [&](const char* word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    if (has("--engine-host")) {
        // As the program does, before any thread starts.
        platform::limitAllocatorArenas();
        QCoreApplication application(argc, argv);
        QCommandLineParser parser;
        const QCommandLineOption host(QStringLiteral("engine-host"), QStringLiteral("host"));
        const QCommandLineOption base(QStringLiteral("base"), {}, QStringLiteral("DIR"));
        const QCommandLineOption limit(QStringLiteral("limit"), {}, QStringLiteral("MIB"));
        const QCommandLineOption kickstart(QStringLiteral("kickstart"), {}, QStringLiteral("S"));
        parser.addOptions({host, base, limit, kickstart});
        if (!parser.parse(application.arguments())) {
            return kMisused;
        }
        return soak::runEngineHost(
            {parser.value(base), parser.value(limit), parser.value(kickstart)});
    }
    if (!has("--in-namespaces")) {
        QCoreApplication application(argc, argv);
        if (!parseDriver(application.arguments())) {
            return usage();
        }
        return enterNamespaces(QCoreApplication::applicationFilePath().toStdString(), argc, argv);
    }
    QCoreApplication application(argc, argv);
    const auto settings = parseDriver(application.arguments());
    if (!settings) {
        return usage();
    }
    return settings->wholeProgram ? soak::runWholeProgram(*settings) : soak::runSoak(*settings);
}
