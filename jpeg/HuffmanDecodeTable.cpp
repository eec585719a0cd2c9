/*
 * Turns a DHT segment into decode tables: the parser checks each table's header and sizes, then
 * build hands out codes in order of length and fills the per-length limits and the short-code
 * lookup that decode reads.
 */
#include "jpeg/HuffmanDecodeTable.h"

#include <algorithm>

namespace lumivex::jpeg {

bool HuffmanDecodeTable::build(const uint8_t* counts, const uint8_t* symbols) {
    // Without the m_defined test, a table whose counts are all 0 would equal a fresh object and
    // return true while defined() stays false.
    if (m_defined && std::equal(m_counts.begin(), m_counts.end(), counts) &&
        std::equal(m_symbols.begin(), m_symbols.begin() + m_count, symbols))
        return true;
    *this = HuffmanDecodeTable();
    std::copy(counts, counts + 16, m_counts.begin());
    int32_t code = 0;
    int k = 0;
    for (int length = 1; length <= 16; ++length) {
        const int count = counts[length - 1];
        // With counts 0, 2, 3, length 3 starts at code 4 with k = 2: its offset is -2, so code 4
        // finds symbol 2, and its largest code is 6.
        m_offset[size_t(length)] = k - code;
        m_maxCode[size_t(length)] = count ? code + count - 1 : -1;
        for (int i = 0; i < count; ++i, ++code, ++k) {
            // More codes than the length has room for, or the code of all ones, which no decoder takes.
            if (code >= (1 << length) - 1 || k >= 256) {
                *this = HuffmanDecodeTable();
                return false;
            }
            m_symbols[size_t(k)] = symbols[k];
            if (length <= kFastBits) {
                // Each 12-bit value that begins with the code gets its entry: code 1 of length 2
                // fills 1024 to 2047.
                const int first = code << (kFastBits - length);
                for (int j = 0; j < (1 << (kFastBits - length)); ++j) {
                    m_fastLength[size_t(first + j)] = uint8_t(length);
                    m_fastEntry[size_t(first + j)] = uint8_t(k);
                }
            }
        }
        code <<= 1;
    }
    m_count = k;
    m_defined = true;
    return true;
}

bool defineHuffmanTables(const ByteReader& file, int64_t at, int64_t end, HuffmanDecodeTable (&tables)[2][4],
                         int64_t (*symbolsAt)[4], BytePatch patch) {
    for (int64_t p = at + 4; p < end;) {
        const uint8_t classId = file.byteAt(size_t(p));
        if ((classId >> 4) > 1 || (classId & 0x0F) > 3 || end - p < 17)
            return false;
        uint8_t counts[16], symbols[256] = {};
        int total = 0;
        for (int i = 0; i < 16; ++i)
            total += counts[i] = file.byteAt(size_t(p) + 1 + size_t(i));
        // Sixteen counts can add up to 4080, so this comes before symbols[256] is filled.
        if (total > 256 || total > end - p - 17)
            return false;
        for (int i = 0; i < total; ++i)
            symbols[i] = p + 17 + i == patch.at ? patch.value : file.byteAt(size_t(p) + 17 + size_t(i));
        // A table that fails here is left undefined, while those before it in the segment stay
        // built.
        if (!tables[classId >> 4][classId & 0x0F].build(counts, symbols))
            return false;
        if (symbolsAt)
            symbolsAt[classId >> 4][classId & 0x0F] = p + 17;
        p += 17 + total;
    }
    return true;
}

} // namespace lumivex::jpeg
