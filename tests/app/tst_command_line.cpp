/*
 * Checks what CommandLine makes of a set of arguments and three candidate folders, and what its
 * other two functions then do with the result. A data row supplies arguments without the program
 * name, the test prepends "orvane", parse returns an outcome, and the assertions read its fields.
 * The outcome then goes to carryOut, which lays out folders or gives an exit status, or its two
 * texts go to report, which prints them or shows a box. The tests share one temporary tree built
 * by initTestCase, so files and folders made by one test are still there for those that follow.
 */
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "app/CommandLine.h"
#include "fakes/RecordingMessageSink.h"

using app::CommandLine;

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void helpAndVersionEndAtOnce_data();
    void helpAndVersionEndAtOnce();
    void usageErrorsEndWithStatus2_data();
    void usageErrorsEndWithStatus2();
    void runsInTheChosenFolder_data();
    void runsInTheChosenFolder();
    void perUserFolderLaidOutBeforeTheWindow();
    void quitAsksTheRunningCopyWhateverTheFolder_data();
    void quitAsksTheRunningCopyWhateverTheFolder();
    void withoutConsoleTextsGoToBoxes_data();
    void withoutConsoleTextsGoToBoxes();

  private:
    // Lives as long as the test object. Rows that write "@" in an argument mean this path, which
    // is put in when the row runs.
    QTemporaryDir m_root;
    // In order: the current folder, the program's folder and the per-user folder. The current
    // folder here is "home", which holds no Resources, so a plain start falls through to the
    // per-user folder.
    CommandLine::Folders m_folders;
};

void CommandLineTest::initTestCase() {
    // The version text is compared in full with "Orvane XE 1.2\n", so the number has to be fixed
    // before the first parse.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2"));
    QDir root(m_root.path());
    QVERIFY(root.mkpath(QStringLiteral("home")));
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    // Of the folders made here only this one holds Resources, which is what lets a start from it
    // count as portable.
    QVERIFY(root.mkpath(QStringLiteral("portable/Resources")));
    // data/Orvane is named but not created: the layout test has to see carryOut make it, the
    // missing parent "data" included.
    m_folders = {root.filePath(QStringLiteral("home")), root.filePath(QStringLiteral("bin")),
                 root.filePath(QStringLiteral("data/Orvane"))};
}

void CommandLineTest::helpAndVersionEndAtOnce_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shown");
    // Fragments that the help must contain, not its full text. The last one shows that the help
    // names the actual per-user folder, written with the system's separators.
    const QStringList help{
        "--base-dir <dir>",
        "--minimized",
        "--help",
        "--version",
        "Resources/Psiphon1..4",
        QDir::toNativeSeparators(m_root.filePath(QStringLiteral("data/Orvane")))};
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{"Orvane XE 1.2\n"};
    // The same folder without --version would be a usage error. Here the folder is not complained
    // about and the status stays 0.
    QTest::newRow("--version wins over a bad folder")
        << QStringList{"--version", "--base-dir", "/nowhere/at/all"}
        << QStringList{"Orvane XE 1.2\n"};
}

void CommandLineTest::helpAndVersionEndAtOnce() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shown);
    arguments.prepend(QStringLiteral("orvane"));

    const auto outcome = CommandLine::parse(arguments, m_folders);

    QVERIFY(!outcome.run);
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY(outcome.error.isEmpty());
    // A single expected text is the whole output and must match exactly. The six help fragments
    // are only searched for, so the help can be reworded around them.
    if (shown.size() == 1) {
        QCOMPARE(outcome.output, shown.constFirst());
    }
    for (const QString& text : shown) {
        QVERIFY2(outcome.output.contains(text), qPrintable(text));
    }
}

void CommandLineTest::usageErrorsEndWithStatus2_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing folder") << QStringList{"--base-dir", "@/nowhere"}
                                    << "The base directory \"@/nowhere\" does not exist.\n";
    QTest::newRow("a file as folder")
        << QStringList{"--base-dir=@/file"} << "The base directory \"@/file\" is not a folder.\n";
    QTest::newRow("no folder after the option")
        << QStringList{"--base-dir"} << "Missing value after '--base-dir'.";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("stray argument")
        << QStringList{"somewhere"} << "Unexpected argument \"somewhere\".";
    QTest::newRow("a value given to --minimized")
        << QStringList{"--minimized=yes"} << "Unexpected value after '--minimized'.";
}

void CommandLineTest::usageErrorsEndWithStatus2() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // Opening for writing creates the empty file that the "a file as folder" row points at. It
    // must exist before parse runs, or that row would get the "does not exist" message instead.
    QFile file(m_root.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Replaces inside each string, so "--base-dir=@/file" becomes the option with the real path
    // after the equals sign.
    arguments.replaceInStrings(QStringLiteral("@"), m_root.path());
    arguments.prepend(QStringLiteral("orvane"));

    auto outcome = CommandLine::parse(arguments, m_folders);

    QVERIFY(!outcome.run);
    QCOMPARE(outcome.exitCode, CommandLine::kUsageError);
    // The comparison above would hold for any value of the constant; this one pins the number that
    // callers of the program see.
    QCOMPARE(CommandLine::kUsageError, 2);
    QVERIFY(outcome.output.isEmpty());
    // Folders are named the system's way; "@/x" stands for a path, the option names do not.
    if (error.contains(QLatin1Char('@'))) {
        error = QDir::toNativeSeparators(error.replace(QLatin1Char('@'), m_root.path()));
    }
    // Only the start is compared, because more text can follow the message, such as the hint to
    // try "--help".
    QVERIFY2(outcome.error.startsWith(error), qPrintable(outcome.error));
    // For an outcome that must not run, carryOut hands back its exit code; a start that may go on
    // gives -1 instead.
    QCOMPARE(CommandLine::carryOut(outcome), 2);
}

void CommandLineTest::runsInTheChosenFolder_data() {
    // Both "current" and "baseDir" are relative to the temporary root and are completed in the
    // test.
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("baseDir");
    QTest::addColumn<bool>("firstLayout");
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<bool>("given");  // only a folder named on the command line is held
                                      // against the copy that runs
    QTest::newRow("portable") << "portable" << QStringList{} << "portable" << false << false
                              << false;
    // Neither "home" nor "bin" holds Resources, so the per-user folder is chosen and marked for
    // its first layout.
    QTest::newRow("installed") << "home" << QStringList{} << "data/Orvane" << true << false
                               << false;
    // The option wins although the current folder is a portable one. "home" has no Resources
    // either, yet a folder named by the user is not marked for a first layout.
    QTest::newRow("given") << "portable" << QStringList{"--base-dir", "@/home"} << "home" << false
                           << false << true;
    // What the login entry runs, with and without a folder of its own.
    QTest::newRow("installed, minimized")
        << "home" << QStringList{"--minimized"} << "data/Orvane" << true << true << false;
    QTest::newRow("given, minimized")
        << "portable" << QStringList{"--minimized", "--base-dir", "@/home"} << "home" << false
        << true << true;
}

void CommandLineTest::runsInTheChosenFolder() {
    QFETCH(QString, current);
    QFETCH(QStringList, arguments);
    QFETCH(QString, baseDir);
    QFETCH(bool, firstLayout);
    QFETCH(bool, minimized);
    QFETCH(bool, given);
    // A copy, so that the changed current folder does not leak into later tests that count on
    // "home".
    CommandLine::Folders folders = m_folders;
    folders.currentDir = m_root.filePath(current);
    arguments.replaceInStrings(QStringLiteral("@"), m_root.path());
    arguments.prepend(QStringLiteral("orvane"));

    const auto outcome = CommandLine::parse(arguments, folders);

    QVERIFY(outcome.run);
    QCOMPARE(outcome.baseDir, m_root.filePath(baseDir));
    QCOMPARE(outcome.firstLayout, firstLayout);
    QCOMPARE(outcome.minimized, minimized);
    QCOMPARE(outcome.baseDirGiven, given);
    QVERIFY(!outcome.quit);
    QVERIFY(outcome.output.isEmpty());
    QVERIFY(outcome.error.isEmpty());
}

void CommandLineTest::perUserFolderLaidOutBeforeTheWindow() {
    auto outcome = CommandLine::parse({QStringLiteral("orvane")}, m_folders);
    QVERIFY(outcome.firstLayout);

    // -1 means there is no exit status and the program should carry on to its window. The folders
    // checked below are made by this call, not by parse.
    QCOMPARE(CommandLine::carryOut(outcome), -1);

    for (int instance = 1; instance <= 4; ++instance) {
        QVERIFY(QFileInfo::exists(QStringLiteral("%1/Resources/Psiphon%2/PUT-CLIENT-HERE.txt")
                                      .arg(outcome.baseDir)
                                      .arg(instance)));
    }
    // Laid out, the per-user folder is still the per-user one: it is not taken for portable.
    QVERIFY(CommandLine::parse({QStringLiteral("orvane")}, m_folders).firstLayout);
}

void CommandLineTest::quitAsksTheRunningCopyWhateverTheFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("alone") << QStringList{"--quit"};
    // The installer sends it from wherever it runs; a folder that is gone does not stop it.
    QTest::newRow("with a missing folder")
        << QStringList{"--quit", "--base-dir", "/nowhere/at/all"};
}

void CommandLineTest::quitAsksTheRunningCopyWhateverTheFolder() {
    QFETCH(QStringList, arguments);
    arguments.prepend(QStringLiteral("orvane"));

    auto outcome = CommandLine::parse(arguments, m_folders);

    // Unlike --help, --quit does not end inside parse: the outcome still runs, with quit set to
    // tell the two kinds of run apart.
    QVERIFY(outcome.run);
    QVERIFY(outcome.quit);
    QVERIFY(outcome.error.isEmpty());
    // Nothing is laid out for a program that only asks another one to end.
    QVERIFY(!outcome.firstLayout);
}

void CommandLineTest::withoutConsoleTextsGoToBoxes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown");
    // The recording sink stores each box as its kind, a colon and the text, so a row checks the
    // kind of box along with the wording.
    QTest::newRow("--version") << QStringList{"--version"} << "plain: Orvane XE 1.2";
    QTest::newRow("--help") << QStringList{"--help"} << "plain: Usage: ";
    QTest::newRow("usage error") << QStringList{"--bogus"}
                                 << "error: Unknown option 'bogus'.\nTry \"--help\"";
}

void CommandLineTest::withoutConsoleTextsGoToBoxes() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    arguments.prepend(QStringLiteral("orvane"));
    const auto outcome = CommandLine::parse(arguments, m_folders);

    fakes::RecordingMessageSink boxes;
    CommandLine::report(outcome.output, outcome.error, /*console=*/false, boxes);
    // One of the two texts is empty in each row, so a single box also shows that an empty text
    // brings up none.
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.shown.constFirst().startsWith(shown), qPrintable(boxes.shown.constFirst()));

    // With a console to print to, the same texts are printed and no box comes up.
    fakes::RecordingMessageSink unused;
    CommandLine::report(outcome.output, outcome.error, /*console=*/true, unused);
    QVERIFY(unused.shown.isEmpty());
}

QTEST_MAIN(CommandLineTest)
#include "tst_command_line.moc"
