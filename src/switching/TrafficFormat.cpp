/*
 * Turns megabyte figures into display texts, passing each through one formatter that reads the
 * default locale anew on every call.
 */
#include "switching/TrafficFormat.h"

#include <QLocale>

namespace switching {

QString TrafficFormat::number(double value) {
    QLocale locale;  // the user's number format
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', 2);
    const QString point = locale.decimalPoint();
    const QString zero = locale.zeroDigit();
    if (text.contains(point)) {
        // The decimal point ends this loop, so zeros of the whole part survive: "100.00" becomes
        // "100.", then "100".
        while (text.endsWith(zero)) {
            text.chop(zero.size());
        }
        if (text.endsWith(point)) {
            text.chop(point.size());
        }
    }
    return text;
}

QString TrafficFormat::lineText(int line, const QString& tag, double upMB, double downMB) {
    // A single `arg` call fills all places at once, so a "%1" inside `tag` is not replaced in
    // turn.
    return QStringLiteral("#%1 via %2, U: %3MB, D: %4MB T: %5MB")
        .arg(QString::number(line), tag, number(upMB), number(downMB), number(upMB + downMB));
}

QString TrafficFormat::totalText(double totalMB) {
    const double gigabytes = totalMB / 1024.0;
    if (gigabytes < 1.0) {
        return number(totalMB) + QStringLiteral(" MB");
    }
    return number(gigabytes) + QStringLiteral(" GB");
}

}  // namespace switching
