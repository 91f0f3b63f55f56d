// A client's first bytes through a balancing line, and the site of the host they name. What a
// part of the bytes shows, the whole shows too: more bytes never change a host found or a
// request refused. A host found is plain lowercase ASCII, and its site is a tail of it.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <string_view>

#include "Harness.h"
#include "relay/FirstRequest.h"
#include "relay/SiteOfHost.h"

using relay::FirstRequest;

namespace {

bool isHostText(const std::string& host) {
    if (host.empty() || host.back() == '.') {
        return false;
    }
    for (const char c : host) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '.' || c == '_' || c == ':';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const auto cut = in.ConsumeIntegral<std::uint16_t>();
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const std::string_view whole(bytes);
    const FirstRequest::Reading all = FirstRequest::read(whole);
    const FirstRequest::Reading part = FirstRequest::read(whole.substr(0, cut % (size + 1)));

    if (part.status == FirstRequest::Status::Found) {
        harness::require(all.status == FirstRequest::Status::Found && all.host == part.host,
                         "a host found in a part of the bytes is the host of them all");
    }
    if (part.status == FirstRequest::Status::NoHost) {
        harness::require(all.status == FirstRequest::Status::NoHost,
                         "bytes refused in part are refused whole");
    }
    if (all.status == FirstRequest::Status::Found) {
        harness::require(isHostText(all.host), "a host found is plain lowercase ASCII");
        const std::string site = relay::siteOfHost(all.host);
        harness::require(
            !site.empty() && all.host.size() >= site.size() &&
                all.host.compare(all.host.size() - site.size(), site.size(), site) == 0,
            "a host's site is a tail of it");
    } else {
        harness::require(all.host.empty(), "no host is given unless one is found");
    }
    return 0;
}
