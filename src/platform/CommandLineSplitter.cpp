/*
 * Converts between one Windows parameter string and its separate arguments, with no state kept
 * between calls. The splitter walks the string once, tracking whether an argument and a quoted run
 * are open. Quoting wraps the escaper's output in double quotes, a form the splitter turns back
 * into the same text.
 */
#include "platform/CommandLineSplitter.h"

namespace platform {

std::vector<std::string> splitWindowsCommandLine(const std::string& parameters) {
    std::vector<std::string> arguments;
    std::string current;
    // Kept apart from `current` being empty, so that `""` still gives an empty argument.
    bool inArgument = false;
    bool quoted = false;
    std::size_t i = 0;
    const std::size_t n = parameters.size();
    while (i < n) {
        const char c = parameters[i];
        if (!quoted && (c == ' ' || c == '\t')) {
            if (inArgument) {
                arguments.push_back(current);
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        inArgument = true;
        if (c == '\\') {
            std::size_t slashes = 0;
            while (i < n && parameters[i] == '\\') {
                ++slashes;
                ++i;
            }
            // Three backslashes before a quote give 3 / 2 = 1 backslash and a literal quote.
            if (i < n && parameters[i] == '"') {
                current.append(slashes / 2, '\\');
                if (slashes % 2 == 1) {
                    current.push_back('"');
                    ++i;
                }
                // An even count leaves the quote to act as a quote on the next pass.
            } else {
                current.append(slashes, '\\');
            }
            continue;
        }
        if (c == '"') {
            if (quoted && i + 1 < n && parameters[i + 1] == '"') {
                current.push_back('"');
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        current.push_back(c);
        ++i;
    }
    // A quoted run still open here simply ends with the string.
    if (inArgument) {
        arguments.push_back(current);
    }
    return arguments;
}

std::string escapeInsideQuotes(const std::string& text) {
    std::string out;
    std::size_t slashes = 0;
    for (const char c : text) {
        if (c == '\\') {
            ++slashes;
            continue;
        }
        if (c == '"') {
            // One backslash before a quote becomes three, which the splitter reads as one
            // backslash and a literal quote.
            out.append(slashes * 2 + 1, '\\');
            out.push_back('"');
        } else {
            out.append(slashes, '\\');
            out.push_back(c);
        }
        slashes = 0;
    }
    // Doubling keeps the count even, so the closing quote that follows still closes.
    out.append(slashes * 2, '\\');
    return out;
}

std::string quoteWindowsArgument(const std::string& argument) {
    // An empty argument needs quotes or it would vanish; backslashes without a quote stand for
    // themselves.
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) {
        return argument;
    }
    std::string quoted(1, '"');
    quoted += escapeInsideQuotes(argument);
    quoted += '"';
    return quoted;
}

}  // namespace platform
