#pragma once
// Records of the marker lists: one node per marker segment of an analysed JPEG, one per stray marker.
// The lists themselves (head, tail, cursor) live in the state record.
#include "jpeg/JpegSegments.h"

#include <cstdint>

// A node is the value plus the link of the state record's list.
struct SegmentNode : lumivex::jpeg::Segment {
    SegmentNode* m_pNext = nullptr;
};

struct StrayMarkerNode : lumivex::jpeg::StrayMarker {
    StrayMarkerNode* m_pNext = nullptr;
};

namespace lumivex::jpeg {

// Per-file bookkeeping that keeps hostile files bounded: node counts per list, the work spent in
// embedded-image searches, and whether a list was cut short by a limit (such an image is invalid).
struct AnalysisBounds {
    int mainNodes = 0;
    int thumbNodes = 0;
    int strayMarkers = 0;
    int64_t searchSteps = 0;
    int64_t searchBudget = 0;
    bool mainOverLimit = false;
    bool thumbOverLimit = false;
    uint32_t scanId = 0; // id of the scan running or last run
};

AnalysisBounds& analysisBounds();

} // namespace lumivex::jpeg
