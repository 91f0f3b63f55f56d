#pragma once

#include <string>
#include <vector>

namespace platform {

// Splits a parameter string into arguments by the rules the Microsoft C runtime uses
// for argv: blanks and tabs separate arguments; a double quote toggles quoting;
// 2n backslashes before a quote give n backslashes and the quote acts, 2n+1 give n
// backslashes and a literal quote; other backslashes stand for themselves; inside a
// quoted run, a doubled quote gives one literal quote.
std::vector<std::string> splitWindowsCommandLine(const std::string& parameters);

// The inverse for one argument: quotes `argument` so that splitWindowsCommandLine
// gives it back unchanged as a single argument.
std::string quoteWindowsArgument(const std::string& argument);

// Escapes text that is placed between two double quotes of a parameter string that
// someone else wrote, so that the text can neither end the quoted run nor add options:
// every double quote gets a backslash, and the backslashes before a quote (or before
// the end of the text, where the closing quote follows) are doubled.
std::string escapeInsideQuotes(const std::string& text);

}  // namespace platform
