// Where the photo lies, on bytes alone: the header rebuild's starts, the sample's photo header and the
// damaged file's scan data. Every answer must lie inside the input, and no start of the rebuild inside an
// image the file embeds.
#include "common/Limits.h"
#include "jpeg/ExifImages.h"
#include "jpeg/PhotoPosition.h"
#include "jpeg/SampleTables.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const lumivex::ByteReader bytes(data, size);
    const int64_t end = int64_t(size);
    const lumivex::jpeg::PhotoPosition photo(bytes);
    for (const lumivex::jpeg::ImageRun& run : photo.embeddedRuns()) {
        if (run.begin < 0 || run.begin >= run.end || run.end > end + 1)
            std::abort();
    }
    for (const lumivex::jpeg::ImageRun& run : photo.shownEmbeddedRuns()) {
        if (run.begin < 0 || run.begin >= run.end || run.end > end + 1)
            std::abort();
    }
    // A file that ends before its photo holds none: nothing of it is rebuilt.
    if (photo.photoCutOff() && (!photo.placed() || !lumivex::jpeg::headerRebuildStarts(bytes).empty()))
        std::abort();
    for (const int64_t start : lumivex::jpeg::headerRebuildStarts(bytes)) {
        if (start < 0 || start >= end || photo.insideEmbeddedImage(start))
            std::abort();
    }
    const lumivex::jpeg::SampleHeader header = lumivex::jpeg::sampleHeader(bytes);
    if (header.ok() && (header.segments.size() > size || header.scanHeaderLength < 2))
        std::abort();
    // The sample's header holds no more segments than a photo's header may: they chain by their lengths
    // and end with the scan header.
    if (header.ok()) {
        const lumivex::ByteReader segments(header.segments.data(), header.segments.size());
        size_t at = 0;
        int count = 0;
        while (at + 4 <= segments.size() && ++count <= lumivex::limits::Jpeg::kMaxHeaderSegments)
            at += 2 + size_t(segments.byteAt(at + 2) << 8 | segments.byteAt(at + 3));
        if (at != segments.size() || count > lumivex::limits::Jpeg::kMaxHeaderSegments)
            std::abort();
        // Each segment taken lies in the input where the header says, byte for byte.
        at = 0;
        for (const int64_t place : header.segmentsAt) {
            const size_t length = 2 + size_t(segments.byteAt(at + 2) << 8 | segments.byteAt(at + 3));
            const lumivex::ByteReader there = bytes.sub(uint64_t(place), length);
            if (!there.ok() || !std::equal(there.data(), there.data() + length, header.segments.data() + at))
                std::abort();
            at += length;
        }
    }
    // Tables taken from a sample: none from the file's own header; from its first half's, only its own
    // bytes are written over.
    std::vector<uint8_t> held(data, data + size);
    if (lumivex::jpeg::takeTablesFromSample(held.data(), size, header) != 0)
        std::abort();
    lumivex::jpeg::takeTablesFromSample(held.data(), size,
                                        lumivex::jpeg::sampleHeader(bytes.sub(0, size / 2)));
    // An Exif segment gives sizes a JPEG may have, and a place at most for each directory it reads.
    int64_t app1 = -1;
    for (size_t at = 0; at + 1 < size && app1 < 0; ++at) {
        if (data[at] == 0xFF && data[at + 1] == 0xE1)
            app1 = int64_t(at);
    }
    for (const int64_t segment : {int64_t(2), app1}) {
        const lumivex::jpeg::ExifImages exif = lumivex::jpeg::exifImages(bytes, segment);
        if (exif.photoWidth < 0 || exif.photoWidth > 0xFFFF || exif.photoHeight < 0 ||
            exif.photoHeight > 0xFFFF || exif.imageStarts.size() > 32)
            std::abort();
    }
    const int64_t scan = lumivex::jpeg::photoScanDataStart(bytes, 12);
    if (scan != -1 && (scan < 14 || scan >= end))
        std::abort();
    return 0;
}
