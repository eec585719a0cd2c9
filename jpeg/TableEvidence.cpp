#include "jpeg/TableEvidence.h"

#include "quant/QuantCatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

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

// A run to the table's end of its largest value, a step above the value before the run: the ceiling an
// encoder put on its quantizers (a table rising to 9s and 10s, then fifteen 12s), not a fill.
bool encoderCeiling(const uint8_t* file, int begin, int end) {
    const int value = file[begin], before = file[begin - 1];
    return end == kTableValues && value == *std::max_element(file, file + kTableValues) &&
           value <= before + 2 + before / 4;
}

// A tail (the values past the compared prefix) that no encoder writes: far above both the entry and the
// table's own first values, far below the entry, or one value repeated where the entry rises and stands
// apart from it, other than an encoder's ceiling. A tail that goes on as the table began (1s going on to
// 2s and 3s) is another encoder's setting, not damage.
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
            if (entryRises && apart && !encoderCeiling(file, begin, end))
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

namespace {

constexpr int64_t kTableHeader = 17; // class/id byte and 16 code counts
constexpr int64_t kFirstTableAt = 4; // behind the marker and the length field

// The symbols a table of `tableClass` may hold: the size categories a sample of the frame's precision
// can need, and what an AC table codes besides.
bool symbolAllowed(int tableClass, uint8_t symbol, const HuffmanFrame& frame) {
    const bool wide = frame.precision > 8;
    if (tableClass == 0)
        return symbol <= (wide ? 15 : 11);
    const int size = symbol & 0x0F, run = symbol >> 4;
    if (size == 0)
        return frame.progressive || run == 0 || run == 15; // end of block, sixteen zeros; runs of blocks
    return size <= (wide ? 14 : 10);
}

bool isClassId(uint8_t b) {
    return (b >> 4) <= 1 && (b & 0x0F) <= 3;
}

// Whether the code counts of the table at `at` make a prefix code whose symbols end within `end`: its size,
// or 0. The counts alone, cheap enough to ask at every position of a segment.
int64_t countedSize(const uint8_t* segment, int64_t at, int64_t end) {
    if (end - at < kTableHeader || !isClassId(segment[at]))
        return 0;
    int64_t total = 0, code = 0;
    for (int length = 1; length <= 16; ++length) {
        const int count = segment[at + length];
        total += count;
        code += count;
        if (count > 0 && code >= (int64_t(1) << length))
            return 0;
        code <<= 1;
    }
    return total == 0 || total > end - at - kTableHeader ? 0 : kTableHeader + total;
}

// The table whose class/id byte is at `at`: its size, and whether an encoder could have written it.
// Size 0: its code counts are no prefix code, or its symbols run past `end`.
struct TableRead {
    int64_t size = 0;
    bool sound = false;
    int64_t endOfBlockAt = -1;
};
TableRead readTable(const uint8_t* segment, int64_t at, int64_t end, const HuffmanFrame& frame) {
    TableRead read;
    if (end - at < kTableHeader)
        return read;
    read.size = countedSize(segment, at, end);
    if (read.size == 0)
        return read;
    int spelled = -1;
    read.sound = damagedHuffmanEntries(segment + at + kTableHeader, int(read.size - kTableHeader),
                                       segment[at] >> 4, frame, &spelled)
                     .none();
    if (read.sound && spelled >= 0)
        read.endOfBlockAt = at + kTableHeader + spelled;
    return read;
}

// How many symbols the counts of the table at `at` leave out of its extent [at, at + size), or (negative)
// take too many; a bit flipped in a count puts them a power of two off.
int64_t countsOff(const uint8_t* segment, int64_t at, int64_t size) {
    int64_t total = 0;
    for (int length = 1; length <= 16; ++length)
        total += segment[at + length];
    return size - kTableHeader - total;
}
bool powerOfTwo(int64_t n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// The counts of a damaged table, each one bit from the table's own, with which it is a sound table that
// fills [at, at + size) exactly.
std::vector<HuffmanTableSpan::CountMended> countsOneBitOff(const uint8_t* segment, int64_t at, int64_t size,
                                                           const HuffmanFrame& frame) {
    std::vector<HuffmanTableSpan::CountMended> mended;
    if (size < kTableHeader + 1 || !isClassId(segment[at]))
        return mended;
    const int64_t missing = countsOff(segment, at, size);
    const int64_t off = std::abs(missing);
    if (off > 128 || !powerOfTwo(off))
        return mended;
    std::vector<uint8_t> table(segment + at, segment + at + size);
    for (int length = 1; length <= 16; ++length) {
        const uint8_t count = table[size_t(length)];
        const uint8_t value = uint8_t(count ^ off);
        if ((missing > 0) != (value > count))
            continue;
        table[size_t(length)] = value;
        const TableRead read = readTable(table.data(), 0, size, frame);
        if (read.sound && read.size == size)
            mended.push_back({length, value});
        table[size_t(length)] = count;
    }
    return mended;
}

// A segment longer than this (four whole tables and room to spare) is not searched for where a table
// with damaged counts ends: that table runs to its end.
constexpr int64_t kLongestSearchedSegment = 2048;

} // namespace

std::bitset<256> damagedHuffmanEntries(const uint8_t* symbols, int count, int tableClass,
                                       const HuffmanFrame& frame, int* spelledEndOfBlock,
                                       std::bitset<256>* repeatedOnly) {
    std::bitset<256> damaged, repeated, notAllowed;
    int firstAt[256];
    std::fill(std::begin(firstAt), std::end(firstAt), -1);
    int spelled = -1;
    // Past 256 entries a symbol repeats: one of the first 256 shows it.
    auto mark = [&](int i) {
        if (i < 256)
            damaged.set(size_t(i));
    };
    for (int i = 0; i < count; ++i) {
        uint8_t symbol = symbols[i];
        // A run before an end of block means nothing to a decoder: it is an end of block.
        const bool endOfBlockWithRun =
            tableClass == 1 && !frame.progressive && (symbol & 0x0F) == 0 && symbol != 0x00 && symbol != 0xF0;
        if (endOfBlockWithRun) {
            if (spelled >= 0) {
                mark(i);
                mark(spelled);
            }
            spelled = i;
            symbol = 0x00;
        }
        if (!symbolAllowed(tableClass, symbol, frame)) {
            mark(i);
            if (i < 256)
                notAllowed.set(size_t(i));
        }
        if (firstAt[symbol] >= 0) {
            mark(i);
            mark(firstAt[symbol]);
            if (i < 256)
                repeated.set(size_t(i)).set(size_t(firstAt[symbol]));
        } else {
            firstAt[symbol] = i;
        }
    }
    if (spelledEndOfBlock)
        *spelledEndOfBlock = damaged.none() ? spelled : -1;
    if (repeatedOnly)
        *repeatedOnly = repeated & ~notAllowed;
    return damaged;
}

void mendSymbolsDecodersRefuse(uint8_t* symbols, int count, int tableClass) {
    constexpr int kLargestDcSymbolDecoded = 15;
    if (tableClass != 0)
        return;
    std::bitset<256> listed;
    for (int i = 0; i < count; ++i)
        listed.set(symbols[i]);
    for (int i = 0; i < count; ++i) {
        if (symbols[i] <= kLargestDcSymbolDecoded)
            continue;
        // One high bit flipped: the category it came from, where the table lacks it, is the likeliest (and
        // the data that uses the entry then reads as the encoder wrote it).
        const uint8_t high = symbols[i] & 0xF0, low = symbols[i] & 0x0F;
        int value = (high & (high - 1)) == 0 && !listed.test(low) ? low : -1;
        for (int v = kLargestDcSymbolDecoded; v >= 0 && value < 0; --v) {
            if (!listed.test(size_t(v)))
                value = v;
        }
        if (value < 0)
            value = kLargestDcSymbolDecoded;
        symbols[i] = uint8_t(value);
        listed.set(size_t(value));
    }
}

HuffmanSegmentTables readHuffmanTables(const uint8_t* segment, int64_t size, const HuffmanFrame& frame) {
    HuffmanSegmentTables out;
    if (size <= kFirstTableAt) {
        out.damaged = true;
        return out;
    }
    // chains[p]: the counts from p on chain up to the segment's end exactly.
    std::vector<bool> chains;
    auto chainsToEnd = [&](int64_t p) {
        if (chains.empty()) {
            chains.assign(size_t(size) + 1, false);
            chains[size_t(size)] = true;
            for (int64_t q = size - 1; q >= kFirstTableAt; --q) {
                const int64_t n = countedSize(segment, q, size);
                chains[size_t(q)] = n > 0 && chains[size_t(q + n)];
            }
        }
        return chains[size_t(p)];
    };
    // Where a table whose counts do not chain to the segment's end must end: where the rest chains.
    auto chainFrom = [&](int64_t from) {
        for (int64_t p = from + kTableHeader; p < size && size <= kLongestSearchedSegment; ++p) {
            if (chainsToEnd(p))
                return p;
        }
        return size;
    };
    // A bit flipped in a count puts a table's symbols a power of two off its extent.
    auto countsMissBy2n = [&](int64_t from, int64_t to) {
        return to - from >= kTableHeader && powerOfTwo(std::abs(countsOff(segment, from, to - from)));
    };
    for (int64_t at = kFirstTableAt; at < size;) {
        HuffmanTableSpan table;
        table.at = at;
        table.tableClass = (segment[at] >> 4) & 1;
        table.id = segment[at] & 0x0F;
        const TableRead read = readTable(segment, at, size, frame);
        table.size = read.size;
        table.damaged = !read.sound;
        table.endOfBlockAt = read.endOfBlockAt;
        table.countsSound = read.size > 0;
        // Counts that do not chain to the end put this table's extent in doubt, or the next table's: the
        // damaged one ends where the rest of the segment chains, or at the segment's end. This one stands
        // where it reads sound and the next one's counts miss its extent as one flipped bit does, or,
        // where that does not tell, where a table header follows it.
        const int64_t end = at + read.size;
        const bool restInDoubt = size <= kLongestSearchedSegment && !chainsToEnd(end);
        bool thisOne = read.size == 0 || !read.sound;
        if (!thisOne && restInDoubt && end < size) {
            const bool thisMisses = countsMissBy2n(at, chainFrom(at));
            const bool nextMisses = countsMissBy2n(end, chainFrom(end));
            thisOne = thisMisses == nextMisses ? !isClassId(segment[end]) : thisMisses;
        }
        if (thisOne && (read.size == 0 || restInDoubt)) {
            table.damaged = true;
            table.endOfBlockAt = -1;
            table.size = chainFrom(at) - at;
            table.countsSound = false;
        }
        if (table.damaged)
            table.countsMended = countsOneBitOff(segment, at, table.size, frame);
        out.damaged = out.damaged || table.damaged;
        out.tables.push_back(table);
        at += table.size;
    }
    return out;
}

bool holdsHuffmanTables(const uint8_t* segment, int64_t size, const HuffmanFrame& frame) {
    constexpr int64_t kSmallest = kFirstTableAt + kTableHeader + 1;
    if (size < kSmallest || ((int64_t(segment[2]) << 8) | segment[3]) != size - 2)
        return false;
    return !readHuffmanTables(segment, size, frame).damaged;
}

int64_t huffmanTablesEndingAt(const uint8_t* bytes, int64_t size, const HuffmanFrame& frame) {
    constexpr int64_t kSmallest = kFirstTableAt + kTableHeader + 1, kLongest = 0xFFFF + 2;
    for (int64_t start = size - kSmallest; start >= 0 && size - start <= kLongest; --start) {
        if (((int64_t(bytes[start + 2]) << 8) | bytes[start + 3]) == size - start - 2 &&
            holdsHuffmanTables(bytes + start, size - start, frame))
            return start;
    }
    return -1;
}

bool huffmanSegmentShowsDamage(const uint8_t* segment, int64_t size, const HuffmanFrame& frame) {
    return readHuffmanTables(segment, size, frame).damaged;
}

} // namespace lumivex::jpeg
