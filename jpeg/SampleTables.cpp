/*
 * Compares the quantization and Huffman table segments of a photo's header with a sample's, bit by
 * bit, and writes the sample's over those only a few bits off. The search pairs segments by marker
 * code and size and returns copies, changing nothing. The second routine writes them into the
 * caller's bytes, then walks the scans. Where the data does not read clean, the Huffman segments
 * go back and the quantization tables stay.
 */
#include "jpeg/SampleTables.h"

#include "jpeg/ScanCheck.h"

#include <algorithm>
#include <bitset>

namespace lumivex::jpeg {

namespace {

struct HeaderSegment {
    int64_t at = -1;  // in its file
    ByteReader bytes; // marker, length and body
};

// The segments of a header read by sampleHeader, each where it lies in its file.
std::vector<HeaderSegment> segmentsOf(const SampleHeader& header) {
    std::vector<HeaderSegment> segments;
    const ByteReader all(header.segments.data(), header.segments.size());
    uint64_t offset = 0;
    for (const int64_t at : header.segmentsAt) {
        if (all.size() - offset < 4)
            break;
        // The length field counts itself but not the marker, hence the 2 added: a length of 00 43
        // (67) makes a segment of 69 bytes.
        const uint64_t size = 2 + uint64_t(all.byteAt(offset + 2)) * 256 + all.byteAt(offset + 3);
        const ByteReader segment = all.sub(offset, size);
        if (!segment.ok())
            break;
        segments.push_back({at, segment});
        offset += size;
    }
    return segments;
}

// Reads `b` at every place of `a`, so both must be of one size; the search compares sizes before
// it calls this.
int64_t bitsApart(const ByteReader& a, const ByteReader& b) {
    int64_t bits = 0;
    for (uint64_t i = 0; i < a.size(); ++i)
        bits += int64_t(std::bitset<8>(a.byteAt(i) ^ b.byteAt(i)).count());
    return bits;
}

} // namespace

std::vector<SegmentFromSample> segmentsNearTheSamples(const ByteReader& file, const SampleHeader& sample,
                                                      StopPoll stop) {
    std::vector<SegmentFromSample> found;
    if (!sample.ok())
        return found;
    const SampleHeader own = sampleHeader(file, stop);
    if (!own.ok())
        return found;
    const std::vector<HeaderSegment> samples = segmentsOf(sample);
    for (const HeaderSegment& segment : segmentsOf(own)) {
        const uint8_t code = segment.bytes.byteAt(1);
        if (code != 0xDB && code != 0xC4)
            continue;
        // The bound grows with the segment: 69 bytes give 69 / 32 = 2, the same as the floor,
        // while 420 bytes allow 13 bits.
        const int64_t most =
            std::max<int64_t>(kLeastBitsOff, int64_t(segment.bytes.size()) / kBytesPerBitOff);
        int64_t nearest = most + 1;
        int nearestCount = 0;
        const HeaderSegment* chosen = nullptr;
        for (const HeaderSegment& theirs : samples) {
            if (theirs.bytes.byteAt(1) != code || theirs.bytes.size() != segment.bytes.size())
                continue;
            const int64_t apart = bitsApart(segment.bytes, theirs.bytes);
            if (apart < nearest) {
                nearest = apart;
                nearestCount = 1;
                chosen = &theirs;
            } else if (chosen && apart == nearest && bitsApart(theirs.bytes, chosen->bytes) != 0) {
                // Only a segment that differs from the chosen one counts as a rival: a table the
                // sample holds twice is still one answer, while two different ones, each 1 bit
                // off, leave the file's in place.
                ++nearestCount;
            }
        }
        // The sample's own copy of the segment, or two of its segments as near: the file's stands.
        if (!chosen || nearest == 0 || nearestCount != 1)
            continue;
        found.push_back(
            {segment.at,
             std::vector<uint8_t>(chosen->bytes.data(), chosen->bytes.data() + chosen->bytes.size()),
             code == 0xC4});
    }
    return found;
}

int takeTablesFromSample(uint8_t* bytes, size_t size, const SampleHeader& sample, StopPoll stop) {
    const ByteReader file(bytes, size);
    std::vector<SegmentFromSample> near = segmentsNearTheSamples(file, sample, stop);
    // Each lies in the file as it was read: its bytes are there to be written over.
    near.erase(std::remove_if(near.begin(), near.end(),
                              [&](const SegmentFromSample& s) {
                                  return !file.sub(uint64_t(s.at), s.bytes.size()).ok();
                              }),
               near.end());
    std::vector<SegmentFromSample> own; // the file's own Huffman segments, to put back
    for (const SegmentFromSample& segment : near) {
        if (segment.huffman) {
            // Copied out before the sample's bytes overwrite them, as `file` reads the same
            // memory.
            const ByteReader ownBytes = file.sub(uint64_t(segment.at), segment.bytes.size());
            own.push_back(
                {segment.at, std::vector<uint8_t>(ownBytes.data(), ownBytes.data() + ownBytes.size()), true});
        }
        std::copy(segment.bytes.begin(), segment.bytes.end(), bytes + segment.at);
    }
    if (!own.empty() && !checkScansToFirstWrong(file, false, stop).readsClean()) {
        for (const SegmentFromSample& segment : own)
            std::copy(segment.bytes.begin(), segment.bytes.end(), bytes + segment.at);
        // All Huffman segments go back together, so only the others count: two DQT and one DHT
        // taken give 2.
        return int(near.size() - own.size());
    }
    return int(near.size());
}

} // namespace lumivex::jpeg
