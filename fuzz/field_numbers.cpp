// The number fields as typed: the reset limit, the kickstart seconds and the integers of
// config.kfg.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "Harness.h"
#include "settings/IniProfile.h"
#include "supervision/IntegerText.h"
#include "switching/LimitWatcher.h"

namespace {

// The kickstart field's rule spelled out on its own: blanks, an optional sign, decimal
// digits, and a value that fits in 32 bits.
std::optional<int> referenceInteger(const QString& text) {
    const std::string ascii = text.toStdString();
    std::size_t i = ascii.find_first_not_of(' ');
    // A character outside ASCII takes more UTF-8 bytes than UTF-16 units ("é" is two bytes for one
    // unit), so unequal sizes refuse it. Empty text and text of blanks alone end here too.
    if (i == std::string::npos || text.size() != static_cast<qsizetype>(ascii.size())) {
        return std::nullopt;
    }
    bool negative = false;
    if (ascii[i] == '+' || ascii[i] == '-') {
        negative = ascii[i] == '-';
        ++i;
    }
    // A sign alone leaves i at the end. Only leading blanks were skipped, so "5 " is refused, as
    // is "+-5".
    if (i == ascii.size() || ascii.find_first_not_of("0123456789", i) != std::string::npos) {
        return std::nullopt;
    }
    // std::from_chars accepts a leading minus but no plus, so a plus is dropped. The minus stays
    // with the digits because -2147483648 fits in 32 bits while 2147483648 alone does not.
    const std::string digits = (negative ? "-" : "") + ascii.substr(i);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = harness::textOf(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    const std::optional<double> limit = switching::LimitWatcher::parseLimit(text);
    harness::require(!limit || std::isfinite(*limit), "a valid limit is a finite number");

    const std::optional<int> kickstart = supervision::integerIn(text);
    harness::require(kickstart == referenceInteger(text),
                     "the kickstart seconds read as decimal digits in 32 bits");

    if (const std::optional<int> stored = settings::IniProfile::parseInteger(text)) {
        harness::require(settings::IniProfile::parseInteger(QString::number(*stored)) == stored,
                         "a stored integer reads back as itself");
    }
    return 0;
}
