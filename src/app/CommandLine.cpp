/*
 * Turns the program's arguments into an Outcome and then acts on it. parse registers the options
 * and settles usage errors, help, version and quit itself, each with an early return; a normal
 * start goes on to runIn, which has core::BaseDirectory choose the folder. Up to there nothing is
 * shown or created: texts and status only collect in the Outcome. carryOut then shows the texts
 * through report, lays out the per-user folder if needed, and tells the caller whether to go on.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <optional>

#include "app/MessageBoxSink.h"
#include "core/BaseDirectory.h"
#include "platform/TextConsole.h"

namespace app {

namespace {

// Adds no line break, so the texts bring their own. They are converted to the local encoding, and
// the flush gets them out at once.
void print(std::FILE* stream, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

// Kept after registration so that parse can query the parser with the same objects instead of
// repeating the names. All fields have one type, so the initialiser in addOptions must follow this
// order: a swap would still compile.
struct CommandLine::Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption baseDir;
    QCommandLineOption minimized;
    QCommandLineOption quit;
};

CommandLine::Options CommandLine::addOptions(QCommandLineParser& parser, const Folders& folders) {
    parser.setApplicationDescription(
        tr("Runs four Psiphon console clients side by side and relays two local "
           "ports, 1997 and 1998, to their HTTP proxies.\n"
           "\n"
           "The base directory holds Resources/Psiphon1..4 with the clients. "
           "Without --base-dir it is the current directory when that holds "
           "Resources/, else the program's folder when that does, else the "
           "per-user data folder:\n  %1")
            .arg(QDir::toNativeSeparators(folders.userDataDir)));
    // These two calls register their option themselves and return it; the other three need
    // addOption below, or the parser would reject them as unknown.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    Options options{
        help, version,
        QCommandLineOption(
            QStringLiteral("base-dir"),
            tr("Use <dir> as the base directory (the folder that holds Resources/)."),
            QStringLiteral("dir")),
        QCommandLineOption(
            QStringLiteral("minimized"),
            tr("Start with the window hidden in the notification area, as after Hide "
               "(minimized when the desktop has no notification area). The login "
               "entry starts Orvane so.")),
        QCommandLineOption(
            QStringLiteral("quit"),
            tr("Ask the Orvane that runs for this user to end as at log-off (settings saved, "
               "clients stopped) and wait up to 10 s until it has ended. Ends with status 0 "
               "when it ended or none was running."))};
    parser.addOption(options.baseDir);
    parser.addOption(options.minimized);
    parser.addOption(options.quit);
    return options;
}

// The order of the checks decides between mixed arguments: "--help stray" shows the help with
// status 0, while "stray" alone ends with status 2.
CommandLine::Outcome CommandLine::parse(const QStringList& arguments, const Folders& folders) {
    QCommandLineParser parser;
    const Options options = addOptions(parser, folders);

    Outcome outcome;
    // QCommandLineParser::parse only reports failure, whereas process() would print the message
    // and end the program itself, bypassing report.
    if (!parser.parse(arguments)) {
        outcome.exitCode = kUsageError;
        outcome.error =
            parser.errorText() + QLatin1Char('\n') + tr("Try \"--help\" for the options.\n");
        return outcome;
    }
    if (parser.isSet(options.help)) {
        outcome.output = parser.helpText();
        return outcome;
    }
    if (parser.isSet(options.version)) {
        outcome.output = MessageBoxSink::applicationTitle() + QLatin1Char(' ') +
                         QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return outcome;
    }
    if (!parser.positionalArguments().isEmpty()) {
        outcome.exitCode = kUsageError;
        outcome.error = tr("Unexpected argument \"%1\".\nTry \"--help\" for the options.\n")
                            .arg(parser.positionalArguments().constFirst());
        return outcome;
    }
    // Returns before a folder is chosen, so --base-dir and --minimized have no effect beside
    // --quit, and a folder that would be refused cannot stop it.
    if (parser.isSet(options.quit)) {
        // Only the copy that runs matters, whatever folder it uses.
        outcome.run = true;
        outcome.quit = true;
        return outcome;
    }
    // Stays empty without the option, which differs from "--base-dir=" giving an empty string.
    // When the option is repeated, value() returns the last one.
    std::optional<QString> given;
    if (parser.isSet(options.baseDir)) {
        given = parser.value(options.baseDir);
    }
    return runIn(folders, given, parser.isSet(options.minimized));
}

CommandLine::Outcome CommandLine::runIn(const Folders& folders, const std::optional<QString>& given,
                                        bool minimized) {
    Outcome outcome;
    const auto choice = core::BaseDirectory::choose(folders.currentDir, folders.programDir,
                                                    folders.userDataDir, given);
    // run is still false here, so carryOut shows the error and ends with status 2.
    if (!choice.ok()) {
        outcome.exitCode = kUsageError;
        outcome.error = choice.error + QLatin1Char('\n');
        return outcome;
    }
    outcome.run = true;
    outcome.baseDir = choice.path;
    outcome.baseDirGiven = given.has_value();
    outcome.firstLayout = choice.source == core::BaseDirectory::Source::UserData;
    outcome.minimized = minimized;
    return outcome;
}

// The values follow the field order of Folders, all strings. The data location contains the
// application's name, so that must be set before this call.
CommandLine::Folders CommandLine::processFolders() {
    return {QDir::currentPath(), QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)};
}

// The Outcome carries status 0 or 2 and a failed layout gives 1, so -1 cannot be mistaken for an
// exit status.
int CommandLine::carryOut(Outcome& outcome) {
    report(outcome.output, outcome.error);
    if (!outcome.run) {
        return outcome.exitCode;
    }
    if (outcome.firstLayout) {
        const QString error = core::BaseDirectory::createLayout(outcome.baseDir);
        if (!error.isEmpty()) {
            report({}, error + QLatin1Char('\n'));
            return 1;
        }
    }
    return -1;
}

void CommandLine::report(const QString& output, const QString& error) {
    // An ordinary start has no text and leaves here, before a console is attached.
    if (output.isEmpty() && error.isEmpty()) {
        return;
    }
    MessageBoxSink boxes;
    report(output, error, platform::attachTextConsole(), boxes);
}

void CommandLine::report(const QString& output, const QString& error, bool console,
                         core::MessageSink& boxes) {
    if (console) {
        print(stdout, output);
        print(stderr, error);
        return;
    }
    // The closing line break serves a terminal only, so it is trimmed for a box. When both texts
    // are present, the output comes first.
    if (!output.isEmpty()) {
        boxes.showPlain(output.trimmed());
    }
    if (!error.isEmpty()) {
        boxes.showError(error.trimmed());
    }
}

}  // namespace app
