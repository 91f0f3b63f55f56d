#include "app/PlainTextHtml.h"

#include <QStringList>
#include <algorithm>

namespace app {
namespace {

// Paragraphs without the margins of HTML's, spaces kept as the plain text has them.
constexpr const char* kParagraph = "margin-top:0; margin-bottom:0; white-space:pre-wrap;";

bool isRow(const QString& line) {
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    return tab > 0 && !line.left(tab).trimmed().isEmpty();
}

bool isContinuation(const QString& line) {
    return line.startsWith(QLatin1Char('\t')) && !line.trimmed().isEmpty();
}

}  // namespace

bool PlainTextHtml::hasColumns(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(), isRow);
}

QString PlainTextHtml::toHtml(const QString& text, Qt::LayoutDirection direction,
                              int emptyLinePixels) {
    const QString dir = direction == Qt::RightToLeft ? QStringLiteral(" dir=\"rtl\"")
                                                     : QStringLiteral(" dir=\"ltr\"");
    // The rows as their cells' texts; a continuation line joins the last cell with a space.
    QList<QStringList> rows;
    QString html;
    const auto endTable = [&] {
        if (rows.isEmpty()) {
            return;
        }
        // Qt lays a table's columns out from the left whatever its direction: in a
        // right-to-left text the cells go in from the last, and the table stands at the right.
        const bool rightToLeft = direction == Qt::RightToLeft;
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\"%1%2>")
                    .arg(dir, rightToLeft ? QStringLiteral(" align=\"right\"") : QString());
        for (const QStringList& cells : rows) {
            html += QStringLiteral("<tr>");
            for (qsizetype n = 0; n < cells.size(); ++n) {
                const qsizetype i = rightToLeft ? cells.size() - 1 - n : n;
                const bool last = i + 1 == cells.size();
                // A gap after each cell but the last, on its reading side.
                const QString gap = last ? QString() : QStringLiteral("&nbsp;&nbsp;");
                html += QStringLiteral("<td%1><p%1 style=\"%2%3\">%4%5%6</p></td>")
                            .arg(dir, QLatin1String(kParagraph),
                                 last ? QString() : QStringLiteral(" white-space:pre"),
                                 rightToLeft ? gap : QString(), cells.at(i).toHtmlEscaped(),
                                 rightToLeft ? QString() : gap);
            }
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
        rows.clear();
    };
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (isRow(line)) {
            QStringList cells;
            for (const QString& cell : line.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
                cells << cell.trimmed();
            }
            rows << cells;
        } else if (isContinuation(line) && !rows.isEmpty()) {
            rows.last().last() += QLatin1Char(' ') + line.trimmed();
        } else {
            endTable();
            // An empty paragraph keeps the empty line's place.
            const QString style = line.isEmpty() && emptyLinePixels > 0
                                      ? QStringLiteral("%1 font-size:%2px;")
                                            .arg(QLatin1String(kParagraph))
                                            .arg(emptyLinePixels)
                                      : QLatin1String(kParagraph);
            html += QStringLiteral("<p%1 style=\"%2\">%3</p>")
                        .arg(dir, style,
                             line.isEmpty() ? QStringLiteral("&nbsp;") : line.toHtmlEscaped());
        }
    }
    endTable();
    return html;
}

}  // namespace app
