#pragma once

// What the harnesses share: a property check that ends the run as a crash, so that libFuzzer
// keeps the input that broke it, and a scratch folder for the parsers that read files.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace harness {

// A property of the parser that must hold for every input.
inline void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

// A folder of this run, removed when the harness ends.
inline const QDir& scratch() {
    static QTemporaryDir dir;
    static const QDir folder(dir.path());
    require(dir.isValid(), "a scratch folder can be made");
    return folder;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    require(
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
        "the scratch file can be written");
}

// Text as a field or a line may hold it: UTF-8 when the first byte is even, raw UTF-16
// code units (lone surrogates included) when it is odd.
inline QString textOf(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return {};
    }
    const QByteArray rest = bytes.mid(1);
    if ((static_cast<unsigned char>(bytes[0]) & 1) == 0) {
        return QString::fromUtf8(rest);
    }
    QString units(rest.size() / 2, Qt::Uninitialized);
    std::memcpy(units.data(), rest.constData(), static_cast<std::size_t>(units.size()) * 2);
    return units;
}

}  // namespace harness
