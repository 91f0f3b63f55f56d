#pragma once

#include <QString>
#include <optional>

namespace supervision {

// A field's text as a signed 32-bit integer: optional leading blanks, an optional sign, then
// decimal digits only. Anything else (letters, a decimal point, trailing blanks, the empty
// text, a value out of range) is no integer.
std::optional<int> integerIn(const QString& text);

// The report of a text that is no integer: "'<text>' is not a valid integer value".
QString notAnInteger(const QString& text);

}  // namespace supervision
