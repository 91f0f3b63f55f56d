// Command lines: an instance's command line turned into a program and its arguments, and the
// parameter strings of the companion programs split by the Windows rules.
#include <string>
#include <vector>

#include "Harness.h"
#include "core/OrvaneError.h"
#include "platform/CommandLineSplitter.h"
#include "supervision/ProcessRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> words = platform::splitWindowsCommandLine(text);

    // Quoting gives every argument back unchanged, whatever it holds.
    for (const std::string& word : words) {
        const std::vector<std::string> back =
            platform::splitWindowsCommandLine(platform::quoteWindowsArgument(word));
        harness::require(back == std::vector<std::string>{word},
                         "a quoted argument splits back whole");
    }
    // Text escaped between two quotes stays one argument and adds none.
    const std::vector<std::string> inside =
        platform::splitWindowsCommandLine('"' + platform::escapeInsideQuotes(text) + '"');
    harness::require(inside == std::vector<std::string>{text},
                     "escaped text between quotes is one argument");

    try {
        const auto call = supervision::ProcessRunner::programCall(QString::fromStdString(text),
                                                                  QStringLiteral("/orvane/P1"));
        harness::require(QDir::isAbsolutePath(call.program), "the program path is absolute");
        harness::require(
            static_cast<std::size_t>(call.arguments.size()) + 1 ==
                platform::splitWindowsCommandLine(QString::fromStdString(text).toStdString())
                    .size(),
            "every word after the program is one argument");
    } catch (const core::OrvaneError&) {
        harness::require(words.empty(), "only a command line without words is refused");
    }
    return 0;
}
