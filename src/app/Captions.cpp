#include "app/Captions.h"

#include <QGuiApplication>
#include <QLocale>
#include <QStringList>

#include "engine/Engine.h"

namespace app {

QString Captions::startButton(bool running) {
    return running ? tr("Stop") : tr("Start");
}

QString Captions::status(core::InstanceStatus status) {
    switch (status) {
        case core::InstanceStatus::Connecting:
            return tr("Connecting");
        case core::InstanceStatus::Connected:
            return tr("Connected");
        case core::InstanceStatus::NotResponding:
            return tr("Not responding");
        case core::InstanceStatus::Disconnected:
            break;
    }
    return tr("Disconnected");
}

QString Captions::line(int line, const core::LineView& view) {
    switch (view.shows) {
        case core::LineView::Shows::Waiting:
            return tr("Waiting Psiphon Ready...");
        case core::LineView::Shows::Traffic: {
            // Megabytes up to a gigabyte, then gigabytes, as the total does: with four-digit
            // megabytes each way the caption would not fit its place on the page.
            const auto megabytes = [](double value) {
                if (value < 1024.0) {
                    return leftToRight(number(value) + QStringLiteral("MB"));
                }
                return leftToRight(number(value / 1024.0) + QStringLiteral("GB"));
            };
            //: A line's caption on the Main page: %1 the line ("#1"), %2 the instance behind
            //: it ("P2"), then its upload, download and total traffic ("0.25MB").
            return tr("%1 via %2, U: %3, D: %4 T: %5")
                .arg(leftToRight(QStringLiteral("#%1").arg(line)), leftToRight(view.tag),
                     megabytes(view.upMB), megabytes(view.downMB),
                     megabytes(view.upMB + view.downMB));
        }
        case core::LineView::Shows::Disconnected:
            break;
    }
    return status(core::InstanceStatus::Disconnected);
}

QString Captions::total(std::optional<double> totalMB) {
    if (!totalMB) {
        return leftToRight(QStringLiteral("0,00 MB"));
    }
    const double gigabytes = *totalMB / 1024.0;
    if (gigabytes < 1.0) {
        return leftToRight(number(*totalMB) + QStringLiteral(" MB"));
    }
    return leftToRight(number(gigabytes) + QStringLiteral(" GB"));
}

QString Captions::statusTip(const QString& stopMessage, const QString& region,
                            const QString& protocol, const QString& noServerRegion) {
    QStringList lines;
    if (!stopMessage.isEmpty()) {
        lines << stopMessage;
    }
    if (!noServerRegion.isEmpty()) {
        //: An instance's status tooltip: %1 the region its client was asked for ("Japan").
        lines << tr("No server in %1 right now").arg(engine::Engine::regionName(noServerRegion));
    }
    if (!region.isEmpty()) {
        const QString name = engine::Engine::regionName(region);
        //: An instance's status tooltip: %1 the region of the server its client tries or
        //: uses ("Germany"), %2 the tunnel protocol ("OSSH").
        lines << (protocol.isEmpty() ? tr("Server: %1").arg(name)
                                     : tr("Server: %1 (%2)").arg(name, leftToRight(protocol)));
    }
    return lines.join(u'\n');
}

QString Captions::number(double value) {
    // Written in the C locale, then given the user's decimal separator: the digits stay
    // Latin where the user's locale writes Arabic-Indic or other digits. Such locales also
    // have a separator of their own (Persian "٫"), which makes no sense between Latin
    // digits: there the point stays.
    const QLocale locale;
    const bool latinDigits = locale.zeroDigit() == QStringLiteral("0");
    const QString point = latinDigits ? locale.decimalPoint() : QStringLiteral(".");
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text.replace(u'.', point);
}

QString Captions::leftToRight(const QString& text) {
    if (!QGuiApplication::isRightToLeft() || text.isEmpty()) {
        return text;
    }
    return QChar(0x2066) + text +
           QChar(0x2069);  // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
}

}  // namespace app
