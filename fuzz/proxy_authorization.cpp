// The Proxy-Authorization header of a client's first request on a line with a password. The
// head is found where it ends, whatever follows; the request without the header keeps every
// other byte in its order and holds no Proxy-Authorization line of its own head any more.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <string_view>

#include "Harness.h"
#include "relay/ProxyAuthorization.h"

using relay::ProxyAuthorization;

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether a line of `head` (after its request line) begins with the header's name.
bool namesTheHeader(std::string_view head) {
    constexpr std::string_view kName = "\nproxy-authorization:";
    for (std::size_t at = head.find('\n'); at != std::string_view::npos;
         at = head.find('\n', at + 1)) {
        if (head.size() - at < kName.size()) {
            return false;
        }
        bool same = true;
        for (std::size_t i = 0; i < kName.size() && same; ++i) {
            same = lower(head[at + i]) == kName[i];
        }
        if (same) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const auto cut = in.ConsumeIntegral<std::uint16_t>();
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const std::string_view whole(bytes);
    const ProxyAuthorization::Reading all = ProxyAuthorization::read(whole);
    const ProxyAuthorization::Reading part =
        ProxyAuthorization::read(whole.substr(0, cut % (size + 1)));

    if (part.status == ProxyAuthorization::Status::Read) {
        harness::require(all.status == ProxyAuthorization::Status::Read &&
                             all.headEnd == part.headEnd && all.lines == part.lines,
                         "a head read in part is the head of the whole");
    }
    if (all.status != ProxyAuthorization::Status::Read) {
        return 0;
    }
    harness::require(all.headEnd <= whole.size(), "the head ends within the bytes");
    const std::string kept = ProxyAuthorization::withoutCredentials(whole, all);
    std::size_t removed = 0;
    for (const auto& [begin, end] : all.lines) {
        harness::require(begin < end && end <= all.headEnd, "a removed line lies in the head");
        removed += end - begin;
    }
    harness::require(kept.size() + removed == whole.size(), "only the header's lines go");
    harness::require(std::string_view(kept).substr(kept.size() - (whole.size() - all.headEnd)) ==
                         whole.substr(all.headEnd),
                     "the bytes after the head stay as they are");
    const std::string_view keptHead(kept.data(), all.headEnd - removed);
    harness::require(!namesTheHeader(keptHead.substr(0, keptHead.size())),
                     "no Proxy-Authorization line is left in the head");
    if (all.credentials) {
        harness::require(!all.lines.empty(), "credentials come from a header line");
    }
    return 0;
}
