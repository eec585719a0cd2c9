#pragma once
// Records of the marker lists: one node per marker segment of an analysed JPEG, one per stray marker.
// The lists themselves (head, tail, cursor) live in the state record.
#include "jpeg/JpegSegments.h"
#include "jpeg/MarkerScan.h"

#include <cstdint>

// A node is the value plus the link of the state record's list.
struct SegmentNode : lumivex::jpeg::Segment {
    SegmentNode* m_pNext = nullptr;
};

struct StrayMarkerNode : lumivex::jpeg::StrayMarker {
    StrayMarkerNode* m_pNext = nullptr;
};
