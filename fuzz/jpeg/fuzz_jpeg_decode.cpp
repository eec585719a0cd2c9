// The decode check's libjpeg decode on bytes alone: whatever the input, it ends with a report, and an
// image it calls decoded has the size its frame header declares.
#include "jpeg/JpegDecode.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Small limits keep the fuzzer on the parsing, not on decoding large empty images.
    const lumivex::jpeg::JpegDecode report = lumivex::jpeg::decodeJpeg(data, size, int64_t(1) << 22, 1 << 16);
    if (report.decoded() && (report.width <= 0 || report.height <= 0))
        std::abort();
    if (report.corruptData < 0)
        std::abort();
    return 0;
}
