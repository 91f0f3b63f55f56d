// A client's output lines through the notice reader into the run-time state: each line of the
// input goes to the next instance in turn, as whole lines.
#include "Harness.h"
#include "core/JsonMembers.h"
#include "core/RuntimeState.h"
#include "supervision/NoticeReader.h"

namespace {

// What a line can change for one instance.
struct Seen {
    core::InstanceStatus status;
    bool watched;
    int count;
    int logLines;
    bool operator==(const Seen&) const = default;
};

// Whether the text is a JSON object with an object member "data": anything else fails the
// reader's first read and so must change nothing.
bool isNotice(const QString& text) {
    try {
        core::JsonMembers(text).hasDataMember(QStringLiteral("data"));
        return true;
    } catch (const core::JsonReadError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    core::RuntimeState state;
    supervision::NoticeReader reader(state);
    int logLines = 0;
    QObject::connect(&state, &core::RuntimeState::logAppended, [&] { ++logLines; });
    const auto seen = [&](int instance) {
        return Seen{state.instanceStatus(instance), state.isKickStartShown(instance),
                    state.ipNoticeCount(instance), logLines};
    };

    const QByteArray output(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    int instance = 0;
    for (const QByteArray& bytes : output.split('\n')) {
        instance = instance % 4 + 1;
        const QString line = QString::fromUtf8(bytes);
        const Seen before = seen(instance);
        reader.handleLine(instance, line, 0);
        const Seen after = seen(instance);
        harness::require(isNotice(line) || after == before,
                         "a line that is no notice changes nothing");
        harness::require(after.count >= 0 &&
                             after.count < supervision::NoticeReader::kAddressNoticesPerConnecting,
                         "the address-notice counter stays below its firing point");
        harness::require(after.logLines - before.logLines <= 2,
                         "a line adds at most two log lines");
    }
    return 0;
}
