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
    // A picture measured over some rows of MCUs, which reads on where little is left: where it read to the
    // end, it warns as the whole decode did (the repair takes its report for that decode). The rows come
    // from the input's last bytes.
    const int64_t pixels = int64_t(report.width) * report.height;
    if (!report.decoded() || pixels > lumivex::limits::kFullSizeCheckPixels || size < 4)
        return 0;
    lumivex::jpeg::DecodeLimits steps = limits;
    steps.measureBorderSteps = true;
    steps.readOnPastTheSteps = true;
    const int64_t mcus = pixels / 64 + 1;
    int64_t at = data[size - 1] % 2 ? int64_t(data[size - 2]) * mcus / 256 : 0;
    steps.stepsFromMcu = at;
    for (int i = 0; i < data[size - 3] % 4; ++i) {
        steps.stepsAtMcus.push_back(at);
        at += int64_t(data[size - 4 + i % 4]) * mcus / 1024 + 1;
    }
    steps.stepsToMcu = data[size - 1] % 4 < 2 ? at : -1;
    const JpegDecode measured = lumivex::jpeg::decodeJpeg(data, size, steps);
    const bool warnedAlike = measured.corruptData == report.corruptData &&
                             measured.dataEnded == report.dataEnded && measured.harmless == report.harmless &&
                             measured.restartResyncs == report.restartResyncs &&
                             measured.firstScanGoneWrong == report.firstScanGoneWrong;
    if (measured.readToTheEnd && !warnedAlike)
        std::abort();
    return 0;
}
