#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace core {
class MessageSink;
}

class QCommandLineParser;

namespace app {

// Orvane's command line: --help, --version, --base-dir DIR, --minimized and --quit.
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

    // What main does next: go on (to the copy that runs for this user, then the window), or
    // end at once with `exitCode` after showing `output` (help, version) or `error`.
    struct Outcome {
        bool run = false;
        int exitCode = 0;
        QString baseDir;
        bool baseDirGiven = false;  // --base-dir named it
        bool firstLayout = false;   // the per-user folder: lay out its instance folders
        bool minimized = false;     // start hidden in the notification area
        bool quit = false;          // --quit: ask the copy that runs to end; no base directory then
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

    // Shows the outcome's texts (see report); when it runs and the folder is the per-user
    // one, creates the instance folders there (a failure there ends the program with status
    // 1). Returns -1 to go on, or the status to end with.
    static int carryOut(Outcome& outcome);

    // Shows `output` and `error` where this process can: printed to standard output and
    // error when there is a console, a file or a pipe to print to, else (a Windows program
    // started from the desktop) in a message box each, the error one with the error icon.
    static void report(const QString& output, const QString& error);
    static void report(const QString& output, const QString& error, bool console,
                       core::MessageSink& boxes);

  private:
    // The options Orvane takes, as added to a parser.
    struct Options;
    static Options addOptions(QCommandLineParser& parser, const Folders& folders);
    // The outcome of a run: the base directory chosen from `folders` and the given one.
    static Outcome runIn(const Folders& folders, const std::optional<QString>& given,
                         bool minimized);
};

}  // namespace app
