#pragma once

#include <QString>

namespace supervision {

// Converts a field's text into a signed 32-bit integer: optional leading blanks, an
// optional sign, then decimal digits only. Anything else (letters, a decimal point,
// trailing blanks, the empty text, a value out of range) throws core::OrvaneError with the
// message "'<text>' is not a valid integer value".
int toInteger(const QString& text);

}  // namespace supervision
