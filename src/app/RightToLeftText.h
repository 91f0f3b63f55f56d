#pragma once

#include <QString>
#include <Qt>

namespace app {

// A multi-line text as a right-to-left reader expects it. Qt gives each line of a text the
// direction of its first strong character, so in a Persian or Arabic window a line that starts
// with a Latin word, a file name or a figure is drawn left to right from the left edge, with
// its closing parenthesis and its number at the wrong end. Here each such line starts with a
// right-to-left mark (U+200F), invisible and not copied into anything the program reads, so
// that every line of the text runs from the right. A line that starts with a sign set right
// before a Latin letter (the "/" of a path, a quote) has a left-to-right mark (U+200E) before
// that sign too, so that it stays at the start of its word instead of moving to the line's
// right end; a list's "- " or "3. " stays on the reading side.
class RightToLeftText {
  public:
    static constexpr char16_t kMark = u'\u200f';
    static constexpr char16_t kLeftToRightMark = u'\u200e';

    // `text` with a mark before each non-empty line that does not begin with a right-to-left
    // letter (and a left-to-right one as above), when `direction` is right to left; `text`
    // unchanged otherwise.
    static QString markLines(const QString& text, Qt::LayoutDirection direction);
    // The same in the application's layout direction (that of the user's language).
    static QString markLines(const QString& text);

    // Whether the first strong character of `line` reads right to left (Hebrew or Arabic
    // script, or a right-to-left mark or embedding).
    static bool startsRightToLeft(QStringView line);
};

}  // namespace app
