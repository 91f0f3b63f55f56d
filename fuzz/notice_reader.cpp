// A client's output lines through the notice reader into the run-time state: each line of the
// input goes to the next instance in turn, as whole lines.
#include "Harness.h"
#include "core/RuntimeState.h"
#include "supervision/NoticeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    core::RuntimeState state;
    supervision::NoticeReader reader(state);
    const QByteArray output(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    int instance = 0;
    for (const QByteArray& line : output.split('\n')) {
        instance = instance % 4 + 1;
        reader.handleLine(instance, QString::fromUtf8(line), 0);
        const int count = state.ipNoticeCount(instance);
        harness::require(
            count >= 0 && count < supervision::NoticeReader::kAddressNoticesPerConnecting,
            "the address-notice counter stays below its firing point");
    }
    return 0;
}
