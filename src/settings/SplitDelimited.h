#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace settings {

// `splitDelimited`: empties `segments`, then fills it with the segments of `text` cut at
// `delimiter`:
// - blanks and control characters (codes 1 to 32) at the start are skipped;
// - a segment that begins with a double quote runs to the next double quote that is not
//   doubled (a doubled one stands for one quote; without a closing quote it runs to the
//   end);
// - any other segment runs up to the delimiter or the first blank or control character,
//   so blanks separate segments just as the delimiter does;
// - after a segment, blanks and control characters are skipped, then one delimiter with
//   the blanks and control characters that follow it; a delimiter that is the very last
//   character adds one empty segment;
// - a NUL character ends the text.
// So "10.0.0.1:3128" gives "10.0.0.1" and "3128", ":" gives two empty segments, and empty
// text gives none.
void splitDelimited(QChar delimiter, const QString& text, QStringList& segments);

}  // namespace settings
