/*
 * Cuts text into segments in one forward scan that stops at the first NUL. Each pass of the main
 * loop takes one quoted or bare segment, then skips blanks and at most one delimiter.
 */
#include "settings/SplitDelimited.h"

namespace settings {
namespace {

bool isBlankOrControl(QChar c) {
    return c.unicode() >= 1 && c.unicode() <= 32;
}

}  // namespace

void splitDelimited(QChar delimiter, const QString& text, QStringList& segments) {
    segments.clear();
    // Everything from a NUL character on is not part of the text.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    const QStringView view = QStringView(text).left(nul < 0 ? text.size() : nul);
    const qsizetype end = view.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < end && isBlankOrControl(view[i])) {
            ++i;
        }
    };

    skipBlanks();
    while (i < end) {
        QString segment;
        if (view[i] == u'"') {
            ++i;
            while (i < end) {
                if (view[i] == u'"') {
                    // Both quotes are consumed and one is kept, so "a""b" gives a"b.
                    if (i + 1 < end && view[i + 1] == u'"') {
                        segment += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;  // the closing quote
                    break;
                }
                segment += view[i++];
            }
        } else {
            // Standing on a delimiter gives an empty segment: a,,b cut at commas gives a, an empty
            // one and b.
            const qsizetype start = i;
            while (i < end && !isBlankOrControl(view[i]) && view[i] != delimiter) {
                ++i;
            }
            segment = view.mid(start, i - start).toString();
        }
        segments << segment;

        skipBlanks();
        if (i < end && view[i] == delimiter) {
            // The loop ends after this delimiter, so the empty segment behind it must be added
            // here.
            if (i + 1 == end) {
                segments << QString();
            }
            ++i;
            skipBlanks();
        }
    }
}

}  // namespace settings
