// A child's output, in blocks of any size, cut into lines.
#include <fuzzer/FuzzedDataProvider.h>

#include "Harness.h"
#include "supervision/LineCutter.h"

using supervision::LineCutter;
using supervision::OutputLine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    LineCutter cutter;
    QByteArray output;
    std::vector<OutputLine> lines;
    while (in.remaining_bytes() > 0) {
        const auto blockSize = in.ConsumeIntegralInRange<std::size_t>(1, 2048);
        const std::string block = in.ConsumeBytesAsString(blockSize);
        output.append(block.data(), static_cast<qsizetype>(block.size()));
        auto got = cutter.feed(QByteArray(block.data(), static_cast<qsizetype>(block.size())));
        lines.insert(lines.end(), got.begin(), got.end());
    }
    auto last = cutter.finish();
    lines.insert(lines.end(), last.begin(), last.end());

    // Every CR and every LF ends one line, except an LF right after a CR; a last line without
    // a break counts when it holds anything but NULs.
    qsizetype breaks = 0;
    bool textSinceBreak = false;
    for (qsizetype i = 0; i < output.size(); ++i) {
        const char c = output[i];
        if (c == '\r' || (c == '\n' && (i == 0 || output[i - 1] != '\r'))) {
            ++breaks;
            textSinceBreak = false;
        } else if (c != '\n' && c != '\0') {
            textSinceBreak = true;
        }
    }
    const qsizetype expectedWhole = breaks + (textSinceBreak ? 1 : 0);

    qsizetype whole = 0;
    for (const OutputLine& line : lines) {
        harness::require(line.type == OutputLine::Whole || line.type == OutputLine::Beginning,
                         "a line is whole or a beginning");
        harness::require(!line.text.contains(u'\r') && !line.text.contains(u'\n') &&
                             !line.text.contains(QChar(u'\0')),
                         "no line holds a line break or a NUL");
        whole += line.type == OutputLine::Whole ? 1 : 0;
    }
    harness::require(whole == expectedWhole, "one whole line per line break");
    return 0;
}
