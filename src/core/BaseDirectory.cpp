/*
 * Decides which folder serves as the base directory and fills a new one with instance folders.
 * choose() tries the candidates in a fixed order and returns the first that fits, together with
 * where it came from; it reports failure only for a folder that was given explicitly.
 * createLayout() takes its folder names from InstallationLayout and stops at the first error,
 * leaving what it has already made.
 */
#include "core/BaseDirectory.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/InstallationLayout.h"
#include "core/InstanceStatus.h"
#include "platform/ProductNames.h"

namespace core {

namespace {

using core::InstallationLayout;

// An empty path would be looked up relative to the process's current directory and could match
// there by accident, so it is ruled out first.
bool holdsResources(const QString& dir) {
    return !dir.isEmpty() &&
           QFileInfo(QDir(dir).filePath(InstallationLayout::resourcesFolderName())).isDir();
}

// What the note in a new instance folder says: which files go there, under which names.
QString noteText(const InstallationLayout& layout, int instance) {
    // The file names in one column, the texts after them in another.
    constexpr int kNameColumn = 16;
    // The values go in through a single arg() call, so a percent sign inside one is not taken for
    // a placeholder. Padding to 16 lines up the texts: "orvx1.exe" (9 characters) gets 7 spaces,
    // "psiphon1.config" (15) gets 1.
    return QStringLiteral(
               "Instance %1 of %2 runs from this folder. Put here:\n"
               "\n"
               "  %3 the Psiphon console client, under this name\n"
               "  %4 its configuration file (local HTTP proxy port %5)\n"
               "\n"
               "Orvane starts it as \"%6\" when you press Start.\n")
        .arg(QString::number(instance), QString::fromLatin1(platform::product::kName),
             InstallationLayout::executableName(instance).leftJustified(kNameColumn),
             InstallationLayout::configFileName(instance).leftJustified(kNameColumn),
             QString::number(layout.instanceProxyPort(instance)),
             InstallationLayout::commandLine(instance));
}

}  // namespace

BaseDirectory::Choice BaseDirectory::choose(const QString& currentDir, const QString& programDir,
                                            const QString& userDataDir,
                                            const std::optional<QString>& given) {
    // A given folder is final: when it is refused, the search does not go on to the other
    // candidates.
    if (given) {
        const QFileInfo info(QDir(currentDir).absoluteFilePath(*given));
        const QString shown = QDir::toNativeSeparators(*given);
        Choice refused{{}, Source::CommandLine, {}};
        // The empty text needs its own test, because it resolves to currentDir, which normally
        // exists.
        if (given->isEmpty() || !info.exists()) {
            refused.error =
                QCoreApplication::translate("settings", "The base directory \"%1\" does not exist.")
                    .arg(shown);
        } else if (!info.isDir()) {
            refused.error = QCoreApplication::translate(
                                "settings", "The base directory \"%1\" is not a folder.")
                                .arg(shown);
        } else if (!info.isReadable() || !info.isExecutable()) {
            // On Unix the execute permission of a folder is the right to reach the files in it, so
            // reading alone is not enough.
            refused.error =
                QCoreApplication::translate("settings", "The base directory \"%1\" cannot be read.")
                    .arg(shown);
        } else {
            return {info.absoluteFilePath(), Source::CommandLine, {}};
        }
        return refused;
    }
    if (holdsResources(currentDir)) {
        return {QDir(currentDir).absolutePath(), Source::CurrentDir, {}};
    }
    if (holdsResources(programDir)) {
        return {QDir(programDir).absolutePath(), Source::ProgramDir, {}};
    }
    // The last resort is returned unchecked: it may not exist yet or may lack its instance
    // folders.
    return {QDir(userDataDir).absolutePath(), Source::UserData, {}};
}

QString BaseDirectory::createLayout(const QString& dir) {
    const InstallationLayout layout(dir);
    for (int instance = 1; instance <= core::kInstanceCount; ++instance) {
        const QString folder = layout.instanceFolder(instance);
        // An existing folder is skipped together with its note, so a note the user deleted does
        // not come back.
        if (QFileInfo::exists(folder)) {
            continue;
        }
        // mkpath also creates missing parents, the base directory included. It must precede the
        // note, as opening a file creates no folders.
        if (!QDir().mkpath(folder)) {
            return QCoreApplication::translate("settings", "Cannot create the folder \"%1\".")
                .arg(folder);
        }
        QFile note(QDir(folder).filePath(QLatin1String(kNoteFileName)));
        if (!note.open(QIODevice::WriteOnly | QIODevice::Text) ||
            note.write(noteText(layout, instance).toUtf8()) < 0) {
            return QCoreApplication::translate("settings", "Cannot write \"%1\".")
                .arg(QDir::toNativeSeparators(note.fileName()));
        }
    }
    return {};
}

}  // namespace core
