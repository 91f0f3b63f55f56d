/*
 * Turns a file's bytes into bare lines plus a remembered encoding, and turns them back again.
 * Reading goes through RegularFile::read and then decode, which settles the encoding before the
 * text is split; writing joins the lines, encodes them and replaces the file. The encoding is set
 * at decoding and survives setText, so edited text goes out in the form it came in. A failed read
 * or write surfaces as core::OrvaneError with the path and the reason.
 */
#include "settings/ConfigText.h"

#include <QCoreApplication>

#include <QDir>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "core/OrvaneError.h"
#include "settings/RegularFile.h"

namespace settings {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);
const QByteArray kUtf16LEBom("\xFF\xFE", 2);
const QByteArray kUtf16BEBom("\xFE\xFF", 2);

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString decodeWith(QStringConverter::Encoding encoding, const QByteArray& bytes) {
    // The file's own byte-order mark is already taken off; a second one is text (a zero-width
    // no-break space) and is kept, or writing the file back would lose it.
    QStringDecoder decoder(
        encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// QStringEncoder writes no byte-order mark unless asked to, so encode puts it in front itself and
// it appears once.
QByteArray encodeWith(QStringConverter::Encoding encoding, const QString& text) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

}  // namespace

// Walks the text once, with `start` at the first character not yet handed out. For "a\r\nb\n" the
// CR at 1 yields "a" and the LF at 2 is skipped with it, or it would add an empty line; the LF at
// 4 yields "b" and moves `start` to 5, the length, so nothing follows. Empty text gives no lines.
QStringList ConfigText::splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < length && text.at(i + 1) == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < length) {
        lines << text.mid(start);
    }
    return lines;
}

ConfigText ConfigText::decode(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Bom)) {
        return {splitLines(decodeWith(QStringConverter::Utf8, bytes.mid(3))), Encoding::Utf8Bom};
    }
    if (bytes.startsWith(kUtf16LEBom)) {
        return {splitLines(decodeWith(QStringConverter::Utf16LE, bytes.mid(2))), Encoding::Utf16LE};
    }
    if (bytes.startsWith(kUtf16BEBom)) {
        return {splitLines(decodeWith(QStringConverter::Utf16BE, bytes.mid(2))), Encoding::Utf16BE};
    }
    // Stateless makes a sequence cut off at the end of the file an error too, so such a file is
    // kept as bytes rather than gaining a replacement character.
    QStringDecoder system(QStringConverter::System, QStringConverter::Flag::Stateless);
    const QString text = system.decode(bytes);
    if (system.hasError()) {
        return {splitLines(QString::fromLatin1(bytes)), Encoding::Bytes};
    }
    return {splitLines(text), Encoding::System};
}

QByteArray ConfigText::encode() const {
    const QString whole = text();
    switch (m_encoding) {
        case Encoding::Utf8Bom:
            return kUtf8Bom + encodeWith(QStringConverter::Utf8, whole);
        case Encoding::Utf16LE:
            return kUtf16LEBom + encodeWith(QStringConverter::Utf16LE, whole);
        case Encoding::Utf16BE:
            return kUtf16BEBom + encodeWith(QStringConverter::Utf16BE, whole);
        case Encoding::Bytes:
            // Each byte was read as the character of the same number, so text from decode comes
            // back byte for byte; this holds only up to U+00FF.
            return whole.toLatin1();
        case Encoding::System:
            break;
    }
    return encodeWith(QStringConverter::System, whole);
}

ConfigText ConfigText::readFile(const QString& path) {
    const RegularFile::Content content = RegularFile::read(path, kMaxFileBytes);
    switch (content.failure) {
        case RegularFile::Failure::Open:
            throw core::OrvaneError(
                QCoreApplication::translate("settings", "Cannot open file \"%1\": %2")
                    .arg(shown(path), content.reason));
        case RegularFile::Failure::Read:
            throw core::OrvaneError(
                QCoreApplication::translate("settings", "Cannot read file \"%1\": %2")
                    .arg(shown(path), content.reason));
        case RegularFile::Failure::None:
            break;
    }
    return decode(content.bytes);
}

void ConfigText::writeFile(const QString& path) const {
    const QByteArray bytes = encode();
    QSaveFile file(path);
    const auto fail = [&] {
        // Taken before cancelWriting, which can put its own error text in place of the real
        // reason.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw core::OrvaneError(
            QCoreApplication::translate("settings", "Unable to write to \"%1\": %2")
                .arg(shown(path), reason));
    };
    // No direct-write fallback is set, so a folder that takes no new file fails here even when the
    // existing file is writable.
    if (!file.open(QIODevice::WriteOnly)) {
        fail();
    }
    if (file.write(bytes) != bytes.size()) {
        fail();
    }
    // Buffered data may reach the disk only now, so a full disk can show up here. A failed commit
    // discards the temporary file itself and needs no cancelWriting.
    if (!file.commit()) {
        throw core::OrvaneError(
            QCoreApplication::translate("settings", "Unable to write to \"%1\": %2")
                .arg(shown(path), file.errorString()));
    }
}

QString ConfigText::text() const {
    QString whole;
    for (const QString& line : m_lines) {
        whole += line;
        whole += QStringLiteral("\r\n");
    }
    return whole;
}

void ConfigText::setText(const QString& text) {
    m_lines = splitLines(text);
}

}  // namespace settings
