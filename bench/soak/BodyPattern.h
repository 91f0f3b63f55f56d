// The bytes of the soak run's answers: a body is fixed by its seed and size, so the origin
// writes it and the client checks it byte for byte without either keeping a copy.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace soak {

// Byte i of body `seed` is byte i % 8 of 64-bit word i / 8 of a splitmix64 sequence.
class BodyPattern {
  public:
    explicit BodyPattern(std::uint64_t seed) : m_seed(seed) {}

    // Bytes [offset, offset + size) of the body into `out`.
    void fill(std::uint64_t offset, char* out, std::size_t size) const {
        std::size_t done = 0;
        while (done < size) {
            const std::uint64_t at = offset + done;
            const std::uint64_t word = wordAt(at / 8);
            const std::size_t inWord = at % 8;
            const std::size_t take = std::min<std::size_t>(8 - inWord, size - done);
            std::memcpy(out + done, reinterpret_cast<const char*>(&word) + inWord, take);
            done += take;
        }
    }

    // Whether `data` holds bytes [offset, offset + size) of the body.
    bool matches(std::uint64_t offset, const char* data, std::size_t size) const {
        char expected[4096];
        for (std::size_t done = 0; done < size;) {
            const std::size_t part = std::min(sizeof expected, size - done);
            fill(offset + done, expected, part);
            if (std::memcmp(expected, data + done, part) != 0) {
                return false;
            }
            done += part;
        }
        return true;
    }

  private:
    std::uint64_t wordAt(std::uint64_t index) const {
        std::uint64_t z = m_seed + (index + 1) * 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    std::uint64_t m_seed;
};

}  // namespace soak
