#pragma once

#include <asio/ip/address.hpp>
#include <cstdint>
#include <vector>

namespace relay {

// An IPv4 subnet: one of its addresses and the length of its prefix (0 to 32).
struct Subnet {
    asio::ip::address_v4 address;
    int prefix = 32;
};

// Who may use a line that is shared on the local network: this machine (loopback), the
// private ranges 10/8, 172.16/12 and 192.168/16, link-local 169.254/16, the shared address
// space 100.64/10, and the subnets of this machine's own interfaces, so that a network that
// hands out public addresses still reaches a shared line. Fixed when made, so that the
// accept loops read it without a lock; a check is a few integer comparisons.
class LocalNetwork {
  public:
    explicit LocalNetwork(const std::vector<Subnet>& ownSubnets = {});

    bool admits(const asio::ip::address& peer) const;
    bool admits(const asio::ip::address_v4& peer) const;

  private:
    struct Range {
        std::uint32_t network;
        std::uint32_t mask;
    };
    void add(std::uint32_t address, int prefix);

    std::vector<Range> m_ranges;
};

}  // namespace relay
