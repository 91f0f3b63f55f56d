/*
 * Checks which folder BaseDirectory::choose settles on and the source it reports, the exact words
 * of its refusals, and what createLayout puts on disk. The tests of choose build a Folders tree,
 * pass its three paths and sometimes a given folder, and compare the returned choice. The scratch
 * path is known only at run time, so table rows write "@" for it and the test functions fill it
 * in. The layout test calls createLayout twice on one folder, so its steps depend on their order.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/BaseDirectory.h"

using core::BaseDirectory;
using Source = BaseDirectory::Source;

// addColumn<Source> and QFETCH handle the column through Qt's meta-type system, which has to know
// the enum.
Q_DECLARE_METATYPE(BaseDirectory::Source)

// Three folders in a scratch folder: the current directory, the program's folder and the
// per-user data folder. In the first two, Resources is a folder ("dir"), a file ("file") or
// missing (""), as a row asks.
struct Folders {
    // Must stay the first member: members are initialised in declaration order, and the three
    // paths below are built from it.
    QTemporaryDir root;
    QString current = root.filePath(QStringLiteral("current"));
    QString program = root.filePath(QStringLiteral("program"));
    // Only a path; the constructor does not make this folder, so chosenFolder can check that
    // choosing did not make it either.
    QString data = root.filePath(QStringLiteral("data"));

    Folders(const QString& currentResources, const QString& programResources) {
        // mkpath makes missing parents too, so this one call gives both "current" and
        // "current/given". The parents must exist before makeResources, because opening a file
        // does not create its folder.
        QDir(root.path()).mkpath(QStringLiteral("current/given"));
        QDir(root.path()).mkpath(QStringLiteral("program"));
        makeResources(current, currentResources);
        makeResources(program, programResources);
    }

    static void makeResources(const QString& dir, const QString& kind) {
        const QString path = dir + QStringLiteral("/Resources");
        if (kind == QLatin1String("dir")) {
            QDir().mkpath(path);
        } else if (kind == QLatin1String("file")) {
            // The temporary QFile closes at the end of the statement and leaves an empty file
            // behind.
            QFile(path).open(QIODevice::WriteOnly);
        }
    }
};

class BaseDirectoryTest : public QObject {
    Q_OBJECT
  private slots:
    void chosenFolder_data();
    void chosenFolder();
    void refusedFolder_data();
    void refusedFolder();
    void unreadableFolderRefused();
    void layoutCreatedOnceWithNotes();
};

void BaseDirectoryTest::chosenFolder_data() {
    QTest::addColumn<QString>("currentResources");
    QTest::addColumn<QString>("programResources");
    // A null text means that no folder was given, which differs from a given but empty one;
    // refusedFolder_data has a row for the latter.
    QTest::addColumn<QString>("given");
    QTest::addColumn<Source>("source");
    QTest::addColumn<QString>("folder");  // under the scratch folder

    QTest::newRow("portable: the current directory first")
        << "dir"
        << "dir" << QString() << Source::CurrentDir << "current";
    QTest::newRow("portable: the program's folder")
        << ""
        << "dir" << QString() << Source::ProgramDir << "program";
    QTest::newRow("installed: the per-user folder")
        << ""
        << "" << QString() << Source::UserData << "data";
    QTest::newRow("a Resources file is no Resources folder")
        << "file"
        << "file" << QString() << Source::UserData << "data";
    QTest::newRow("given, relative to the current directory, wins over Resources/")
        << "dir"
        << "dir"
        << "given" << Source::CommandLine << "current/given";
    // The folder is the one the program's folder row expects, so only the source tells the two
    // cases apart.
    QTest::newRow("given, absolute, even without Resources/")
        << ""
        << ""
        << "@/program" << Source::CommandLine << "program";
}

void BaseDirectoryTest::chosenFolder() {
    QFETCH(QString, currentResources);
    QFETCH(QString, programResources);
    QFETCH(QString, given);
    QFETCH(Source, source);
    QFETCH(QString, folder);
    Folders f(currentResources, programResources);
    std::optional<QString> option;
    if (!given.isNull()) {
        // A relative text such as "given" holds no "@" and passes through unchanged.
        option = given.replace(QLatin1Char('@'), f.root.path());
    }

    const auto choice = BaseDirectory::choose(f.current, f.program, f.data, option);

    QVERIFY2(choice.ok(), qPrintable(choice.error));
    QCOMPARE(choice.source, source);
    // For the relative row this is current/given in the scratch folder, so the text must be
    // resolved against the path passed as current, not the working directory of the test process.
    QCOMPARE(choice.path, QDir(f.root.filePath(folder)).absolutePath());
    QVERIFY(QDir::isAbsolutePath(choice.path));
    // Choosing creates nothing: the per-user folder is laid out by createLayout.
    QVERIFY(!QFileInfo::exists(f.data));
}

void BaseDirectoryTest::refusedFolder_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << "@/nowhere"
                             << "The base directory \"@/nowhere\" does not exist.";
    QTest::newRow("empty") << ""
                           << "The base directory \"\" does not exist.";
    QTest::newRow("a file") << "@/file"
                            << "The base directory \"@/file\" is not a folder.";
}

void BaseDirectoryTest::refusedFolder() {
    QFETCH(QString, given);
    QFETCH(QString, message);
    // Both Resources folders are there, so a refusal also shows that a bad given folder does not
    // fall back to them.
    Folders f(QStringLiteral("dir"), QStringLiteral("dir"));
    QFile file(f.root.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString root = QDir::toNativeSeparators(f.root.path());

    const auto choice =
        BaseDirectory::choose(f.current, f.program, f.data, given.replace('@', f.root.path()));

    QVERIFY(!choice.ok());
    QVERIFY(choice.path.isEmpty());
    QCOMPARE(choice.error, message.replace(QLatin1Char('@'), root));
}

// A folder without read and search permission. The superuser reads every folder, so as root
// the check runs in a child process that has become the unprivileged user "nobody".
void BaseDirectoryTest::unreadableFolderRefused() {
    Folders f({}, {});
    const QString locked = f.root.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    // QTemporaryDir gives access to its owner only. Without search permission here, "nobody" would
    // be stopped at the parent and never reach the locked folder itself.
    QVERIFY(::chmod(QFile::encodeName(f.root.path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0) == 0);
    // Gives a bool instead of using QVERIFY, so that the child process can hand the result over as
    // its exit status.
    const auto refusedAsUnreadable = [&] {
        const auto choice = BaseDirectory::choose(f.current, f.program, f.data, locked);
        return !choice.ok() &&
               choice.error == QStringLiteral("The base directory \"%1\" cannot be read.")
                                   .arg(QDir::toNativeSeparators(locked));
    };

    if (::geteuid() != 0) {
        QVERIFY(refusedAsUnreadable());
    } else {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // Exit status 0 means refused as expected, 1 not so, 3 that the user could not be changed.
        // _exit runs no destructors, so the child's copy of the scratch folder object does not
        // delete the folder the parent still uses.
        if (child == 0) {
            // The group goes first: once setuid has given up root, setgid would no longer be
            // permitted.
            const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
            ::_exit(!dropped ? 3 : refusedAsUnreadable() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // The exit status has a meaning only after a normal exit; a child killed by a signal fails
        // here.
        QVERIFY(WIFEXITED(status));
        ::chmod(QFile::encodeName(locked).constData(), 0755);
        // QSKIP leaves the function at once, which is why the permissions are put back before this
        // test.
        if (WEXITSTATUS(status) == 3) {
            // Root in a user namespace that maps no other user reads every folder.
            QSKIP("root cannot become another user here, so no folder is unreadable to it");
        }
        QCOMPARE(WEXITSTATUS(status), 0);
    }
    ::chmod(QFile::encodeName(locked).constData(), 0755);
}

void BaseDirectoryTest::layoutCreatedOnceWithNotes() {
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("Orvane"));

    // An empty text means success; a failure is told in words, as the end of this test shows.
    QCOMPARE(BaseDirectory::createLayout(data), QString());

    for (int instance = 1; instance <= 4; ++instance) {
        QFile note(
            QStringLiteral("%1/Resources/Psiphon%2/PUT-CLIENT-HERE.txt").arg(data).arg(instance));
        QVERIFY2(note.open(QIODevice::ReadOnly), qPrintable(note.fileName()));
        const QString text = QString::fromUtf8(note.readAll());
        QVERIFY(text.contains(QStringLiteral("orvx%1.exe").arg(instance)));
        QVERIFY(text.contains(QStringLiteral("psiphon%1.config").arg(instance)));
        QVERIFY(text.contains(QStringLiteral("proxy port %1)").arg(2000 + instance)));
        // The note must not name the next instance's program, counted round: 1 checks for 2, and 4
        // checks for 4 % 4 + 1 = 1.
        QVERIFY(!text.contains(QStringLiteral("orvx%1.exe").arg(instance % 4 + 1)));
    }

    // A later start keeps what the user did there: a removed note stays removed, a folder
    // that went missing comes back with its note.
    QVERIFY(QFile::remove(data + QStringLiteral("/Resources/Psiphon1/PUT-CLIENT-HERE.txt")));
    QVERIFY(QDir(data + QStringLiteral("/Resources/Psiphon2")).removeRecursively());
    QCOMPARE(BaseDirectory::createLayout(data), QString());
    QVERIFY(!QFileInfo::exists(data + QStringLiteral("/Resources/Psiphon1/PUT-CLIENT-HERE.txt")));
    QVERIFY(QFileInfo::exists(data + QStringLiteral("/Resources/Psiphon2/PUT-CLIENT-HERE.txt")));

    // Where no folder can be made, the text says which.
    QFile blocker(root.filePath(QStringLiteral("blocked")));
    // A plain file where the base folder should be stops folder creation even for root, which
    // permissions would not.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString error = BaseDirectory::createLayout(blocker.fileName());
    QVERIFY(error.startsWith(QStringLiteral("Cannot create the folder \"")));
    QVERIFY(error.contains(QStringLiteral("Psiphon1")));
}

QTEST_GUILESS_MAIN(BaseDirectoryTest)
#include "tst_base_directory.moc"
