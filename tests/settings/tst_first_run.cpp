/*
 * Checks that the first-run texts are shown until a start has stored exactly "1" under "Run", and
 * what happens when that marker cannot be read or kept. marker() builds a new object over the same
 * temporary folder at every call, so what one start wrote reaches the next only through the disk.
 * init() clears the marker's folder before each test, which makes the tests independent of their
 * order.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/OrvaneError.h"
#include "fakes/OddFile.h"
#include "platform/FirstRunMarker.h"
#include "settings/FirstRunCheck.h"

// The first-run marker in a folder of its own, and the first-run check over it.
class FirstRunTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_home;
    std::unique_ptr<platform::FirstRunMarker> marker() const {
        return platform::makeFirstRunMarkerAt(m_home.path().toStdString());
    }
    // Spelled out by hand so that a test can look at the file, or put something odd in its place,
    // without going through the marker. It has to match the place the marker uses below its
    // folder.
    QString runFile() const { return m_home.filePath("OrvaneXE@1/Run"); }

  private slots:
    void init() {
        QVERIFY(m_home.isValid());
        // Removing the whole folder also clears a "Run" that is itself a folder or a FIFO.
        QDir(m_home.filePath("OrvaneXE@1")).removeRecursively();
    }

    void firstStartShowsReadMeOnceThenNextStartNothing() {
        int shown = 0;
        QCOMPARE(marker()->readRegString("Run"), std::string());
        QVERIFY(settings::runFirstRunCheck(*marker(), [&] {
            // The marker is written only after the texts have been closed.
            QVERIFY(!QFile::exists(runFile()));
            ++shown;
        }));
        QCOMPARE(shown, 1);
        QCOMPARE(marker()->readRegString("Run"), std::string("1"));

        QVERIFY(!settings::runFirstRunCheck(*marker(), [&] { ++shown; }));
        QCOMPARE(shown, 1);
    }

    void anyOtherTextCountsAsFirstStart_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("zero") << QByteArray("0");
        QTest::newRow("empty") << QByteArray("");
        // The text counts only as a whole: nothing is trimmed, so "1\n" and " 1" differ from "1"
        // and show the texts again.
        QTest::newRow("one with line break") << QByteArray("1\n");
        QTest::newRow("padded") << QByteArray(" 1");
    }

    void anyOtherTextCountsAsFirstStart() {
        QFETCH(QByteArray, stored);
        marker()->writeRegString(stored.toStdString(), "Run");
        QCOMPARE(marker()->readRegString("Run"), stored.toStdString());
        int shown = 0;
        QVERIFY(settings::runFirstRunCheck(*marker(), [&] { ++shown; }));
        QCOMPARE(shown, 1);
        QCOMPARE(marker()->readRegString("Run"), std::string("1"));
    }

    void failingReadMeLeavesMarkerUnwritten() {
        QVERIFY_THROWS_EXCEPTION(core::OrvaneError, settings::runFirstRunCheck(*marker(), [] {
                                     throw core::OrvaneError("closed by an error");
                                 }));
        // The exception leaves the check before its write, so the next start shows the texts
        // again.
        QCOMPARE(marker()->readRegString("Run"), std::string());
    }

    // "Run" exists but holds no text value: a folder, a FIFO (never opened: that would wait
    // for a writer for ever) or more than any text value holds.
    void markerOfAnotherKindIsAnError_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("larger than a text value") << "large";
    }

    void markerOfAnotherKindIsAnError() {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(m_home.filePath("OrvaneXE@1")));
        if (!fakes::makeOddFile(kind, runFile(), 1 << 20, "1")) {
            QSKIP("no such file can be made here");
        }
        bool shown = false;
        QVERIFY_THROWS_EXCEPTION(core::OrvaneError,
                                 settings::runFirstRunCheck(*marker(), [&] { shown = true; }));
        // The marker is read before the texts are shown, and an unreadable one is not taken for a
        // first start.
        QVERIFY(!shown);
    }

    void unreachablePlaceShowsReadMeEveryStart() {
        QFile blocker(m_home.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A plain file stands where the folder should be, so nothing can be created below it. The
        // check still returns true and raises no error.
        const auto nowhere = platform::makeFirstRunMarkerAt(m_home.filePath("file").toStdString());
        int shown = 0;
        QVERIFY(settings::runFirstRunCheck(*nowhere, [&] { ++shown; }));
        QVERIFY(settings::runFirstRunCheck(*nowhere, [&] { ++shown; }));
        QCOMPARE(shown, 2);
    }
};

QTEST_GUILESS_MAIN(FirstRunTest)
#include "tst_first_run.moc"
