#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/ProcessTable.h"
#include "supervision/KillTask.h"
#ifndef Q_OS_WIN
#include "platform/posix/ProcFile.h"
#endif

// killTask against the machine's real process table, on copies of the scripted stand-in
// client (told to wait) that this test starts under names no other process carries.
class KillTaskTest : public QObject {
    Q_OBJECT
  private slots:
    void endsByImageName_data();
    void endsByImageName();
#ifndef Q_OS_WIN
    void unreadableProcessFileReadsAsGone();
#endif
};

void KillTaskTest::endsByImageName_data() {
    QTest::addColumn<QString>("imageName");  // the file the process runs as
    QTest::addColumn<QString>("argument");   // what killTask is given
    QTest::addColumn<bool>("ends");

    const QString id = QString::number(QCoreApplication::applicationPid());
    QTest::newRow("same name") << "OrvXTest" + id + ".exe"
                               << "OrvXTest" + id + ".exe" << true;
    QTest::newRow("letters in other case") << "OrvXTest" + id + ".exe"
                                           << "oRVxtEST" + id + ".EXE" << true;
    QTest::newRow("name without its extension") << "OrvXTest" + id + ".exe"
                                                << "OrvXTest" + id << false;
    QTest::newRow("longer than the kernel's short name")
        << "OrvaneSupervisionSleeper" + id + ".exe"
        << "orvanesupervisionsleeper" + id + ".exe" << true;
    QTest::newRow("only the start of a long name") << "OrvaneSupervisionSleeper" + id + ".exe"
                                                   << "OrvaneSupervisi" << false;
    QTest::newRow("another name") << "OrvXTest" + id + ".exe"
                                  << "OrvXTest" + id + "x.exe" << false;
}

void KillTaskTest::endsByImageName() {
    QFETCH(QString, imageName);
    QFETCH(QString, argument);
    QFETCH(bool, ends);

    QTemporaryDir dir;
    const QString copy = dir.filePath(imageName);
    QVERIFY(QFile::copy(QStringLiteral(SCRIPTED_CLIENT_PATH), copy));
    QFile script(dir.filePath(QStringLiteral("client-script.txt")));
    QVERIFY(script.open(QIODevice::WriteOnly) && script.write("hold\n") == 5);
    script.close();
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(copy, {});
    QVERIFY(process.waitForStarted());

    const auto processes = platform::makeProcessTable();
    if (ends) {
        supervision::killTask(*processes, argument);
        QVERIFY(process.waitForFinished(20000));
#ifndef Q_OS_WIN
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);  // SIGKILL
#endif
    } else {
        QCOMPARE(processes->killByImageName(argument.toStdString()), 0);
        // It was spared, not missed: its own name ends it.
        QCOMPARE(processes->killByImageName(imageName.toStdString()), 1);
        QVERIFY(process.waitForFinished(20000));
    }
}

#ifndef Q_OS_WIN
// A process that ends while the table is scanned leaves files that fail when read; that
// must read as "no longer there", never throw out of the scan. A directory fails the same way.
void KillTaskTest::unreadableProcessFileReadsAsGone() {
    QTemporaryDir dir;
    QCOMPARE(platform::readProcFile(dir.path().toStdString()), std::string());
    QCOMPARE(platform::readProcFile(dir.filePath(QStringLiteral("missing")).toStdString()),
             std::string());
    QCOMPARE(platform::readProcFile("/proc/self/comm"),
             QCoreApplication::applicationName().left(15).toStdString() + "\n");
}
#endif

QTEST_GUILESS_MAIN(KillTaskTest)
#include "tst_kill_task.moc"
