#pragma once

#include <QString>
#include <Qt>

namespace app {

// A plain text as rich text, for a label that lays it out: each line a paragraph with the
// direction given (a Latin first word then no longer turns a Persian line around), and
// tab-separated columns as a table, since tab stops line up only where every cell is narrower
// than a stop, which no translation can promise. A line with a tab after its first text is a
// row, its cells the texts between the tabs; a line that starts with a tab continues the last
// cell of the row above; any other line is a paragraph of its own. The first column keeps each
// cell on one line, the last one wraps.
class PlainTextHtml {
  public:
    // Whether `text` holds a row.
    static bool hasColumns(const QString& text);

    // `text` as rich text: paragraphs and one table per run of rows, each paragraph and cell
    // in `direction` (right to left puts the first column at the right). An empty line is a
    // paragraph as high as a line of the text, or as one of `emptyLinePixels` where given.
    static QString toHtml(const QString& text, Qt::LayoutDirection direction,
                          int emptyLinePixels = 0);
};

}  // namespace app
