#pragma once
// A plain marker walk that turns JPEG bytes into the segment and stray-marker values the writer takes,
// for tests and fuzzing of the writer on bytes alone. It trusts the length fields and does none of the
// engine scanner's recovery.
#include "common/ByteReader.h"
#include "jpeg/JpegMarkers.h"
#include "jpeg/JpegSegments.h"

#include <cstdint>

namespace jpegtest {

struct WalkedImage {
    lumivex::jpeg::SegmentList segments;
    lumivex::jpeg::StrayMarkerList strays;
};

inline WalkedImage walkSegments(const lumivex::ByteReader& bytes, size_t maxSegments = 4096) {
    using namespace lumivex::jpeg;
    WalkedImage image;
    const int64_t size = int64_t(bytes.size());
    uint32_t scanId = 0;
    int64_t p = 0;
    while (p + 1 < size && image.segments.size() < maxSegments) {
        if (bytes.byteAt(size_t(p)) != 0xFF || !isKnownMarkerCode(bytes.byteAt(size_t(p) + 1))) {
            ++p;
            continue;
        }
        Segment s;
        s.m_nMarker = wordAt(bytes, p);
        s.m_nOffset = p + 2;
        const bool standalone = s.m_nMarker == kSoi || s.m_nMarker == kEoi;
        const int64_t length = standalone ? 0 : wordAt(bytes, p + 2);
        s.m_nLength = p + 2 + length <= size ? uint16_t(length) : 0;
        if (s.m_nMarker == kSos)
            s.m_nScanId = ++scanId;
        image.segments.push_back(s);
        p += 2 + (standalone ? 0 : (length < 2 ? 2 : length));
        if (s.m_nMarker != kSos)
            continue;
        // Entropy-coded data runs to the next marker; other FF pairs in it are stray markers.
        const int64_t sosAt = s.m_nOffset - 2;
        for (; p + 1 < size; ++p) {
            if (bytes.byteAt(size_t(p)) != 0xFF)
                continue;
            const uint8_t code = bytes.byteAt(size_t(p) + 1);
            if (code == 0x00 || (code >= 0xD0 && code <= 0xD7))
                continue; // a stuffed byte or a restart marker
            if (isKnownMarkerCode(code))
                break;
            image.strays.push_back({p - sosAt, scanId});
        }
    }
    return image;
}

} // namespace jpegtest
