#include "core/BaseDirectory.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/InstanceStatus.h"

namespace core {

namespace {

const QString kResources = QStringLiteral("Resources");

bool holdsResources(const QString& dir) {
    return !dir.isEmpty() && QFileInfo(QDir(dir).filePath(kResources)).isDir();
}

QString instanceFolder(int instance) {
    return QStringLiteral("Resources/Psiphon%1").arg(instance);
}

}  // namespace

BaseDirectory::Choice BaseDirectory::choose(const QString& currentDir, const QString& programDir,
                                            const QString& userDataDir,
                                            const std::optional<QString>& given) {
    if (given) {
        const QFileInfo info(QDir(currentDir).absoluteFilePath(*given));
        const QString shown = QDir::toNativeSeparators(*given);
        Choice refused{{}, Source::CommandLine, {}};
        if (given->isEmpty() || !info.exists()) {
            refused.error =
                QCoreApplication::translate("settings", "The base directory \"%1\" does not exist.")
                    .arg(shown);
        } else if (!info.isDir()) {
            refused.error = QCoreApplication::translate(
                                "settings", "The base directory \"%1\" is not a folder.")
                                .arg(shown);
        } else if (!info.isReadable() || !info.isExecutable()) {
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
    return {QDir(userDataDir).absolutePath(), Source::UserData, {}};
}

QString BaseDirectory::noteText(int instance) {
    return QStringLiteral(
               "Instance %1 of Orvane XE runs from this folder. Put here:\n"
               "\n"
               "  orvx%1.exe        the Psiphon console client, under this name\n"
               "  psiphon%1.config  its configuration file (local HTTP proxy port %2)\n"
               "\n"
               "Orvane starts it as \"orvx%1.exe -config psiphon%1.config\" when you press "
               "Start.\n")
        .arg(instance)
        .arg(2000 + instance);
}

QString BaseDirectory::createLayout(const QString& dir) {
    const QDir base(dir);
    for (int instance = 1; instance <= core::kInstanceCount; ++instance) {
        const QString folder = instanceFolder(instance);
        if (base.exists(folder)) {
            continue;
        }
        if (!base.mkpath(folder)) {
            return QCoreApplication::translate("settings", "Cannot create the folder \"%1\".")
                .arg(QDir::toNativeSeparators(base.filePath(folder)));
        }
        QFile note(base.filePath(folder + QLatin1Char('/') + QLatin1String(kNoteFileName)));
        if (!note.open(QIODevice::WriteOnly | QIODevice::Text) ||
            note.write(noteText(instance).toUtf8()) < 0) {
            return QCoreApplication::translate("settings", "Cannot write \"%1\".")
                .arg(QDir::toNativeSeparators(note.fileName()));
        }
    }
    return {};
}

}  // namespace core
