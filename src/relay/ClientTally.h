#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "relay/ClientRecord.h"

namespace relay {

// One connection's share of its client address's figures. The bytes of each block are added
// here, in plain integers, and handed to the address's record every kBlocksPerFlush blocks
// and when the connection ends: one atomic add now and then, never a lock per block.
class ClientTally {
  public:
    static constexpr unsigned kBlocksPerFlush = 16;

    ClientTally() = default;
    ~ClientTally() {
        if (m_record) {
            flush();
            m_record->closed();
        }
    }
    ClientTally(const ClientTally&) = delete;
    ClientTally& operator=(const ClientTally&) = delete;

    // Takes a record that has already counted this connection as open.
    void attach(std::shared_ptr<ClientRecord> record) { m_record = std::move(record); }
    const ClientRecord* record() const { return m_record.get(); }

    void add(std::size_t bytes) {
        if (!m_record) {
            return;
        }
        m_bytes += bytes;
        if (++m_blocks >= kBlocksPerFlush) {
            flush();
        }
    }

  private:
    void flush() {
        m_record->addBytes(m_bytes);
        m_bytes = 0;
        m_blocks = 0;
    }

    std::shared_ptr<ClientRecord> m_record;
    std::uint64_t m_bytes = 0;
    unsigned m_blocks = 0;
};

}  // namespace relay
