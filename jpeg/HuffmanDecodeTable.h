#pragma once
// One Huffman table as a decoder reads codes with it: the codes of each length in order, and a lookup of
// the first bits for the short codes. Built from a table's 16 code counts and its symbols as a DHT
// segment holds them.
#include "common/ByteReader.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumivex::jpeg {

class HuffmanDecodeTable {
public:
    static constexpr int kFastBits = 9;

    // `counts`: the 16 code counts; `symbols`: as many symbols as they add up to. False, and no table,
    // when the counts hand out more codes than a length has room for (or the code of all ones).
    bool build(const uint8_t* counts, const uint8_t* symbols);
    bool defined() const { return m_defined; }

    // The symbol of the code at the top of `bits` valid bits of `buffer` and its length, or a length of
    // 0: no code of 16 bits or less matches (need more bits when fewer than 16 are valid).
    struct Code {
        int length = 0;
        uint8_t symbol = 0;
    };
    Code decode(uint64_t buffer, int bits) const {
        if (bits >= kFastBits) {
            const size_t look = size_t(buffer >> (bits - kFastBits)) & ((1u << kFastBits) - 1);
            if (const int length = m_fastLength[look])
                return {length, m_fastSymbol[look]};
        }
        for (int length = 1; length <= 16 && length <= bits; ++length) {
            const int32_t code = int32_t(buffer >> (bits - length)) & ((1 << length) - 1);
            if (m_maxCode[size_t(length)] >= 0 && code <= m_maxCode[size_t(length)])
                return {length, m_symbols[size_t(m_offset[size_t(length)] + code)]};
        }
        return {};
    }

private:
    bool m_defined = false;
    std::array<uint8_t, 256> m_symbols{};
    std::array<int32_t, 17> m_maxCode{}; // largest code of each length, -1 when none
    std::array<int32_t, 17> m_offset{};  // symbols index minus the first code of each length
    std::array<uint8_t, 1 << kFastBits> m_fastLength{};
    std::array<uint8_t, 1 << kFastBits> m_fastSymbol{};
};

// Builds the tables of the DHT segment [at, end) of `file` into `tables` ([DC, AC][id]). False where a
// table has a bad class or id, runs past the segment, or hands out more codes than a length has room for.
bool defineHuffmanTables(const ByteReader& file, int64_t at, int64_t end, HuffmanDecodeTable (&tables)[2][4]);

} // namespace lumivex::jpeg
