#include "app/RightToLeftText.h"

#include <QGuiApplication>
#include <algorithm>

namespace app {

bool RightToLeftText::startsRightToLeft(QStringView line) {
    for (const QChar c : line) {
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
                return true;
            case QChar::DirL:
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirLRI:
                return false;
            default:
                break;
        }
    }
    return false;
}

QString RightToLeftText::markLines(const QString& text, Qt::LayoutDirection direction) {
    if (direction != Qt::RightToLeft) {
        return text;
    }
    QString marked;
    marked.reserve(text.size() + 16);
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            end = text.size();
        }
        const QStringView line = QStringView(text).mid(start, end - start);
        if (!line.isEmpty() && !startsRightToLeft(line)) {
            marked += QChar(kMark);
            const qsizetype sign =
                std::find_if_not(line.begin(), line.end(), [](QChar c) { return c.isSpace(); }) -
                line.begin();
            if (sign + 1 < line.size() && !line.at(sign).isLetterOrNumber() &&
                line.at(sign + 1).direction() == QChar::DirL) {
                marked += line.left(sign);
                marked += QChar(kLeftToRightMark);
                marked += line.mid(sign);
            } else {
                marked += line;
            }
        } else {
            marked += line;
        }
        if (end < text.size()) {
            marked += QLatin1Char('\n');
        }
        start = end + 1;
    }
    return marked;
}

QString RightToLeftText::markLines(const QString& text) {
    return markLines(text, QGuiApplication::layoutDirection());
}

}  // namespace app
