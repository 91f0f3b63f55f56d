// splitDelimited on any delimiter and text, as the upstream proxy address is split.
#include "Harness.h"
#include "settings/SplitDelimited.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const QChar delimiter(static_cast<char16_t>(data[0] | (data[1] << 8)));
    const QString text = harness::textOf(
        QByteArray(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2)));
    QStringList segments{QStringLiteral("left over")};
    settings::splitDelimited(delimiter, text, segments);

    // Without quotes, a segment runs up to a blank, a control character or the delimiter.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (!text.left(nul < 0 ? text.size() : nul).contains(u'"')) {
        for (const QString& segment : segments) {
            for (const QChar c : segment) {
                harness::require(c.unicode() > 32 && c != delimiter,
                                 "an unquoted segment holds no blank, control or delimiter");
            }
        }
    }
    return 0;
}
