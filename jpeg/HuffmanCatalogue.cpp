/*
 * Finds whole DHT segments in a constant byte pool, where each entry gives an offset and a size.
 * One search takes a prefix and returns the first entry that fits, another counts differing bytes
 * over the full length, and both consider only entries of equal size. Results point into the pool,
 * so the caller has nothing to free.
 */
#include "jpeg/HuffmanCatalogue.h"

#include <cstring>
#include <iterator>

namespace lumivex::jpeg {
namespace {

struct KnownDhtEntry {
    uint8_t group;
    uint8_t comparedSize;
    uint8_t comparedSizeWithHeaderCheck;
    uint16_t size;
    uint32_t offset;
};

#include "jpeg/KnownDhtCatalogue.inc"

constexpr int kFirstHeaderCheckGroup = 6;

bool headersMatch(const uint8_t* entry, int entrySize, const int32_t (&offsets)[3],
                  const uint8_t (&headers)[3][kDhtTableHeaderBytes]) {
    for (int k = 0; k < 3; ++k) {
        const int32_t offset = offsets[k];
        // An offset that the segment could not supply, or past the entry, is a difference.
        if (offset < 0 || offset > entrySize - kDhtTableHeaderBytes)
            return false;
        if (std::memcmp(entry + offset, headers[k], kDhtTableHeaderBytes) != 0)
            return false;
    }
    return true;
}

} // namespace

int knownDhtEntryCount() {
    return int(std::size(kKnownDhtEntries));
}

const uint8_t* knownDhtEntry(int index, int* size) {
    if (index < 0 || index >= knownDhtEntryCount())
        return nullptr;
    *size = kKnownDhtEntries[index].size;
    return kKnownDhtBytes + kKnownDhtEntries[index].offset;
}

DhtMatch standardDht(int tableClass, int id) {
    if (tableClass < 0 || tableClass > 1 || id < 0 || id > 1)
        return {};
    const KnownDhtEntry& e = kKnownDhtEntries[kStandardDhtEntries[tableClass][id]];
    return {kKnownDhtBytes + e.offset, e.size};
}

DhtMatch nearKnownDht(const uint8_t* segment, int64_t size) {
    DhtMatch nearest;
    // Starting at 3 lets in entries with 0 to 2 differing bytes; a find lowers the bar to its own
    // count, so on a tie the earlier entry stays.
    int fewest = kNearDhtBytes + 1;
    for (const KnownDhtEntry& e : kKnownDhtEntries) {
        if (e.size != size)
            continue;
        const uint8_t* bytes = kKnownDhtBytes + e.offset;
        int differing = 0;
        for (int i = 0; i < e.size && differing < fewest; ++i)
            differing += bytes[i] != segment[i];
        if (differing < fewest) {
            fewest = differing;
            nearest = {bytes, e.size};
        }
    }
    return nearest;
}

DhtMatch findKnownDht(const uint8_t* prefix, unsigned length, int dhtSegmentCount,
                      const int32_t (&tableOffsets)[3],
                      const uint8_t (&tableHeaders)[3][kDhtTableHeaderBytes]) {
    for (const KnownDhtEntry& e : kKnownDhtEntries) {
        // The length field leaves out the two marker bytes: length 26 goes with an entry of 28.
        if (unsigned(e.size) != length + 2)
            continue;
        const uint8_t* bytes = kKnownDhtBytes + e.offset;
        // With one DHT segment, entries of group 6 and up take their other compared size and must
        // match on all three table headers too.
        const bool headerCheck = e.group >= kFirstHeaderCheckGroup && dhtSegmentCount == 1;
        const int n = headerCheck ? e.comparedSizeWithHeaderCheck : e.comparedSize;
        // `prefix` holds dhtPrefixSize(length) bytes, so an entry that compares more is passed
        // over before memcmp could read past them.
        if (n > dhtPrefixSize(length) || std::memcmp(bytes, prefix, size_t(n)) != 0)
            continue;
        if (headerCheck && !headersMatch(bytes, e.size, tableOffsets, tableHeaders))
            continue;
        return {bytes, e.size};
    }
    return {};
}

} // namespace lumivex::jpeg
