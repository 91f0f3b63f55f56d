/*
 * Tests a client's address against network and mask pairs that the constructor fills once, from
 * fixed ranges and then the machine's own subnets. IPv4 peers, plain or mapped into IPv6, go
 * through those ranges; other IPv6 peers pass only as loopback.
 */
#include "relay/LocalNetwork.h"

#include <algorithm>

namespace relay {

namespace {

constexpr std::uint32_t octets(std::uint32_t a, std::uint32_t b) {
    return a << 24 | b << 16;
}

}  // namespace

LocalNetwork::LocalNetwork(const std::vector<Subnet>& ownSubnets) {
    add(octets(127, 0), 8);
    add(octets(10, 0), 8);
    add(octets(172, 16), 12);
    add(octets(192, 168), 16);
    add(octets(169, 254), 16);
    add(octets(100, 64), 10);
    for (const Subnet& subnet : ownSubnets) {
        add(subnet.address.to_uint(), subnet.prefix);
    }
}

void LocalNetwork::add(std::uint32_t address, int prefix) {
    prefix = std::clamp(prefix, 0, 32);
    // Prefix 0 is handled apart because shifting a 32-bit value by 32 is undefined; a prefix of 12
    // gives 0xFFF00000.
    const std::uint32_t mask = prefix == 0 ? 0 : ~std::uint32_t{0} << (32 - prefix);
    m_ranges.push_back({address & mask, mask});
}

bool LocalNetwork::admits(const asio::ip::address_v4& peer) const {
    const std::uint32_t value = peer.to_uint();
    return std::any_of(m_ranges.begin(), m_ranges.end(), [value](const Range& range) {
        return (value & range.mask) == range.network;
    });
}

bool LocalNetwork::admits(const asio::ip::address& peer) const {
    if (peer.is_v4()) {
        return admits(peer.to_v4());
    }
    const asio::ip::address_v6 v6 = peer.to_v6();
    if (v6.is_v4_mapped()) {
        return admits(asio::ip::make_address_v4(asio::ip::v4_mapped, v6));
    }
    return v6.is_loopback();
}

}  // namespace relay
