// The HEIC core on bytes alone: tile scan, the walk of the top-level boxes for a file cut short, box-order
// test and header build carrying the input's own orientation, then the built file read back. Every tile location of a built header must lie inside the
// built file. The input also passes through the orientation rewrite as an item property box.
#include "heic/HeicBoxes.h"
#include "heic/HeicHeader.h"
#include "heic/HeicOrientation.h"
#include "tests/heic/HeicTestSupport.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const lumivex::ByteReader bytes(data, size);
    const heic::TileScan scan = heic::scanTiles(bytes, {});
    heic::boxesRunPastTheEnd(bytes, {});
    int flags[heic::kLayoutCount] = {};
    heic::setLayoutFlagsForCount(scan.count, flags);
    const heic::BoxOrderResult order = heic::testBoxOrder(bytes, {});
    const heic::FileOrientation own(bytes, {});
    const QByteArray asBox(reinterpret_cast<const char*>(data), int(size));
    const QByteArray turned = heic::withOrientation(asBox, 49, heic::orientationFromExif(int(size % 9)));
    if (!turned.isEmpty())
        heic::FileOrientation(
            lumivex::ByteReader(reinterpret_cast<const uint8_t*>(turned.constData()), size_t(turned.size())),
            {})
            .forPhoto(49);
    const heic::BuiltHeader header =
        heic::buildHeader(bytes, order.order, order.metaToIinf, scan, flags, {}, &own);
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
