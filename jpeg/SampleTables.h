#pragma once
// A healthy photo from the same camera holds the tables a damaged photo of it was written with. Where a
// table segment of the damaged photo's header is the sample's but for a bit or a few, the file's copy was
// damaged there, and the sample's is the photo's own: a damaged quantization table leaves the data reading
// cleanly, so nothing in the file itself tells it.
#include "common/ByteReader.h"
#include "common/StopPoll.h"
#include "jpeg/PhotoPosition.h"

#include <cstdint>
#include <vector>

namespace lumivex::jpeg {

// A segment of the file's header and the sample's segment that stands in for it, of the same size.
struct SegmentFromSample {
    int64_t at = 0; // where the file's segment lies
    std::vector<uint8_t> bytes;
    bool huffman = false; // a DHT segment (else a DQT segment)
};

// The DQT and DHT segments of the photo's header in `file` (read as sampleHeader reads a sample's) that the
// sample's header holds a bit or a few off: the sample's segment of the same marker and size nearest by
// bits, where it is the only one so near, differs in at least one bit and at most one in every
// kBytesPerBitOff bytes of the segment (kLeastBitsOff at any size). A progressive photo, and a header that
// does not read as a photo's, give none.
constexpr int kBytesPerBitOff = 32;
constexpr int kLeastBitsOff = 2;
std::vector<SegmentFromSample> segmentsNearTheSamples(const ByteReader& file, const SampleHeader& sample,
                                                      StopPoll stop = {});

// Takes the sample's segments near the file's (segmentsNearTheSamples) into the file's bytes held in memory
// (`bytes`, `size`; never the file itself). A quantization table leaves no trace in the data, so the
// sample's is taken wherever it is so near. Huffman tables are taken only where the data reads cleanly with
// the sample's: a table a few bits from the photo's own reads it out of step. How many segments were
// taken.
int takeTablesFromSample(uint8_t* bytes, size_t size, const SampleHeader& sample, StopPoll stop = {});

} // namespace lumivex::jpeg
