// The HEIC core on bytes alone: tile scan, box-order test and header build, then the built file read
// back. Every tile location of a built header must lie inside the built file.
#include "heic/HeicBoxes.h"
#include "heic/HeicHeader.h"
#include "tests/heic/HeicTestSupport.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const lumivex::ByteReader bytes(data, size);
    const heic::TileScan scan = heic::scanTiles(bytes, {});
    int flags[heic::kLayoutCount] = {};
    heic::setLayoutFlagsForCount(scan.count, flags);
    const heic::BoxOrderResult order = heic::testBoxOrder(bytes, {});
    const heic::BuiltHeader header = heic::buildHeader(bytes, order.order, order.metaToIinf, scan, flags, {});
    if (header.bytes.isEmpty())
        return 0;
    QByteArray out = header.bytes;
    for (const heic::Range& range : heic::tileDataRanges(header, scan, size)) {
        if (range.offset > size || range.length > size - range.offset)
            std::abort();
        out.append(reinterpret_cast<const char*>(data + range.offset), int(range.length));
    }
    if (!heictest::rebuiltIsWhole(out))
        std::abort();
    return 0;
}
