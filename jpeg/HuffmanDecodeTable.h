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
    // Codes up to this many bits are looked up at once; longer ones, rare in any table, code by length.
    static constexpr int kFastBits = 12;

    // `counts`: the 16 code counts; `symbols`: as many symbols as they add up to. False, and no table,
    // when the counts hand out more codes than a length has room for (or the code of all ones). The same
    // table defined again is kept as it is (streams that repeat a DHT segment thousands of times).
    bool build(const uint8_t* counts, const uint8_t* symbols);
    bool defined() const { return m_defined; }
    // The symbols in code order, as the segment lists them.
    int symbolCount() const { return m_count; }
    const uint8_t* symbols() const { return m_symbols.data(); }

    // The symbol of the code at the top of `bits` valid bits of `buffer`, its length and its entry (the
    // symbol's index in code order), or a length of 0: no code of 16 bits or less matches (need more bits
    // when fewer than 16 are valid).
    struct Code {
        int length = 0;
        uint8_t symbol = 0;
        uint8_t entry = 0;
    };
    Code decode(uint64_t buffer, int bits) const {
        int shortest = 1;
        if (bits >= kFastBits) {
            const size_t look = size_t(buffer >> (bits - kFastBits)) & ((1u << kFastBits) - 1);
            if (const int length = m_fastLength[look])
                return {length, m_symbols[m_fastEntry[look]], m_fastEntry[look]};
            shortest = kFastBits + 1;
        }
        for (int length = shortest; length <= 16 && length <= bits; ++length) {
            const int32_t code = int32_t(buffer >> (bits - length)) & ((1 << length) - 1);
            if (m_maxCode[size_t(length)] >= 0 && code <= m_maxCode[size_t(length)]) {
                const size_t entry = size_t(m_offset[size_t(length)] + code);
                return {length, m_symbols[entry], uint8_t(entry)};
            }
        }
        return {};
    }

private:
    bool m_defined = false;
    int m_count = 0;
    std::array<uint8_t, 16> m_counts{};
    std::array<uint8_t, 256> m_symbols{};
    std::array<int32_t, 17> m_maxCode{}; // largest code of each length, -1 when none
    std::array<int32_t, 17> m_offset{};  // symbols index minus the first code of each length
    std::array<uint8_t, 1 << kFastBits> m_fastLength{};
    std::array<uint8_t, 1 << kFastBits> m_fastEntry{};
};

// One byte of a stream read as another: a symbol of a table mended.
struct BytePatch {
    int64_t at = -1; // its position in the stream; -1: none
    uint8_t value = 0;
};

// Builds the tables of the DHT segment [at, end) of `file` into `tables` ([DC, AC][id]), with `patch` applied
// where it falls inside the segment. `symbolsAt`, where given, takes the position of each table's first
// symbol. False where a table has a bad class or id, runs past the segment, or hands out more codes than a
// length has room for.
bool defineHuffmanTables(const ByteReader& file, int64_t at, int64_t end, HuffmanDecodeTable (&tables)[2][4],
                         int64_t (*symbolsAt)[4] = nullptr, BytePatch patch = {});

} // namespace lumivex::jpeg
