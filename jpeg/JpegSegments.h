#pragma once
// The values the JPEG scanner produces and the writers consume: one Segment per marker segment of an
// analysed JPEG, one StrayMarker per marker byte pair met inside entropy-coded data where none belongs.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumivex::jpeg {

struct Segment {
    uint16_t m_nMarker = 0; // FF and the marker code, in file order (FF D8 is 0xFFD8)
    uint16_t m_nLength = 0; // the length field, 0 when it claims more than the file holds
    int64_t m_nOffset = 0;  // file position of the byte after the marker
    // Embedded images found by the node's search: start of each FF D8 and length through its FF D9
    // (0 while open). Only searching nodes (APP1, APP2, APP13, SOI holders) carry entries.
    std::vector<int32_t> m_nEmbeddedStart;
    std::vector<int32_t> m_nEmbeddedLength;
    uint16_t m_nApp1Hits = 0;
    uint16_t m_nApp2Hits = 0;
    uint16_t m_nApp13Hits = 0;
    uint16_t m_nSoiHits = 0;
    int16_t m_bHoldsEmbedded = 0;
    // Which scan recorded the node; stray markers carry the same id so that a writer patches only the
    // scan data that it copied itself.
    uint32_t m_nScanId = 0;

    int32_t embeddedStart(int slot) const {
        return slot >= 0 && slot < int(m_nEmbeddedStart.size()) ? m_nEmbeddedStart[size_t(slot)] : 0;
    }
    int32_t embeddedLength(int slot) const {
        return slot >= 0 && slot < int(m_nEmbeddedLength.size()) ? m_nEmbeddedLength[size_t(slot)] : 0;
    }
};

struct StrayMarker {
    int64_t m_nSosRelOffset = 0; // position of the stray FF minus the position of its scan's SOS marker
    uint32_t m_nScanId = 0;
};

using SegmentList = std::vector<Segment>;
using StrayMarkerList = std::vector<StrayMarker>;

} // namespace lumivex::jpeg
