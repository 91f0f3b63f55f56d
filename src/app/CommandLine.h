#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace app {

// Orvane's command line: --help, --version, --base-dir DIR and --minimized.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
  public:
    // Where the base directory may be: the process's current directory, the program's own
    // folder and the per-user data folder.
    struct Folders {
        QString currentDir;
        QString programDir;
        QString userDataDir;
    };

    // What main does next: run with `baseDir`, or end at once with `exitCode` after printing
    // `output` to standard output (help, version) or `error` to standard error.
    struct Outcome {
        bool run = false;
        int exitCode = 0;
        QString baseDir;
        bool firstLayout = false;  // the per-user folder: lay out its instance folders
        bool minimized = false;    // start hidden in the notification area
        QString output;
        QString error;
    };

    // The status of a usage error or a refused base directory.
    static constexpr int kUsageError = 2;

    // `arguments` begins with the program's name, as QCoreApplication::arguments() does.
    // Needs an application object (the help text names the program).
    static Outcome parse(const QStringList& arguments, const Folders& folders);

    // The folders of this process: the current directory, the executable's folder and
    // QStandardPaths' AppLocalDataLocation (~/.local/share/Orvane, %LOCALAPPDATA%\Orvane).
    static Folders processFolders();

    // Prints the outcome's texts; when it runs and the folder is the per-user one, creates the
    // instance folders there (a failure there ends the program with status 1).
    // Returns -1 to go on, or the status to end with.
    static int carryOut(Outcome& outcome);
};

}  // namespace app
