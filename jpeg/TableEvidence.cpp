#include "jpeg/TableEvidence.h"

#include "quant/QuantCatalogue.h"

#include <cstring>

namespace lumivex::jpeg {

namespace {
constexpr int kTableValues = 64;
constexpr int kComparedValues = lumivex::quant::kPrefixLength;
} // namespace

bool quantSegmentShowsDamage(const uint8_t* const fileTables[], const uint8_t* const candidateTables[],
                             int tables) {
    for (int t = 0; t < tables; ++t) {
        if (std::memchr(fileTables[t], 0, kTableValues))
            return true;
    }
    for (int t = 0; t < tables; ++t) {
        if (std::memcmp(fileTables[t], candidateTables[t], kComparedValues) != 0)
            return false;
    }
    for (int t = 0; t < tables; ++t) {
        const bool differsPastPrefix =
            std::memcmp(fileTables[t] + kComparedValues, candidateTables[t] + kComparedValues,
                        kTableValues - kComparedValues) != 0;
        if (differsPastPrefix && !lumivex::quant::isCatalogueTable(fileTables[t]))
            return true;
    }
    return false;
}

bool huffmanSegmentShowsDamage(const uint8_t* segment, int64_t size) {
    constexpr int64_t kTableHeader = 17; // class/id byte and 16 code counts
    int64_t pos = 4;
    if (size <= pos)
        return true;
    while (pos < size) {
        if (size - pos < kTableHeader)
            return true;
        const uint8_t classId = segment[pos];
        const bool dc = (classId >> 4) == 0;
        if ((classId >> 4) > 1 || (classId & 0x0F) > 3)
            return true;
        // Codes are handed out length by length; none may be all ones, as the decoder requires.
        int64_t total = 0, code = 0;
        for (int length = 1; length <= 16; ++length) {
            const int count = segment[pos + length];
            total += count;
            code += count;
            if (count > 0 && code >= (int64_t(1) << length))
                return true;
            code <<= 1;
        }
        if (total == 0 || total > 256 || pos + kTableHeader + total > size)
            return true;
        bool seen[256] = {};
        for (int64_t i = 0; i < total; ++i) {
            const uint8_t symbol = segment[pos + kTableHeader + i];
            if (seen[symbol] || (dc && symbol > 15))
                return true;
            seen[symbol] = true;
        }
        pos += kTableHeader + total;
    }
    return false;
}

} // namespace lumivex::jpeg
