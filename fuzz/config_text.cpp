// The bytes of a client configuration file: decoded into lines with the encoding they were
// found in, and written back in that encoding.
#include "Harness.h"
#include "settings/ConfigText.h"

using settings::ConfigText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ConfigText read = ConfigText::decode(bytes);
    for (const QString& line : read.lines()) {
        harness::require(!line.contains(u'\r') && !line.contains(u'\n'),
                         "a line holds no line break");
    }
    // What is written reads back as the same lines in the same encoding: saving a file that
    // was not edited loses nothing.
    const ConfigText again = ConfigText::decode(read.encode());
    harness::require(again.encoding() == read.encoding(), "the encoding survives a write");
    harness::require(again.lines() == read.lines(), "the lines survive a write");
    return 0;
}
