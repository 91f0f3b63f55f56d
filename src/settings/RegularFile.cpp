#include "settings/RegularFile.h"

#include <QCoreApplication>

#include <QFile>
#include <QFileInfo>

namespace settings {

RegularFile::Content RegularFile::read(const QString& path, qint64 maxBytes) {
    Content content;
    const auto fail = [&content](Failure failure, const QString& reason) {
        content.bytes.clear();
        content.failure = failure;
        content.reason = reason;
        return content;
    };
    // The type is looked at before opening: opening is what would block on a FIFO.
    const QFileInfo info(path);
    if (info.isDir()) {
        return fail(Failure::Open,
                    QCoreApplication::translate("settings", "It is a folder, not a file"));
    }
    if (info.exists() && !info.isFile()) {
        return fail(Failure::Open,
                    QCoreApplication::translate("settings", "It is not a regular file"));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(Failure::Open, file.errorString());
    }
    const QString tooLarge =
        QCoreApplication::translate("settings", "The file is larger than %1 MiB")
            .arg(double(maxBytes) / 1048576.0);
    const qint64 size = file.size();
    if (size > maxBytes) {
        return fail(Failure::Read, tooLarge);
    }
    // One byte more than the size tells a file that grew since; its rest is read up to one
    // byte past the limit, which tells a file that grew too large.
    content.bytes = file.read(size + 1);
    if (content.bytes.size() > size && file.error() == QFileDevice::NoError) {
        content.bytes += file.read(maxBytes + 1 - content.bytes.size());
    }
    if (file.error() != QFileDevice::NoError) {
        return fail(Failure::Read, file.errorString());
    }
    if (content.bytes.size() > maxBytes) {
        return fail(Failure::Read, tooLarge);
    }
    return content;
}

}  // namespace settings
