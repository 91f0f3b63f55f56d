#pragma once

#include <QByteArray>
#include <QString>

namespace settings {

// Reads a whole file that anyone may have put in place: only a regular file is opened (opening
// a FIFO waits for a writer that may never come, and a device may never end), and only up to
// a size, so that a file of gigabytes is refused instead of filling the memory.
class RegularFile {
  public:
    enum class Failure { None, Open, Read };

    struct Content {
        QByteArray bytes;
        Failure failure = Failure::None;
        QString reason;  // the system's or this reader's reason when it failed
    };

    // The bytes of `path`; a missing file, a folder, anything but a regular file and a file
    // that cannot be opened fail to open; a file larger than `maxBytes` and a read error fail
    // to read.
    static Content read(const QString& path, qint64 maxBytes);
};

}  // namespace settings
