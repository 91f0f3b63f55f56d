#include <fcntl.h>
#include <signal.h>

#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cerrno>

#include "supervision/ProcessRunner.h"

using supervision::ProcessRunner;
using supervision::ProcessStartFailure;
using supervision::RunEnd;

Q_DECLARE_METATYPE(RunEnd)

namespace {

constexpr int kWaitMs = 20000;

// Collects the lines a runner delivers and notes any that arrive off the window thread.
struct LineLog {
    explicit LineLog(ProcessRunner& runner) {
        QObject::connect(&runner, &ProcessRunner::newLine, [this](const QString& text, int type) {
            if (QThread::currentThread() != qApp->thread()) {
                offThread = true;
            }
            lines.append({text, type});
        });
    }
    QStringList whole() const {
        QStringList result;
        for (const auto& [text, type] : lines) {
            if (type == 0) {
                result << text;
            }
        }
        return result;
    }
    QList<QPair<QString, int>> lines;
    bool offThread = false;
};

QString shell(const QString& script) {
    return QStringLiteral("/bin/sh -c \"%1\"").arg(script);
}

bool isZombie(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;  // gone
    }
    const QByteArray text = stat.readAll();
    if (text.isEmpty()) {
        return true;  // reaped between the open and the read
    }
    const auto close = text.lastIndexOf(')');
    return close >= 0 && text.mid(close + 2, 1) == "Z";
}

// Threads of this process that read a client's output, by the name the system shows.
int readerThreads() {
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "client output") {
            ++count;
        }
    }
    return count;
}

}  // namespace

class ProcessRunnerTest : public QObject {
    Q_OBJECT
  private slots:
    void deliversEveryLineInOrderOnTheWindowThread();
    void mergesStandardErrorAndEndsWithTheUnfinishedLine();
    void deliversALongLineFirstAsItsBeginning();
    void stopKillsTheChildAndDropsWhatIsUndelivered();
    void linesHeldByTheGateStayWithinTheBoundAndAllArrive();
    void signalsAnEndAfterTheLastLine_data();
    void signalsAnEndAfterTheLastLine();
    void stoppedRunSignalsNoEnd();
    void childThatDoesNotEndInTimeIsReportedNotWaitedFor();
    void refusesAStartWhileARunIsHeld();
    void refusesAnEmptyCommandLine();
    void reportsAProgramThatCannotStart();
    void runsTheProgramFromTheWorkingDirectory();
    void childDoesNotOutliveItsHost();
    void childHoldsNoneOfTheHostsDescriptors();
    void readsOnAThreadOnlyWhileARunIsHeld();
};

void ProcessRunnerTest::deliversEveryLineInOrderOnTheWindowThread() {
    ProcessRunner runner;
    LineLog log(runner);
    runner.start(shell(QStringLiteral("i=0; while [ $i -lt 3000 ]; do echo line$i; i=$((i+1)); "
                                      "done")),
                 QDir::tempPath());
    QVERIFY(runner.isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!runner.isRunning(), kWaitMs);

    QStringList expected;
    for (int i = 0; i < 3000; ++i) {
        expected << QStringLiteral("line%1").arg(i);
    }
    QCOMPARE(log.whole(), expected);
    QVERIFY(!log.offThread);
}

void ProcessRunnerTest::mergesStandardErrorAndEndsWithTheUnfinishedLine() {
    ProcessRunner runner;
    LineLog log(runner);
    runner.start(shell(QStringLiteral("echo out; echo err >&2; printf tail")), QDir::tempPath());
    QTRY_VERIFY_WITH_TIMEOUT(!runner.isRunning(), kWaitMs);
    // A child that ended by itself leaves the runner free for the next start.
    QCOMPARE(log.whole(), (QStringList{"out", "err", "tail"}));
    runner.start(shell(QStringLiteral("echo again")), QDir::tempPath());
    QTRY_VERIFY_WITH_TIMEOUT(!runner.isRunning(), kWaitMs);
    QCOMPARE(log.whole().last(), QStringLiteral("again"));
}

void ProcessRunnerTest::deliversALongLineFirstAsItsBeginning() {
    ProcessRunner runner;
    LineLog log(runner);
    // 3000 characters in one line: more than two read blocks.
    runner.start(shell(QStringLiteral("printf %03000d 7; echo")), QDir::tempPath());
    QTRY_VERIFY_WITH_TIMEOUT(!runner.isRunning(), kWaitMs);

    const QString whole = QString(2999, QLatin1Char('0')) + QLatin1Char('7');
    QVERIFY(log.lines.size() >= 3);
    QCOMPARE(log.lines.last(), qMakePair(whole, 0));
    int previousLength = 0;
    for (qsizetype i = 0; i + 1 < log.lines.size(); ++i) {
        const auto& [text, type] = log.lines.at(i);
        QCOMPARE(type, 1);
        QVERIFY(whole.startsWith(text));
        QVERIFY(text.size() > previousLength && text.size() <= previousLength + 1024);
        previousLength = int(text.size());
    }
}

void ProcessRunnerTest::stopKillsTheChildAndDropsWhatIsUndelivered() {
    ProcessRunner runner;
    LineLog log(runner);
    QTemporaryDir dir;
    // Prints without pause, so lines are always on their way when stop comes.
    runner.start(shell(QStringLiteral("echo $$ > pid; while :; do echo flood; done")), dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(log.lines.size() > 100, kWaitMs);
    QFile pidFile(dir.filePath(QStringLiteral("pid")));
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const pid_t child = pid_t(pidFile.readAll().trimmed().toInt());
    QVERIFY(child > 0);

    QVERIFY(!runner.stop().failed());
    QVERIFY(!runner.isRunning());
    const auto deliveredBeforeStop = log.lines.size();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(log.lines.size(), deliveredBeforeStop);
    // The child is gone, not merely forgotten.
    QCOMPARE(::kill(child, 0), -1);
    QCOMPARE(errno, ESRCH);

    // Stopping an idle runner does nothing; a new run starts at once.
    QVERIFY(!runner.stop().failed());
    runner.start(shell(QStringLiteral("echo next")), dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(!runner.isRunning(), kWaitMs);
    QCOMPARE(log.lines.last(), qMakePair(QStringLiteral("next"), 0));
}

// Whoever cannot take lines now closes the gate: they wait in the runner, counted against the
// backlog's bound, so that the client blocks on its full pipe instead of filling memory; once
// the gate opens every line comes, in order, and only then the end of the run.
void ProcessRunnerTest::linesHeldByTheGateStayWithinTheBoundAndAllArrive() {
    ProcessRunner runner;
    LineLog log(runner);
    bool open = false;
    int refusals = 0;
    runner.setDeliveryGate([&] {
        refusals += open ? 0 : 1;
        return open;
    });
    qsizetype linesAtEnd = -1;
    QObject::connect(&runner, &ProcessRunner::runEnded,
                     [&](const RunEnd&) { linesAtEnd = log.whole().size(); });
    // About 2.7 million characters, more than the bound.
    constexpr int kLines = 400000;
    runner.start(shell(QStringLiteral("seq 1 %1").arg(kLines)), QDir::tempPath());

    QTRY_VERIFY_WITH_TIMEOUT(runner.isReadingPaused(), kWaitMs);
    // Nothing more is read while the gate stays closed: the client waits on its pipe.
    const qsizetype waiting = runner.waitingChars();
    QTest::qWait(200);
    QCOMPARE(runner.waitingChars(), waiting);
    QVERIFY(waiting <= ProcessRunner::backlogBound() + 64 * 1024);
    QVERIFY(runner.isRunning());
    QVERIFY(log.lines.isEmpty());
    QCOMPARE(refusals, 1);  // asked once, then left alone until resumed

    open = true;
    runner.resumeDelivery();
    QTRY_VERIFY_WITH_TIMEOUT(!runner.isRunning(), kWaitMs);
    QStringList expected;
    expected.reserve(kLines);
    for (int i = 1; i <= kLines; ++i) {
        expected << QString::number(i);
    }
    QCOMPARE(log.whole(), expected);
    QCOMPARE(linesAtEnd, qsizetype(kLines));
    QCOMPARE(runner.waitingChars(), qsizetype(0));
}

void ProcessRunnerTest::signalsAnEndAfterTheLastLine_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<QString>("described");
    // Each prints 2000 lines and a last one without a line break before it ends.
    const QString lines = QStringLiteral(
        "i=0; while [ $i -lt 2000 ]; do echo l$i; i=$((i+1)); "
        "done; printf last; ");
    QTest::newRow("exit code 0") << lines + "exit 0" << RunEnd{false, 0} << "exit code 0";
    QTest::newRow("exit code 3") << lines + "exit 3" << RunEnd{false, 3} << "exit code 3";
    QTest::newRow("killed") << lines + "kill -9 $$" << RunEnd{true, 9} << "killed by signal 9";
    QTest::newRow("aborted") << lines + "kill -ABRT $$" << RunEnd{true, 6} << "killed by signal 6";
}

void ProcessRunnerTest::signalsAnEndAfterTheLastLine() {
    QFETCH(QString, script);
    QFETCH(RunEnd, end);
    QFETCH(QString, described);
    ProcessRunner runner;
    LineLog log(runner);
    QList<RunEnd> ends;
    qsizetype linesAtEnd = -1;
    bool runningAtEnd = true;
    QObject::connect(&runner, &ProcessRunner::runEnded, [&](const RunEnd& ended) {
        ends << ended;
        linesAtEnd = log.whole().size();
        runningAtEnd = runner.isRunning();
    });

    runner.start(shell(script), QDir::tempPath());
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, kWaitMs);
    QCOMPARE(ends.first(), end);
    QCOMPARE(ends.first().describe(), described);
    // Every line came before the end, and the runner was already free for a new start.
    QCOMPARE(linesAtEnd, 2001);
    QCOMPARE(log.whole().last(), QStringLiteral("last"));
    QVERIFY(!runningAtEnd);
    QTest::qWait(50);
    QCOMPARE(ends.size(), 1);
}

void ProcessRunnerTest::stoppedRunSignalsNoEnd() {
    ProcessRunner runner;
    LineLog log(runner);
    int ends = 0;
    QObject::connect(&runner, &ProcessRunner::runEnded, [&] { ++ends; });
    runner.start(shell(QStringLiteral("echo up; exec sleep 60")), QDir::tempPath());
    QTRY_COMPARE_WITH_TIMEOUT(log.whole(), QStringList{"up"}, kWaitMs);
    QVERIFY(!runner.stop().failed());
    // A run that ends by itself while the window thread is busy, then is stopped before its
    // end was handled, raises nothing either.
    runner.start(shell(QStringLiteral("exit 1")), QDir::tempPath());
    QThread::msleep(300);
    QVERIFY(!runner.stop().failed());
    QTest::qWait(100);
    QCOMPARE(ends, 0);
}

// A child that has not ended once the wait for its end is over is reported, and the runner is
// idle at once: the window thread never waits for a client as long as it likes. The child
// stands for one the system does not end in time: it is not told to end.
void ProcessRunnerTest::childThatDoesNotEndInTimeIsReportedNotWaitedFor() {
    QTemporaryDir dir;
    ProcessRunner runner({.forEnd = std::chrono::milliseconds(200), .end = [](QProcess&) {}});
    runner.start(shell(QStringLiteral("echo $$ > pid; exec sleep 60")), dir.path());
    QFile pidFile(dir.filePath(QStringLiteral("pid")));
    QTRY_VERIFY_WITH_TIMEOUT(pidFile.size() > 0, kWaitMs);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const pid_t child = pid_t(pidFile.readAll().trimmed().toInt());
    QVERIFY(child > 0);

    const core::Outcome stopped = runner.stop();
    QVERIFY(stopped.failed());
    QVERIFY2(stopped.message().contains(QStringLiteral("did not end in time")) &&
                 stopped.message().contains(QStringLiteral("sh")),
             qPrintable(stopped.message()));
    QVERIFY(!runner.isRunning());
    // It is not left running: once given up on, it is killed.
    QTRY_VERIFY_WITH_TIMEOUT(isZombie(child), kWaitMs);
}

void ProcessRunnerTest::refusesAStartWhileARunIsHeld() {
    ProcessRunner runner;
    LineLog log(runner);
    runner.start(shell(QStringLiteral("echo first; exec sleep 60")), QDir::tempPath());
    QTRY_VERIFY_WITH_TIMEOUT(log.whole() == QStringList{"first"}, kWaitMs);
    QVERIFY_THROWS_EXCEPTION(core::OrvaneError,
                             runner.start(shell(QStringLiteral("echo second")), QDir::tempPath()));
    QVERIFY(runner.isRunning());
    QVERIFY(!runner.stop().failed());
    QVERIFY(!runner.isRunning());
    QCOMPARE(log.whole(), QStringList{"first"});
}

void ProcessRunnerTest::refusesAnEmptyCommandLine() {
    ProcessRunner runner;
    for (const QString& commandLine : {QString(), QStringLiteral("   ")}) {
        try {
            runner.start(commandLine, QDir::tempPath());
            QFAIL("an empty command line was started");
        } catch (const ProcessStartFailure&) {
            QFAIL("an empty command line must be refused, not tried");
        } catch (const core::OrvaneError& error) {
            QVERIFY(error.message().contains(QStringLiteral("empty")));
        }
        QVERIFY(!runner.isRunning());
    }
}

void ProcessRunnerTest::reportsAProgramThatCannotStart() {
    QTemporaryDir dir;
    QFile notExecutable(dir.filePath(QStringLiteral("orvx1.exe")));
    QVERIFY(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.close();

    ProcessRunner runner;
    const QString commandLine = QStringLiteral("orvx1.exe -config psiphon1.config");
    try {
        runner.start(commandLine, dir.path());
        QFAIL("a file without execute permission was started");
    } catch (const ProcessStartFailure& failure) {
        QVERIFY2(failure.message().contains(commandLine), qPrintable(failure.message()));
        QVERIFY2(failure.message().contains(QStringLiteral("ermission")),
                 qPrintable(failure.message()));
    }
    QVERIFY(!runner.isRunning());
}

void ProcessRunnerTest::runsTheProgramFromTheWorkingDirectory() {
    // The first word names a program in the working directory, not one on the search path.
    QTemporaryDir dir;
    QFile script(dir.filePath(QStringLiteral("orvx2.exe")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"$PWD $1 $2\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);

    ProcessRunner runner;
    LineLog log(runner);
    runner.start(QStringLiteral("orvx2.exe -config \"psiphon 2.config\""), dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(!runner.isRunning(), kWaitMs);
    const QString canonical = QFileInfo(dir.path()).canonicalFilePath();
    QCOMPARE(log.whole(), QStringList{canonical + QStringLiteral(" -config psiphon 2.config")});
}

// Run as "--host DIR": starts a client that writes its process id into DIR/pid, waits for
// the file, then dies abruptly, as a crash would end Orvane.
static int hostARunnerAndDie(const QString& dir) {
    ProcessRunner runner;
    runner.start(shell(QStringLiteral("echo $$ > pid.tmp; mv pid.tmp pid; exec sleep 60")), dir);
    while (!QFile::exists(QDir(dir).filePath(QStringLiteral("pid")))) {
        QThread::msleep(10);
    }
    ::kill(::getpid(), SIGKILL);
    return 1;
}

void ProcessRunnerTest::childDoesNotOutliveItsHost() {
    QTemporaryDir dir;
    QProcess host;
    host.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--host"), dir.path()});
    QVERIFY(host.waitForFinished(kWaitMs));
    QCOMPARE(host.exitStatus(), QProcess::CrashExit);

    QFile pidFile(dir.filePath(QStringLiteral("pid")));
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const pid_t child = pid_t(pidFile.readAll().trimmed().toInt());
    QVERIFY(child > 0);
    // The orphan is reaped by init once killed; until then it may linger as a zombie.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(child, 0) == -1 || isZombie(child), kWaitMs);
}

// A client gets its standard streams and nothing else of the program's open descriptors. The
// relay's sockets are opened as this pipe is, without close-on-exec: a client that inherited
// a relay connection held it open after the relay had closed it, and the program on the line
// waited for an end that came only when that client ended.
void ProcessRunnerTest::childHoldsNoneOfTheHostsDescriptors() {
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    // Far above the few the shell opens itself (F_DUPFD sets no close-on-exec).
    const int inheritable = ::fcntl(ends[0], F_DUPFD, 300);
    QVERIFY(inheritable >= 300);
    ProcessRunner runner;
    LineLog log(runner);
    runner.start(shell(QStringLiteral("ls /proc/$$/fd")), QDir::tempPath());
    QTRY_VERIFY_WITH_TIMEOUT(!runner.isRunning(), kWaitMs);
    for (const int descriptor : {ends[0], ends[1], inheritable}) {
        ::close(descriptor);
    }

    const QStringList held = log.whole();
    for (const char* stream : {"0", "1", "2"}) {
        QVERIFY2(held.contains(QLatin1String(stream)), qPrintable(held.join(u' ')));
    }
    QVERIFY2(!held.contains(QString::number(inheritable)), qPrintable(held.join(u' ')));
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--host") {
        return hostARunnerAndDie(QString::fromLocal8Bit(argv[2]));
    }
    ProcessRunnerTest test;
    return QTest::qExec(&test, argc, argv);
}
// An idle runner holds no thread: the reader starts with a run and ends with it, whether the
// run is stopped, ends by itself or cannot start. (A joined thread may linger in /proc for a
// moment, hence the waits for none.)
void ProcessRunnerTest::readsOnAThreadOnlyWhileARunIsHeld() {
    ProcessRunner runner;
    LineLog log(runner);
    int ends = 0;
    QObject::connect(&runner, &ProcessRunner::runEnded, [&] { ++ends; });
    QCOMPARE(readerThreads(), 0);

    runner.start(shell(QStringLiteral("echo up; exec sleep 60")), QDir::tempPath());
    QTRY_COMPARE_WITH_TIMEOUT(log.whole(), QStringList{"up"}, kWaitMs);
    QCOMPARE(readerThreads(), 1);
    QVERIFY(!runner.stop().failed());
    QTRY_COMPARE_WITH_TIMEOUT(readerThreads(), 0, kWaitMs);

    runner.start(shell(QStringLiteral("echo again")), QDir::tempPath());
    QTRY_COMPARE_WITH_TIMEOUT(ends, 1, kWaitMs);
    QCOMPARE(log.whole(), (QStringList{"up", "again"}));
    QTRY_COMPARE_WITH_TIMEOUT(readerThreads(), 0, kWaitMs);

    QVERIFY_THROWS_EXCEPTION(
        ProcessStartFailure,
        runner.start(QStringLiteral("no-such-program-here"), QDir::tempPath()));
    QTRY_COMPARE_WITH_TIMEOUT(readerThreads(), 0, kWaitMs);
}

#include "tst_process_runner.moc"
