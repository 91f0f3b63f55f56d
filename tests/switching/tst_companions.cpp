// The companion programs' command lines: the SSH client's options stay what they are
// whatever is typed in the tunnel fields, and the real shell starts a program from the base
// directory, or quietly does nothing.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "SwitchingRig.h"
#include "platform/CommandLineSplitter.h"

using switching::Companions;

// Checks Companions from two sides: the texts it builds for the programs, and what happens when it
// opens them. The text tests call the static builders directly and take the result apart by the
// Windows quoting rules. The start tests call tunStart and tunStart2 over a SwitchingRig's state
// and settings, with either the rig's recording shell or the platform's real one. Which programs a
// call opens depends on settings.tun, and the state's toolsStarted flag tells whether the mode's
// starts are done.
class CompanionsTest : public QObject {
    Q_OBJECT

  private slots:
    void designStringsForOrdinaryValues();
    void typedTextStaysInsideItsOption_data();
    void typedTextStaysInsideItsOption();
    void realShellStartsFromBaseDir();
    void missingProgramsChangeNothing();
    void programsOpenWithTheMainWindowAsOwner();
};

// Pins the whole text, so a changed option, order or blank fails here. The password comes last and
// its quote stays open: by the Windows rules an unclosed quote runs to the end of the line, so the
// blank in "pa55 word" does not split it.
void CompanionsTest::designStringsForOrdinaryValues() {
    QCOMPARE(Companions::sshParameters(2, 1998, QStringLiteral("vps.example.net"),
                                       QStringLiteral("bob"), QStringLiteral("pa55 word")),
             nativePath(QStringLiteral(
                 "-profile=Resources\\Tools\\Bitvise\\Wendal2.bscp -loginOnStartup "
                 "-hide=main,trayWRC,trayTerm,traySFTP,trayRDP -openTerm=n -openSFTP=n "
                 "-reExecOnReconn=y -host=\"vps.example.net\" -port=\"443\" -proxy=y "
                 "-proxyType=HTTP -proxyServer=\"127.0.0.1\" -proxyPort=\"1998\" "
                 "-username=\"bob\" -password=\"pa55 word")));
    // Empty fields are passed as empty texts; the client is started all the same.
    QVERIFY(Companions::sshParameters(1, 1997, {}, {}, {})
                .endsWith(
                    QStringLiteral("-host=\"\" -port=\"443\" -proxy=y -proxyType=HTTP "
                                   "-proxyServer=\"127.0.0.1\" -proxyPort=\"1997\" -username=\"\" "
                                   "-password=\"")));
    QCOMPARE(Companions::proxifierParameters(core::WorkingMode::ListenOnly1997), QString());
    QCOMPARE(Companions::proxifierParameters(core::WorkingMode::ListenOnly1997And1998), QString());
}

void CompanionsTest::typedTextStaysInsideItsOption_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    QTest::newRow("ordinary") << "ssh.example.com"
                              << "alice"
                              << "s3cret";
    QTest::newRow("blanks") << "my host"
                            << "al ice"
                            << " pass word ";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // Left unescaped, the typed quote would close -host and the rest would become a second
    // -proxyServer, giving 15 arguments instead of 14.
    QTest::newRow("host adds a proxy option") << "evil\" -proxyServer=\"10.0.0.1"
                                              << "alice"
                                              << "s3cret";
    QTest::newRow("user ends its quotes") << "h"
                                          << "a\" -openTerm=y -x=\""
                                          << "p";
    // Backslashes are special only in front of a quote: n of them before a literal quote are
    // written as 2n+1. This host is h, two backslashes and a quote, so the command line needs five
    // backslashes before that quote.
    QTest::newRow("backslashes before quotes") << "h\\\\\""
                                               << "u\\\""
                                               << "p\\\"q";
    // Before a closing quote backslashes must be doubled, or the last one would escape the quote
    // and swallow the next option. The password has no closing quote, so its backslash must go out
    // single.
    QTest::newRow("trailing backslashes") << "host\\"
                                          << "user\\\\"
                                          << "pass\\";
    QTest::newRow("password quote") << "h"
                                    << "u"
                                    << "pa\"ss";
}

void CompanionsTest::typedTextStaysInsideItsOption() {
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, password);

    for (int line = 1; line <= 2; ++line) {
        const auto args = platform::splitWindowsCommandLine(
            Companions::sshParameters(line, line == 1 ? 1997 : 1998, host, user, password)
                .toStdString());
        // QCOMPARE leaves the function when it fails, so the indexes below are reached only with
        // all 14 arguments there. The text holds no program name: args[0] is already -profile.
        QCOMPARE(args.size(), std::size_t(14));
        QCOMPARE(QString::fromStdString(args[6]), QStringLiteral("-host=") + host);
        QCOMPARE(QString::fromStdString(args[7]), QStringLiteral("-port=443"));
        QCOMPARE(QString::fromStdString(args[10]), QStringLiteral("-proxyServer=127.0.0.1"));
        QCOMPARE(QString::fromStdString(args[11]),
                 QStringLiteral("-proxyPort=") + (line == 1 ? "1997" : "1998"));
        QCOMPARE(QString::fromStdString(args[12]), QStringLiteral("-username=") + user);
        QCOMPARE(QString::fromStdString(args[13]), QStringLiteral("-password=") + password);
    }
}

void CompanionsTest::realShellStartsFromBaseDir() {
#ifdef Q_OS_WIN
    QSKIP("The stand-in program is a POSIX shell script");
#else
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString toolDir = base.path() + QStringLiteral("/Resources/Tools/Proxifier");
    QVERIFY(QDir().mkpath(toolDir + QStringLiteral("/Profiles")));
    QVERIFY(QDir().mkpath(base.path() + QStringLiteral("/Resources/Psiphon2")));
    QFile profile(toolDir + QStringLiteral("/Profiles/WD9798.ppx"));
    QVERIFY(profile.open(QIODevice::WriteOnly));
    profile.close();
    // Stands in for Proxifier: notes where it runs, its arguments, and whether the profile
    // it was given can be opened from there.
    QFile program(toolDir + QStringLiteral("/Proxifier.exe"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    // The output is renamed only when complete, so the wait for started.txt cannot meet a
    // half-written file.
    program.write(
        "#!/bin/sh\n"
        "{ pwd; printf '%s\\n' \"$@\"; test -f \"$1\" && echo found; } > started.tmp\n"
        "mv started.tmp started.txt\n");
    // Closing writes out the buffered text; Linux also refuses to execute a file that is still
    // open for writing.
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);

    const QString previousDir = QDir::currentPath();
    SwitchingRig rig(base.path());
    rig.settings.tun = 4;
    // The rig's own companions use its recording shell, so a second Companions is built over the
    // same state with the real one.
    const auto shell = platform::makeShell();
    Companions companions(rig.state, rig.settings, rig.layout, *shell);
    companions.tunStart();
    QCOMPARE(QDir::currentPath(), previousDir);  // the program moves, not Orvane

    QVERIFY(rig.state.toolsStarted());
    QFile started(base.path() + QStringLiteral("/started.txt"));
    // The script runs in a process of its own, so its result can only be polled for.
    QTRY_VERIFY_WITH_TIMEOUT(started.exists(), 10000);
    QVERIFY(started.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(started.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // pwd may print the directory with symbolic links resolved, hence canonicalPath. The parameter
    // text has arrived as two arguments, with slashes in the profile path.
    QCOMPARE(lines, (QStringList{QDir(base.path()).canonicalPath(),
                                 "Resources/Tools/Proxifier/Profiles/WD9798.ppx", "silent-load",
                                 "found"}));
#endif
}

void CompanionsTest::missingProgramsChangeNothing() {
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SwitchingRig rig(base.path());
    const auto shell = platform::makeShell();
    Companions companions(rig.state, rig.settings, rig.layout, *shell);

    rig.settings.tun = 2;
    companions.tunStart();  // neither program exists: no error, no message
    // The flag records that the starts were tried, not that they worked.
    QVERIFY(rig.state.toolsStarted());

    rig.state.setToolsStarted(false);
    // Mode 5 splits its starts: tunStart leaves the flag down, and tunStart2 raises it.
    rig.settings.tun = 5;
    companions.tunStart();
    QVERIFY(!rig.state.toolsStarted());
    companions.tunStart2();
    QVERIFY(rig.state.toolsStarted());
}

void CompanionsTest::programsOpenWithTheMainWindowAsOwner() {
    SwitchingRig rig;
    rig.settings.tun = 5;  // both SSH clients and Proxifier
    rig.companions.tunStart();
    rig.companions.setOwnerWindow(0x4711);
    rig.companions.tunStart2();
    // One program comes from tunStart and two from tunStart2. The owner is read when a program is
    // opened, so setting it later does not change the first.
    QCOMPARE(rig.shell.programs.size(), std::size_t(3));
    QCOMPARE(rig.shell.programs[0].owner, platform::Shell::OwnerWindow(0));  // none set yet
    QCOMPARE(rig.shell.programs[1].owner, platform::Shell::OwnerWindow(0x4711));
    QCOMPARE(rig.shell.programs[2].owner, platform::Shell::OwnerWindow(0x4711));
}

QTEST_GUILESS_MAIN(CompanionsTest)
#include "tst_companions.moc"
