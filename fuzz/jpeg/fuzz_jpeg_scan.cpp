// The marker scan on bytes alone, without files or the state record: the full scan, then a rescan and a
// thumbnail scan in the same per-file context as the save flows run them, and the rescan again as the
// image cut out of a multi-image file. Every recorded position must lie inside the input, and every
// embedded-image count must agree with its entries.
#include "common/Limits.h"
#include "jpeg/MarkerScan.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace lumivex::jpeg;

void check(const MarkerScan& scan, int64_t size) {
    if (scan.segments.size() > size_t(lumivex::limits::Jpeg::kMaxSegmentNodes))
        std::abort();
    for (const Segment& seg : scan.segments) {
        if (seg.m_nOffset < 2 || seg.m_nOffset - 2 >= size)
            std::abort();
        if (seg.m_nEmbeddedStart.size() != seg.m_nEmbeddedLength.size() ||
            seg.m_nEmbeddedStart.size() > size_t(lumivex::limits::Jpeg::kMaxEmbeddedImages))
            std::abort();
        int complete = 0;
        for (size_t i = 0; i < seg.m_nEmbeddedStart.size(); ++i) {
            const int64_t start = seg.m_nEmbeddedStart[i], length = seg.m_nEmbeddedLength[i];
            if (start < 0 || length < 0 || start + length > size ||
                (length == 0 && i + 1 != seg.m_nEmbeddedStart.size()))
                std::abort();
            complete += length > 0;
        }
        const int hits = seg.m_nApp1Hits + seg.m_nApp2Hits + seg.m_nApp13Hits + seg.m_nSoiHits;
        const int open = int(seg.m_nEmbeddedStart.size()) - complete;
        if (hits != 2 * complete + open)
            std::abort();
    }
    if (scan.sosFound)
        for (const StrayMarker& stray : scan.strays)
            if (stray.m_nSosRelOffset <= 0 || scan.sosOffset + stray.m_nSosRelOffset >= size)
                std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const lumivex::ByteReader bytes(data, size);
    ScanContext ctx;
    ScanInputs in;
    in.fileSize = int64_t(size);
    const MarkerScan full = scanMarkers(ScanKind::Full, bytes, 0, ctx, in);
    check(full, in.fileSize);
    in.scanEmbedded = full.scanEmbedded;
    check(scanMarkers(ScanKind::Rescan, bytes, 0, ctx, in), in.fileSize);
    check(scanMarkers(ScanKind::Thumbnail, bytes, 0, ctx, in), in.fileSize);
    in.scanEmbedded = !full.scanEmbedded;
    check(scanMarkers(ScanKind::Rescan, bytes, 0, ctx, in), in.fileSize);
    return 0;
}
