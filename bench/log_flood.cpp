// log-flood: how the window thread fares while a client floods its output.
//
//   log-flood sim SIM_CLIENT_PATH LINES_PER_SECOND SECONDS
//       runs the simulated client printing LINES_PER_SECOND extra notices a second;
//   log-flood burst LINES [LINES_PER_SECOND]
//       runs a shell that prints LINES address notices (each one is counted and logged) as
//       fast as the pipe takes them, far beyond what a real client prints, or paced at
//       LINES_PER_SECOND.
//
// Every line goes through the process runner, the notice reader and the batched log view, as
// in the window. A 10 ms timer on the window thread measures the longest the event loop went
// without turning: that is how long a click would wait. The program's resident set is
// sampled every tenth of the lines (burst) or every second (sim): with the log keeping only
// its newest lines it stays flat however long the client prints.
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <cstdio>

#include "app/LogView.h"
#include "core/RuntimeState.h"
#include "supervision/NoticeReader.h"
#include "supervision/ProcessRunner.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: log-flood sim SIM_CLIENT_PATH LINES_PER_SECOND SECONDS\n"
                 "       log-flood burst LINES [LINES_PER_SECOND]\n");
    return 2;
}

// The resident set of this process in MiB, as the kernel counts it; 0 where unknown.
double residentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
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
        static_cast<long long>(worstGap), log.document()->blockCount());
    std::printf("resident set (MiB) after lines:");
    for (const auto& [lines, mib] : samples) {
        std::printf(" %lld:%.1f", static_cast<long long>(lines), mib);
    }
    std::printf("\n");
    return 0;
}
