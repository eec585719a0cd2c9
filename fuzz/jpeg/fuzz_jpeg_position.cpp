// Where the photo lies, on bytes alone: the header rebuild's starts, the sample's photo header and the
// damaged file's scan data. Every answer must lie inside the input, and no start of the rebuild inside an
// image the file embeds.
#include "jpeg/PhotoPosition.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const lumivex::ByteReader bytes(data, size);
    const int64_t end = int64_t(size);
    const lumivex::jpeg::PhotoPosition photo(bytes);
    for (const lumivex::jpeg::ImageRun& run : photo.embeddedRuns()) {
        if (run.begin < 0 || run.begin >= run.end || run.end > end + 1)
            std::abort();
    }
    for (const int64_t start : lumivex::jpeg::headerRebuildStarts(bytes)) {
        if (start < 0 || start >= end || photo.insideEmbeddedImage(start))
            std::abort();
    }
    const lumivex::jpeg::SampleHeader header = lumivex::jpeg::sampleHeader(bytes);
    if (header.ok() && (header.segments.size() > size || header.scanHeaderLength < 2))
        std::abort();
    const int64_t scan = lumivex::jpeg::photoScanDataStart(bytes, 12);
    if (scan != -1 && (scan < 14 || scan >= end))
        std::abort();
    return 0;
}
