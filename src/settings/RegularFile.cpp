#include "settings/RegularFile.h"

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
        return fail(Failure::Open, QStringLiteral("It is a folder, not a file"));
    }
    if (info.exists() && !info.isFile()) {
        return fail(Failure::Open, QStringLiteral("It is not a regular file"));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(Failure::Open, file.errorString());
    }
    const QString tooLarge =
        QStringLiteral("The file is larger than %1 MiB").arg(double(maxBytes) / 1048576.0);
    if (file.size() > maxBytes) {
        return fail(Failure::Read, tooLarge);
    }
    // One byte more than allowed tells a file that grew since its size was taken.
    content.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return fail(Failure::Read, file.errorString());
    }
    if (content.bytes.size() > maxBytes) {
        return fail(Failure::Read, tooLarge);
    }
    return content;
}

}  // namespace settings
