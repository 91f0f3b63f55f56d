#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace settings {

// A client configuration file held as text lines, together with the encoding it was found
// in, so that writing gives back the same encoding.
//
// Reading: a byte-order mark of UTF-8, UTF-16 LE or UTF-16 BE selects that encoding;
// without one the bytes are in the system's code page (the ANSI code page on Windows, the
// locale's, usually UTF-8, elsewhere). Bytes that are not valid in the system's code page
// are kept as they are (read and written as Latin-1), so nothing is lost. The text is cut
// into lines at CR LF, CR or LF; a line break at the very end makes no empty last line.
//
// Writing: every line followed by CR LF, the last one too, in the encoding found, preceded
// by its byte-order mark.
class ConfigText {
  public:
    enum class Encoding { System, Bytes, Utf8Bom, Utf16LE, Utf16BE };

    ConfigText() = default;
    ConfigText(QStringList lines, Encoding encoding)
        : m_lines(std::move(lines)), m_encoding(encoding) {}

    // A client configuration file is a few kilobytes; anything past this size is refused.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    // Throws core::OrvaneError naming the file when it cannot be read: also when it is a
    // folder or no regular file (never opened, so a FIFO cannot block) or larger than
    // kMaxFileBytes.
    static ConfigText readFile(const QString& path);
    static ConfigText decode(const QByteArray& bytes);

    // Throws core::OrvaneError naming the file when it cannot be written. The text goes to
    // a temporary file beside `path` that then replaces it, so the file is never left
    // half-written.
    void writeFile(const QString& path) const;
    QByteArray encode() const;

    const QStringList& lines() const { return m_lines; }
    Encoding encoding() const { return m_encoding; }

    // The lines, each followed by CR LF.
    QString text() const;
    // Replaces the lines by those of `text`, keeping the encoding.
    void setText(const QString& text);

    static QStringList splitLines(const QString& text);

  private:
    QStringList m_lines;
    Encoding m_encoding = Encoding::System;
};

}  // namespace settings
