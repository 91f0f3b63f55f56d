// One text read as a JSON notice: the members the notice reader and the configuration reader
// take out of it.
#include <optional>

#include "Harness.h"
#include "core/JsonMembers.h"

using core::JsonMembers;
using core::JsonReadError;

namespace {

// What the readers give for a text: each read's value, or nothing where it failed.
struct Reads {
    bool isObject = false;
    std::optional<QString> noticeType, message, diagnosticId;
    std::optional<bool> hasAddress;
    std::optional<QStringList> regions;
    bool operator==(const Reads&) const = default;
};

template <typename Value, typename Read>
std::optional<Value> tryRead(Read read) {
    try {
        return read();
    } catch (const JsonReadError&) {
        return std::nullopt;  // the answer for a text that is not a suitable notice
    }
}

Reads readAll(const QString& text) {
    const JsonMembers notice(text);
    Reads reads;
    reads.isObject =
        tryRead<QString>([&] { return notice.text(QStringLiteral("\x01")); }).has_value();
    reads.noticeType = tryRead<QString>([&] { return notice.text(QStringLiteral("noticeType")); });
    reads.message = tryRead<QString>([&] { return notice.dataText(QStringLiteral("message")); });
    reads.diagnosticId =
        tryRead<QString>([&] { return core::getConStat(text, QStringLiteral("diagnosticID")); });
    reads.hasAddress =
        tryRead<bool>([&] { return notice.hasDataMember(QStringLiteral("ipAddress")); });
    reads.regions =
        tryRead<QStringList>([&] { return notice.dataTextList(QStringLiteral("regions")); });
    return reads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Client lines and configuration files reach the reader decoded, so as UTF-8.
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Reads reads = readAll(text);
    harness::require(readAll(QStringLiteral(" \t\r\n") + text) == reads,
                     "leading white space is skipped");
    if (reads.isObject) {
        harness::require(readAll(text + QStringLiteral(R"({"noticeType":[[{"data":)")) == reads,
                         "whatever follows the first complete value is ignored");
    }
    return 0;
}
