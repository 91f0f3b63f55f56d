// The upstream proxy fields as typed. Whatever the check lets through is written into the
// client configuration file as "http://host:port" and must be read back as just that.
#include <fuzzer/FuzzedDataProvider.h>

#include "Harness.h"
#include "core/JsonMembers.h"
#include "core/OrvaneError.h"
#include "settings/SplitDelimited.h"
#include "settings/UpstreamProxyCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QString host = QString::fromStdString(in.ConsumeRandomLengthString(300));
    const QString port = QString::fromStdString(in.ConsumeRemainingBytesAsString());
    try {
        settings::UpstreamProxyCheck::check(host, port);
    } catch (const core::OrvaneError&) {
        return 0;
    }
    const QString url = QStringLiteral("http://") + host + u':' + port;
    const QString config =
        QStringLiteral(R"({"SponsorId":"3E19C2F0A57D8E26","UpstreamProxyUrl":")") + url +
        QStringLiteral(R"(","LocalHttpProxyPort":2001})");
    harness::require(core::getJsTxt(config, QStringLiteral("UpstreamProxyUrl")) == url,
                     "an accepted proxy reads back from the configuration text unchanged");
    QStringList segments;
    settings::splitDelimited(u':', host + u':' + port, segments);
    harness::require(segments == QStringList({host, port}),
                     "an accepted proxy splits back into its host and port");
    return 0;
}
