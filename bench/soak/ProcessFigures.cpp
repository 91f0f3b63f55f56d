#include "ProcessFigures.h"

#include <QDir>
#include <QFile>
#include <cstring>
#include <utility>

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

// The resident set, and of it the anonymous and the file-backed pages, from /proc/PID/status.
void readResident(pid_t pid, ProcessFigures& figures) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return;
    }
    const std::pair<const char*, long long ProcessFigures::*> fields[] = {
        {"VmRSS:", &ProcessFigures::residentBytes},
        {"RssAnon:", &ProcessFigures::anonymousBytes},
        {"RssFile:", &ProcessFigures::fileBytes}};
    for (const QByteArray& line : status.readAll().split('\n')) {
        for (const auto& [name, member] : fields) {
            if (line.startsWith(name)) {
                figures.*member = line.mid(qsizetype(std::strlen(name)))
                                      .trimmed()
                                      .split(' ')
                                      .value(0)
                                      .toLongLong() *
                                  1024;
            }
        }
    }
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
    readResident(pid, figures);
    figures.descriptors = entriesIn(QStringLiteral("/proc/%1/fd").arg(pid));
    figures.pipes = pipesAmong(QStringLiteral("/proc/%1/fd").arg(pid));
    figures.threads = entriesIn(QStringLiteral("/proc/%1/task").arg(pid));
    figures.children = childrenOf(pid);
    return figures;
}

QString ProcessFigures::describe() const {
    return QStringLiteral(
               "resident %1 MB (%6 anonymous, %7 file), %2 descriptors (%3 pipes), %4 threads, "
               "%5 children")
        .arg(double(residentBytes) / 1e6, 0, 'f', 2)
        .arg(descriptors)
        .arg(pipes)
        .arg(threads)
        .arg(children)
        .arg(double(anonymousBytes) / 1e6, 0, 'f', 2)
        .arg(double(fileBytes) / 1e6, 0, 'f', 2);
}

}  // namespace soak
