#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QtTest>
#include <memory>

#include "app/SingleInstance.h"

using app::SingleInstance;
using Wish = SingleInstance::Wish;

namespace {

// A meeting place of this test's own, so that no Orvane of the machine's user is reached.
SingleInstance::Place placeIn(const QTemporaryDir& dir) {
#ifdef Q_OS_WIN
    const QString name =
        QStringLiteral("orvane-test-") + QUuid::createUuid().toString(QUuid::Id128);
#else
    const QString name = dir.filePath(QStringLiteral("orvane.socket"));
#endif
    return {name, dir.filePath(QStringLiteral("orvane.lock"))};
}

// A later start: another object in a thread of its own, since its hand-over waits for answers
// that this thread's event loop gives.
struct LaterStart {
    SingleInstance::Claim claim;
    bool listened = false;
};

LaterStart startLater(const SingleInstance::Place& place, const SingleInstance::Request& request,
                      SingleInstance::Waits waits = {}) {
    LaterStart result;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        SingleInstance later(place);
        result.claim = later.claim(request, waits);
        result.listened = later.listening();
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    return result;
}

}  // namespace

Q_DECLARE_METATYPE(Wish)

class SingleInstanceTest : public QObject {
    Q_OBJECT
  private slots:
    void laterStartHandsItsWishOver_data();
    void laterStartHandsItsWishOver();
    void quitWithNoneRunningEndsAtOnceAndTakesNoPlace();
    void runningCopyThatDoesNotAnswerIsNamed_data();
    void runningCopyThatDoesNotAnswerIsNamed();
    void leftoversOfACrashedCopyDoNotBlock_data();
    void leftoversOfACrashedCopyDoNotBlock();
};

void SingleInstanceTest::laterStartHandsItsWishOver_data() {
    QTest::addColumn<Wish>("wish");
    QTest::addColumn<QString>("givenBaseDir");  // "" = no --base-dir; "@" = the running one's
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("shows");
    QTest::addColumn<int>("quits");
    QTest::newRow("menu entry") << Wish::Show << "" << 0 << 1 << 0;
    QTest::newRow("login entry, minimized") << Wish::StayHidden << "" << 0 << 0 << 0;
    QTest::newRow("same folder, another spelling") << Wish::Show << "@/." << 0 << 1 << 0;
    QTest::newRow("another folder") << Wish::Show << "other" << 2 << 0 << 0;
    QTest::newRow("another folder, minimized") << Wish::StayHidden << "other" << 2 << 0 << 0;
    QTest::newRow("quit") << Wish::Quit << "" << 0 << 0 << 1;
    // A quit request ends whichever copy runs.
    QTest::newRow("quit, another folder") << Wish::Quit << "other" << 0 << 0 << 1;
}

void SingleInstanceTest::laterStartHandsItsWishOver() {
    QFETCH(Wish, wish);
    QFETCH(QString, givenBaseDir);
    QFETCH(int, exitCode);
    QFETCH(int, shows);
    QFETCH(int, quits);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("running")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("other")));
    const QString runningBaseDir = dir.filePath(QStringLiteral("running"));
    const auto place = placeIn(dir);

    auto* running = new SingleInstance(place);
    QSignalSpy showSpy(running, &SingleInstance::showRequested);
    QSignalSpy quitSpy(running, &SingleInstance::quitRequested);
    // As main does: a quit request ends the program, and with it the copy's socket.
    connect(running, &SingleInstance::quitRequested, running, &QObject::deleteLater);
    const auto first = running->claim({Wish::Show, runningBaseDir, true});
    QVERIFY(first.run);
    QVERIFY(running->listening());

    SingleInstance::Request request{wish, {}, !givenBaseDir.isEmpty()};
    if (request.baseDirGiven) {
        request.baseDir = givenBaseDir.startsWith(QLatin1Char('@'))
                              ? runningBaseDir + givenBaseDir.mid(1)
                              : dir.filePath(givenBaseDir);
    }
    const LaterStart later = startLater(place, request);

    QVERIFY(!later.claim.run);
    QVERIFY(!later.listened);
    QCOMPARE(later.claim.exitCode, exitCode);
    if (exitCode == 0) {
        QVERIFY2(later.claim.error.isEmpty(), qPrintable(later.claim.error));
    } else {
        // The message names the folder of the copy that runs, so the user knows where it is.
        QVERIFY2(later.claim.error.contains(QDir::toNativeSeparators(runningBaseDir)),
                 qPrintable(later.claim.error));
    }
    QCOMPARE(showSpy.size(), shows);
    QCOMPARE(quitSpy.size(), quits);
    if (quits == 0) {
        delete running;
    }
}

void SingleInstanceTest::quitWithNoneRunningEndsAtOnceAndTakesNoPlace() {
    QTemporaryDir dir;
    const auto place = placeIn(dir);

    const LaterStart quit = startLater(place, {Wish::Quit, {}, false});

    QVERIFY(!quit.claim.run);
    QCOMPARE(quit.claim.exitCode, 0);
    QVERIFY(!quit.listened);
    // The place is free for the next start.
    SingleInstance next(place);
    QVERIFY(next.claim({Wish::Show, dir.path(), false}).run);
    QVERIFY(next.listening());
}

void SingleInstanceTest::runningCopyThatDoesNotAnswerIsNamed_data() {
    QTest::addColumn<Wish>("wish");
    QTest::addColumn<bool>("greets");  // the copy greets but does not end when told to quit
    QTest::addColumn<QString>("error");
    QTest::newRow("hung copy") << Wish::Show << false << "does not answer";
    QTest::newRow("quit not carried out") << Wish::Quit << true << "did not end";
}

void SingleInstanceTest::runningCopyThatDoesNotAnswerIsNamed() {
    QFETCH(Wish, wish);
    QFETCH(bool, greets);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const auto place = placeIn(dir);
    std::unique_ptr<SingleInstance> running;
    QLocalServer hung;
    if (greets) {
        running = std::make_unique<SingleInstance>(place);
        QVERIFY(running->claim({Wish::Show, dir.path(), false}).run);
    } else {
        // Accepts connections (the system does) but never says a word.
        QVERIFY(hung.listen(place.serverName));
    }

    const LaterStart later = startLater(place, {wish, {}, false}, {.answerMs = 300, .endMs = 300});

    QVERIFY(!later.claim.run);
    QVERIFY(!later.listened);
    QCOMPARE(later.claim.exitCode, SingleInstance::kNoAnswer);
    QVERIFY2(later.claim.error.contains(error), qPrintable(later.claim.error));
}

void SingleInstanceTest::leftoversOfACrashedCopyDoNotBlock_data() {
    QTest::addColumn<QString>("left");
    QTest::newRow("socket of a copy that ran") << "socket";
    QTest::newRow("lock of a copy that was starting") << "lock";
}

void SingleInstanceTest::leftoversOfACrashedCopyDoNotBlock() {
    QFETCH(QString, left);
    QTemporaryDir dir;
    const auto place = placeIn(dir);
    QProcess crashed;
    crashed.start(QStringLiteral(SINGLE_INSTANCE_CRASH_PATH),
                  {place.serverName, place.lockPath, left});
    QVERIFY(crashed.waitForFinished(30000));
    QCOMPARE(crashed.exitCode(), 9);
    const QString leftover = left == QStringLiteral("lock") ? place.lockPath : place.serverName;
#ifdef Q_OS_WIN
    // A pipe goes with its process: only the lock file stays behind there.
    if (left == QStringLiteral("lock"))
#endif
        QVERIFY2(QFileInfo::exists(leftover), qPrintable(leftover));

    SingleInstance next(place);
    QSignalSpy showSpy(&next, &SingleInstance::showRequested);
    QVERIFY(next.claim({Wish::Show, dir.path(), false}).run);
    QVERIFY(next.listening());

    // And it is the copy that later starts reach.
    const LaterStart later = startLater(place, {Wish::Show, {}, false});
    QVERIFY(!later.claim.run);
    QCOMPARE(later.claim.exitCode, 0);
    QCOMPARE(showSpy.size(), 1);
}

QTEST_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
