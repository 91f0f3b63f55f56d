// log-flood: how the window thread fares while a client floods its output.
//
//   log-flood sim SIM_CLIENT_PATH LINES_PER_SECOND SECONDS
//       runs the simulated client printing LINES_PER_SECOND extra notices a second;
//   log-flood burst LINES [LINES_PER_SECOND]
//       runs a shell that prints LINES address notices (each one is counted and logged) as
//       fast as the pipe takes them, far beyond what a real client prints, or paced at
//       LINES_PER_SECOND;
//   log-flood program ORVANE_PATH SIM_CLIENT_PATH FLOOD_AFTER_SECONDS SECONDS
//       runs the whole program (window and all, offscreen, Start pressed at start-up) over four
//       simulated clients that all start printing as fast as they can FLOOD_AFTER_SECONDS
//       after the program started (or as they start, when that is later), and samples the
//       program's resident set 20 times a second for SECONDS; prints the peak. It runs itself in
//       namespaces of its own (unshare), since Start ends every orvxN.exe on the machine and the
//       lines take fixed ports.
//
// Every line goes through the process runner, the notice reader and the batched log view, as
// in the window. A 10 ms timer on the window thread measures the longest the event loop went
// without turning: that is how long a click would wait. The program's resident set is
// sampled every tenth of the lines (burst) or every second (sim): with the log keeping only
// its newest lines it stays flat however long the client prints.
#include <unistd.h>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "IsolatedRun.h"
#include "app/LogView.h"
#include "core/RuntimeState.h"
#include "supervision/NoticeReader.h"
#include "supervision/ProcessRunner.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: log-flood sim SIM_CLIENT_PATH LINES_PER_SECOND SECONDS\n"
                 "       log-flood burst LINES [LINES_PER_SECOND]\n"
                 "       log-flood program ORVANE_PATH SIM_CLIENT_PATH FLOOD_AFTER_SECONDS "
                 "SECONDS\n");
    return 2;
}

// The resident set of process `pid` in MiB, as the kernel counts it; 0 where unknown.
double residentMiB(const QString& pid = QStringLiteral("self")) {
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    const double pages = fields.size() > 1 ? fields[1].toDouble() : 0;
    return pages * double(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

bool writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// How many simulated clients run now, and the CPU seconds they have spent.
std::pair<int, double> clientsRunning() {
    int count = 0;
    double seconds = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith("orvx")) {
            continue;
        }
        ++count;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray text = stat.readAll();
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 12) {
                seconds +=
                    (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
            }
        }
    }
    return {count, seconds};
}

// The whole program over four flooding clients: its resident set, sampled every 50 ms.
int floodProgram(const QStringList& args) {
    const QString orvane = args[1];
    const QString simClient = args[2];
    const double floodAfter = args[3].toDouble();
    const qint64 floodAt =
        QDateTime::currentMSecsSinceEpoch() + static_cast<qint64>(floodAfter * 1000);
    const qint64 seconds = args[4].toLongLong();
    QTemporaryDir dir;
    const QDir base(dir.filePath(QStringLiteral("base")));
    const QDir config(dir.filePath(QStringLiteral("config/Orvane XE")));
    bool laidOut = QDir().mkpath(config.path()) &&
                   writeFile(config.filePath(QStringLiteral("config.kfg")),
                             "[Orvane]\npressstart=1\n"
                             "checkurl=http://orvane-instance.test/generate_204\n");
    for (int n = 1; n <= 4 && laidOut; ++n) {
        const QDir folder(base.filePath(QStringLiteral("Resources/Psiphon%1").arg(n)));
        const QString exe = folder.filePath(QStringLiteral("orvx%1.exe").arg(n));
        laidOut = QDir().mkpath(folder.path()) && QFile::copy(simClient, exe) &&
                  QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner) &&
                  writeFile(folder.filePath(QStringLiteral("psiphon%1.config").arg(n)),
                            QStringLiteral(R"({"LocalHttpProxyPort":200%1,)"
                                           R"("EmitDiagnosticNotices":true})")
                                .arg(n)
                                .toUtf8()) &&
                  writeFile(folder.filePath(QStringLiteral("sim.json")),
                            QStringLiteral(R"({"instance":%1,"addressesBeforeTunnel":1,)"
                                           R"("floodLinesPerSecond":10000000,)"
                                           R"("floodKind":"notice","floodAtEpochMs":%2})")
                                .arg(n)
                                .arg(floodAt)
                                .toUtf8());
    }
    // Seen the Read Me already, as a user who starts it every day.
    const QDir marker(dir.filePath(QStringLiteral("config/OrvaneXE@1")));
    laidOut = laidOut && QDir().mkpath(marker.path()) &&
              writeFile(marker.filePath(QStringLiteral("Run")), "1");
    if (!laidOut) {
        std::fprintf(stderr, "cannot lay out the installation in %s\n", qPrintable(dir.path()));
        return 1;
    }
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start(orvane, {QStringLiteral("--base-dir"), base.path()});
    if (!program.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(orvane));
        return 1;
    }
    const QString pid = QString::number(program.processId());
    QElapsedTimer clock;
    clock.start();
    double peak = 0;
    qint64 peakAt = 0;
    std::vector<std::pair<qint64, double>> perSecond;
    while (clock.elapsed() < seconds * 1000 && program.state() == QProcess::Running) {
        const double mib = residentMiB(pid);
        if (mib > peak) {
            peak = mib;
            peakAt = clock.elapsed();
        }
        if (perSecond.empty() || clock.elapsed() / 1000 > perSecond.back().first) {
            perSecond.emplace_back(clock.elapsed() / 1000, mib);
        }
        program.waitForFinished(50);
    }
    const bool ranThrough = program.state() == QProcess::Running;
    const auto [clients, clientSeconds] = clientsRunning();
    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
    }
    std::printf("flood from %.1f s after start-up: peak resident set %.1f MiB at %.1f s%s\n",
                floodAfter, peak, double(peakAt) / 1000.0,
                ranThrough ? "" : " (the program ended early)");
    std::printf("%d clients running at the end, %.1f CPU seconds spent by them\n", clients,
                clientSeconds);
    std::printf("resident set (MiB) by second:");
    for (const auto& [second, mib] : perSecond) {
        std::printf(" %lld:%.1f", static_cast<long long>(second), mib);
    }
    std::printf("\n");
    return ranThrough ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string_view(argv[1]) == "program" &&
        !bench::runsIsolated("LOG_FLOOD_ISOLATED")) {
        bench::runIsolated(argv, "LOG_FLOOD_ISOLATED", "log-flood");
    }
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 5 && args[0] == QLatin1String("program")) {
        return floodProgram(args);
    }
    const bool sim = args.size() == 4 && args[0] == QLatin1String("sim");
    const bool burst = (args.size() == 2 || args.size() == 3) && args[0] == QLatin1String("burst");
    if (!sim && !burst) {
        return usage();
    }

    core::RuntimeState state;
    supervision::NoticeReader reader(state);
    LogView log;
    log.resize(320, 200);
    log.show();
    QObject::connect(&state, &core::RuntimeState::logAppended, &log, &LogView::appendLine);
    supervision::ProcessRunner runner;
    qint64 delivered = 0;
    qint64 sampleEvery = 0;  // lines between resident-set samples; 0 samples by the clock
    QList<QPair<qint64, double>> samples{{0, residentMiB()}};
    QObject::connect(&runner, &supervision::ProcessRunner::newLine,
                     [&](const QString& text, int type) {
                         ++delivered;
                         reader.handleLine(1, text, type);
                         if (sampleEvery > 0 && delivered % sampleEvery == 0) {
                             samples.append({delivered, residentMiB()});
                         }
                     });
    QTimer sampler;
    sampler.setInterval(1000);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        samples.append({delivered, residentMiB()});
    });

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 worstGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worstGap = std::max(worstGap, now - lastTick);
        lastTick = now;
    });

    QTemporaryDir dir;
    clock.start();
    ticker.start();
    if (sim) {
        const QString exe = dir.filePath(QStringLiteral("orvx1.exe"));
        if (!QFile::copy(args[1], exe) ||
            !writeFile(dir.filePath(QStringLiteral("psiphon1.config")),
                       R"({"LocalHttpProxyPort":0,"EmitDiagnosticNotices":true})") ||
            !writeFile(dir.filePath(QStringLiteral("sim.json")),
                       QStringLiteral(R"({"instance":1,"floodLinesPerSecond":%1,)"
                                      R"("floodKind":"notice"})")
                           .arg(args[2].toInt())
                           .toUtf8())) {
            std::fprintf(stderr, "cannot lay out the simulated client in %s\n",
                         qPrintable(dir.path()));
            return 1;
        }
        QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);
        runner.start(QStringLiteral("orvx1.exe -config psiphon1.config"), dir.path());
        sampler.start();
        const qint64 until = args[3].toLongLong() * 1000;
        while (clock.elapsed() < until) {
            app.processEvents(QEventLoop::WaitForMoreEvents);
        }
        (void)runner.stop();
    } else {
        const QString notice = QStringLiteral(
            R"({\"data\":{\"ipAddress\":\"10.1.2.3\"},\"noticeType\":\"ConnectingServer\",)"
            R"(\"showUser\":false,\"timestamp\":\"2019-07-15T08:41:02.114Z\"})");
        sampleEvery = std::max<qint64>(1, args[1].toLongLong() / 10);
        QString pacing;
        if (args.size() == 3) {
            // Lets the lines through in slices of a thousand, each when it is due.
            if (!writeFile(dir.filePath(QStringLiteral("pace.py")),
                           "import sys, time\n"
                           "rate, start, n = float(sys.argv[1]), time.monotonic(), 0\n"
                           "for line in sys.stdin:\n"
                           "    sys.stdout.write(line)\n"
                           "    n += 1\n"
                           "    if n % 1000 == 0:\n"
                           "        sys.stdout.flush()\n"
                           "        time.sleep(max(0.0, start + n / rate - time.monotonic()))\n")) {
                std::fprintf(stderr, "cannot write the pacing script in %s\n",
                             qPrintable(dir.path()));
                return 1;
            }
            pacing = QStringLiteral(" | python3 pace.py %1").arg(args[2].toLongLong());
        }
        runner.start(QStringLiteral("/bin/sh -c \"yes '%1' | head -n %2%3\"")
                         .arg(notice)
                         .arg(args[1].toLongLong())
                         .arg(pacing),
                     dir.path());
        while (runner.isRunning()) {
            app.processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    log.flush();
    const double seconds = double(clock.elapsed()) / 1000.0;
    std::printf(
        "%lld lines delivered in %.2f s (%.0f a second); longest event-loop stall %lld ms; "
        "%d log lines\n",
        static_cast<long long>(delivered), seconds, double(delivered) / seconds,
        static_cast<long long>(worstGap), log.lineCount());
    std::printf("resident set (MiB) after lines:");
    for (const auto& [lines, mib] : samples) {
        std::printf(" %lld:%.1f", static_cast<long long>(lines), mib);
    }
    std::printf("\n");
    return 0;
}
