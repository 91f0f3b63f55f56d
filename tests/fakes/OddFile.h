#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace fakes {

// Something other than an ordinary small file, put where the program expects one:
// "folder", "fifo" (a named pipe: opening it would wait for a writer) or "large" (`head`
// followed by a hole up to `largeSize` bytes, which costs no disk). False when it cannot be
// made here: FIFOs are a POSIX matter.
inline bool makeOddFile(const QString& kind, const QString& path, qint64 largeSize = 0,
                        const QByteArray& head = QByteArray()) {
    if (kind == QLatin1String("folder")) {
        return QDir().mkpath(path);
    }
    if (kind == QLatin1String("fifo")) {
#ifdef Q_OS_UNIX
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
        return false;
#endif
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(head) == head.size() && file.resize(largeSize);
}

}  // namespace fakes
