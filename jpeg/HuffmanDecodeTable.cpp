#include "jpeg/HuffmanDecodeTable.h"

namespace lumivex::jpeg {

bool HuffmanDecodeTable::build(const uint8_t* counts, const uint8_t* symbols) {
    *this = HuffmanDecodeTable();
    int32_t code = 0;
    int k = 0;
    for (int length = 1; length <= 16; ++length) {
        const int count = counts[length - 1];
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
                const int first = code << (kFastBits - length);
                for (int j = 0; j < (1 << (kFastBits - length)); ++j) {
                    m_fastLength[size_t(first + j)] = uint8_t(length);
                    m_fastSymbol[size_t(first + j)] = symbols[k];
                }
            }
        }
        code <<= 1;
    }
    m_defined = true;
    return true;
}

} // namespace lumivex::jpeg
