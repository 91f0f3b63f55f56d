#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <vector>

namespace supervision {

// One line of a child's output, without its line break.
struct OutputLine {
    enum Type : int { Whole = 0, Beginning = 1 };

    QString text;
    int type = Whole;

    bool operator==(const OutputLine&) const = default;
};

// Cuts a child's output, read in blocks, into lines. Every CR and every LF ends a line; an
// LF right after a CR only completes that line break, also when the pair is split across two
// blocks. NUL bytes are dropped. A block that ends inside a line hands out the line as read
// so far as a beginning of a line; the line comes again whole once its break arrives.
//
// A line longer than kMaxLineBytes is cut there: the rest of it, up to its break, is dropped,
// and from then on it is no longer handed out as a beginning (it could not grow), only whole,
// once its break arrives. A client that prints megabytes without a break so costs neither
// memory nor the time of decoding an ever longer beginning at every block. No notice comes
// near that length, and a cut one is no JSON object, so it changes nothing.
//
// Lines are cut on bytes and each line is decoded as a whole, as UTF-8 on every system: the
// console client writes UTF-8 whatever the system's code page is. A multi-byte character split
// across two blocks stays intact; CR, LF and NUL never occur inside a UTF-8 sequence.
class LineCutter {
  public:
    static constexpr qsizetype kMaxLineBytes = 64 * 1024;

    LineCutter();

    // The lines that one block completes, in order, followed by the unfinished rest if any.
    std::vector<OutputLine> feed(const QByteArray& block);

    // The unfinished last line when the output has ended, as a whole line; empty if none.
    std::vector<OutputLine> finish();

  private:
    QString decodeWhole(const QByteArray& bytes);
    QString decodeBeginning(const QByteArray& bytes);

    QByteArray m_pending;
    bool m_afterCarriageReturn = false;
    bool m_cut = false;  // the pending line has reached kMaxLineBytes and lost its rest
};

}  // namespace supervision
