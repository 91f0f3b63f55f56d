/*
 * Parses text in one pass over its characters, skipping blanks, noting a sign and gathering digits
 * into a 64-bit magnitude that is range-checked as it grows.
 */
#include "supervision/IntegerText.h"

#include <QCoreApplication>

#include <cstdint>
#include <limits>

#include "core/OrvaneError.h"

namespace supervision {

int toInteger(const QString& text) {
    const auto invalid = [&text] {
        return core::OrvaneError(
            QCoreApplication::translate("supervision", "'%1' is not a valid integer value")
                .arg(text));
    };
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == text.size()) {
        throw invalid();
    }
    // One more than the largest int, because the negative side reaches one further: "-2147483648"
    // passes, while "2147483648" gets through the loop and is refused after it. Checking after
    // every digit also keeps the 64-bit magnitude from overflowing, however long the text is.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            throw invalid();
        }
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > kLimit) {
            throw invalid();
        }
    }
    if (!negative && magnitude == kLimit) {
        throw invalid();
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace supervision
