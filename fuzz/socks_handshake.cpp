// A SOCKS client's bytes on a line. What a part of the bytes shows, the whole shows too: a
// step read in part is read the same in whole, and bytes refused in part are refused whole.
// A request read names a host that is safe to write into the proxy request it becomes.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <string_view>

#include "Harness.h"
#include "relay/SocksHandshake.h"
#include "relay/SocksReply.h"

using relay::SocksHandshake;

namespace {

// Lets through lowercase letters, digits and four punctuation marks; the colon leaves room for an
// IPv6 address. A blank, CR, LF or slash would alter the proxy request built from the host.
// "example.com" passes, "Example.com" and an empty host do not.
bool isSafeHost(const std::string& host) {
    if (host.empty()) {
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
    // FuzzedDataProvider takes integers from the end of the input: the last two bytes give the
    // cut, the one before gives the flag, and the SOCKS bytes stand at the front. Reordering these
    // calls changes what a saved input means.
    const auto cut = in.ConsumeIntegral<std::uint16_t>();
    const bool credentialsWanted = in.ConsumeBool();
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const std::string_view whole(bytes);
    const SocksHandshake::Reading all = SocksHandshake::read(whole, credentialsWanted);
    // The modulo gives a length from 0 to the full size: with 10 bytes, a cut of 25 keeps 25 % 11
    // = 3. The + 1 also avoids a division by zero when there are no bytes.
    const SocksHandshake::Reading part =
        SocksHandshake::read(whole.substr(0, cut % (bytes.size() + 1)), credentialsWanted);

    // An end of 0 means the step is not read yet. The check runs one way only, since the whole may
    // get further than the part.
    if (part.greetingEnd > 0) {
        harness::require(all.greetingEnd == part.greetingEnd && all.method == part.method,
                         "a greeting read in part is read the same in whole");
    }
    if (part.credentialsEnd > 0) {
        harness::require(all.credentialsEnd == part.credentialsEnd && all.user == part.user &&
                             all.password == part.password,
                         "credentials read in part are read the same in whole");
    }
    if (part.status == SocksHandshake::Status::Request) {
        harness::require(all.status == SocksHandshake::Status::Request && all.host == part.host &&
                             all.port == part.port && all.requestEnd == part.requestEnd &&
                             all.command == part.command,
                         "a request read in part is the request of them all");
    }
    if (part.status == SocksHandshake::Status::Malformed) {
        harness::require(all.status == SocksHandshake::Status::Malformed,
                         "bytes refused in part are refused whole");
    }
    if (all.status == SocksHandshake::Status::Request) {
        harness::require(
            all.requestEnd <= bytes.size() && all.requestEnd <= SocksHandshake::kMaxSize,
            "a request ends within its bytes and the bound");
        harness::require(isSafeHost(all.host), "a host read is plain lowercase ASCII");
        const std::string request = relay::SocksReply::connectRequest(all);
        // find gives the first blank line, so in a 60-byte request it must stand at 56.
        harness::require(request.find("\r\n\r\n") == request.size() - 4,
                         "the proxy request it becomes has one head and nothing after it");
    } else {
        // This covers refused bytes as well as unfinished ones.
        harness::require(all.requestEnd == 0, "no request ends before it is read");
    }
    return 0;
}
