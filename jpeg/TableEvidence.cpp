#include "jpeg/TableEvidence.h"

#include "quant/QuantCatalogue.h"

#include <algorithm>
#include <cstring>

namespace lumivex::jpeg {

namespace {

constexpr int kTableValues = 64;
constexpr int kComparedValues = lumivex::quant::kPrefixLength;
// A run of this many equal values past the prefix, where the catalogue's entry rises, is a fill.
constexpr int kFillRun = 6;

// How far a value may stand from the entry's before it cannot be an encoder's setting: a few steps, or
// a quarter of the entry's value.
bool farFromEntry(int value, int entry) {
    return value > entry + 2 + entry / 4 || value < entry - 2 - entry / 4;
}

// A tail (the values past the compared prefix) that no encoder writes: far above both the entry and the
// table's own first values, far below the entry, or one value repeated where the entry rises and stands
// apart from it. A tail that goes on as the table began (1s going on to 2s and 3s) is another encoder's
// setting, not damage.
bool tailImplausible(const uint8_t* file, const uint8_t* entry) {
    const int prefixMax = *std::max_element(file, file + kComparedValues);
    for (int i = kComparedValues; i < kTableValues; ++i) {
        if (file[i] == entry[i])
            continue;
        if (file[i] > 2 * std::max<int>(entry[i], prefixMax) + 4 || 4 * file[i] + 4 < entry[i])
            return true;
    }
    for (int begin = kComparedValues; begin < kTableValues;) {
        int end = begin + 1;
        while (end < kTableValues && file[end] == file[begin])
            ++end;
        if (end - begin >= kFillRun) {
            const bool entryRises = !std::equal(entry + begin + 1, entry + end, entry + begin);
            const bool apart = std::any_of(entry + begin, entry + end,
                                           [&](uint8_t e) { return farFromEntry(file[begin], e); });
            if (entryRises && apart)
                return true;
        }
        begin = end;
    }
    return false;
}

} // namespace

TableFill endFill(const uint8_t* table) {
    TableFill fill;
    fill.value = table[kTableValues - 1];
    fill.from = kTableValues - 1;
    while (fill.from > kComparedValues && table[fill.from - 1] == fill.value)
        --fill.from;
    if (kTableValues - fill.from < kFillRun)
        fill.from = kTableValues;
    return fill;
}

bool quantSegmentShowsDamage(const uint8_t* const fileTables[], const uint8_t* const candidateTables[],
                             int tables, const std::vector<TableFill>& damageFills) {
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
        if (!differsPastPrefix || lumivex::quant::isCatalogueTable(fileTables[t]))
            continue;
        const TableFill fill = endFill(fileTables[t]);
        const bool sameFillAsDamage =
            fill.from < kTableValues &&
            std::find(damageFills.begin(), damageFills.end(), fill) != damageFills.end();
        if (sameFillAsDamage || tailImplausible(fileTables[t], candidateTables[t]))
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
