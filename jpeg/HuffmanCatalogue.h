#pragma once
// The known Huffman table (DHT) catalogue on values: a damaged DHT segment whose leading bytes (and, in a
// file with a single DHT segment, the headers of its tables 2 to 4) match a known segment of the same
// length is replaced by that whole segment. Hoffmann (Hoffmann.h) is the state record's door to this.
#include <cstdint>

namespace lumivex::jpeg {

constexpr int kDhtTableHeaderBytes = 17; // class/id byte and the 16 code counts

// A whole known DHT segment, marker included, pointing into constant data; empty on a miss.
struct DhtMatch {
    const uint8_t* segment = nullptr;
    int size = 0;
    explicit operator bool() const { return segment != nullptr; }
};

// prefix: the segment's first dhtPrefixSize(length) bytes from its FF; length: its length field.
// dhtSegmentCount: DHT segments in the file; only 1 matters, it switches the header check on, which
// compares tableHeaders[k] with the 17 bytes at tableOffsets[k] of a candidate (an offset of -1, or
// one past the candidate's end, is a difference).
DhtMatch findKnownDht(const uint8_t* prefix, unsigned length, int dhtSegmentCount,
                      const int32_t (&tableOffsets)[3],
                      const uint8_t (&tableHeaders)[3][kDhtTableHeaderBytes]);

// The known segment as long as `segment` (size bytes from its FF) that differs from it in the fewest bytes,
// when that is at most kNearDhtBytes: a table one or two bytes of which were damaged. Empty otherwise.
constexpr int kNearDhtBytes = 2;
DhtMatch nearKnownDht(const uint8_t* segment, int64_t size);

// How many leading bytes of a segment with this length field the lookup compares.
constexpr int dhtPrefixSize(unsigned length) {
    return length >= 27 ? 29 : length == 26 ? 28 : length == 25 ? 27 : 21;
}

// The standard table of a class (0 DC, 1 AC) and id (0 or 1), as a DHT segment of that one table: the
// table a decoder puts in where a stream does not define one. Empty for any other class or id.
DhtMatch standardDht(int tableClass, int id);

// The catalogue's entries in order (for tests and tools); null for an index out of range.
int knownDhtEntryCount();
const uint8_t* knownDhtEntry(int index, int* size);

} // namespace lumivex::jpeg
