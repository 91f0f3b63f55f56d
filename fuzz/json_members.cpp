// One text read as a JSON notice: the members the notice reader and the configuration reader
// take out of it.
#include "Harness.h"
#include "supervision/JsonMembers.h"

using supervision::JsonMembers;
using supervision::JsonReadError;

namespace {

template <typename Read>
void tryRead(Read read) {
    try {
        read();
    } catch (const JsonReadError&) {
        // A failed read is the answer for a text that is not a suitable notice.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Client lines and configuration files reach the reader decoded, so as UTF-8.
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const JsonMembers notice(text);
    tryRead([&] { notice.text(QStringLiteral("noticeType")); });
    tryRead([&] { notice.dataText(QStringLiteral("message")); });
    tryRead([&] { notice.hasDataMember(QStringLiteral("ipAddress")); });
    tryRead([&] { notice.dataText(QStringLiteral("diagnosticID")); });
    tryRead([&] { supervision::getJsTxt(text, QStringLiteral("EgressRegion")); });
    tryRead([&] { supervision::getConStat(text, QStringLiteral("ipAddress")); });
    return 0;
}
