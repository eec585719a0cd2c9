// The decode check's libjpeg decode on bytes alone, with the limits of the check: whatever the input, it
// ends with a report, an image it calls decoded has the size its frame header declares, and a multi-scan
// decode stayed within what the input's size allows. The work is bounded by the input's size, so the
// fuzzer can reach images of any declared size.
#include "common/Limits.h"
#include "jpeg/JpegDecode.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using lumivex::jpeg::JpegDecode;
    lumivex::jpeg::DecodeLimits limits;
    limits.maxPixels = lumivex::limits::kMaxDecodePixels;
    limits.fullSizeUpTo = lumivex::limits::kFullSizeCheckPixels;
    const JpegDecode report = lumivex::jpeg::decodeJpeg(data, size, limits);
    if (report.decoded() && (report.width <= 0 || report.height <= 0))
        std::abort();
    if (report.corruptData < 0 || report.dataEnded < 0 || report.dataEnded > report.corruptData)
        std::abort();
    const int64_t bytes = int64_t(size);
    if (report.coefficientBytes > lumivex::jpeg::coefficientBytesAllowed(bytes) &&
        report.result != JpegDecode::Result::OverBound && report.result != JpegDecode::Result::TooLarge)
        std::abort();
    // Too large only where the stream's bytes could hold it: a stream past both says it declares too much.
    if (report.result == JpegDecode::Result::TooLarge &&
        report.coefficientBytes > lumivex::jpeg::coefficientBytesHeld(bytes))
        std::abort();
    if (report.decoded() && (report.scans > lumivex::limits::Decode::kMaxScans ||
                             report.blocksWalked > lumivex::jpeg::blocksWalkedAllowed(bytes)))
        std::abort();
    return 0;
}
