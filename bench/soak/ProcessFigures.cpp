/*
 * Counts what a process holds by listing its folders under /proc and parsing the text of its
 * status and stat files. A process that is gone or cannot be read gives zeros instead of an error,
 * so a resident size of zero has to be taken as no reading.
 */
#include "ProcessFigures.h"

#include <QDir>
#include <QFile>

namespace soak {

namespace {

// Each entry is a link whose text names what is open. Qt gives link targets as absolute paths, so
// "pipe:" may stand behind a folder and is searched for anywhere. QDir::System is needed to list
// links that lead to no real file.
int pipesAmong(const QString& descriptorFolder) {
    int pipes = 0;
    const QDir folder(descriptorFolder);
    for (const QString& entry :
         folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        pipes += QFile::symLinkTarget(folder.filePath(entry)).contains(QStringLiteral("pipe:"));
    }
    return pipes;
}

int entriesIn(const QString& path) {
    return int(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

long long residentBytesOf(pid_t pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The line gives kB: "VmRSS:  2048 kB" becomes 2048 * 1024 = 2097152 bytes.
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    return 0;
}

// Processes whose parent is `pid` (field 4 of /proc/N/stat, after the name in parentheses).
int childrenOf(pid_t pid) {
    int children = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        entry.toInt(&numeric);
        if (!numeric) {
            continue;
        }
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        // The name may itself hold spaces or parentheses, so the split begins after the last one:
        // "12 (a b) S 900 ..." leaves "S" and "900", and the parent is fields[1].
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        children += fields.size() > 1 && fields[1].toInt() == pid;
    }
    return children;
}

}  // namespace

ProcessFigures ProcessFigures::of(pid_t pid) {
    ProcessFigures figures;
    figures.residentBytes = residentBytesOf(pid);
    figures.descriptors = entriesIn(QStringLiteral("/proc/%1/fd").arg(pid));
    figures.pipes = pipesAmong(QStringLiteral("/proc/%1/fd").arg(pid));
    figures.threads = entriesIn(QStringLiteral("/proc/%1/task").arg(pid));
    figures.children = childrenOf(pid);
    return figures;
}

QString ProcessFigures::describe() const {
    return QStringLiteral("resident %1 MB, %2 descriptors (%3 pipes), %4 threads, %5 children")
        .arg(double(residentBytes) / 1e6, 0, 'f', 2)
        .arg(descriptors)
        .arg(pipes)
        .arg(threads)
        .arg(children);
}

}  // namespace soak
