#pragma once
// The header rebuild: from the bytes of a source (the damaged file itself or a sample) and the damaged
// file's tile table, the bytes of a new ftyp and meta box to write in front of the tile data.
#include "common/ByteReader.h"
#include "common/StopPoll.h"
#include "heic/HeicBoxes.h"
#include "heic/HeicLayout.h"
#include "heic/HeicOrientation.h"

#include <QByteArray>

#include <cstdint>

namespace heic {

struct BuiltHeader {
    QByteArray bytes; // empty when no header could be built
    BoxOrder order = BoxOrder::None;
    uint32_t tileRecords = 0; // tiles the item locations describe, in table order
};

// `layoutFlags` are the flags the tile count set (setLayoutFlagsForCount); `metaToIinf` is the source's
// meta-to-iinf distance of the meta-first order, which chooses the meta head. `photoOrientation`, where
// given, is what the damaged file shows of its own turn, which the header then carries in place of the
// source's (a sample's) wherever it is known.
BuiltHeader buildHeader(const lumivex::ByteReader& source, BoxOrder order, uint32_t metaToIinf,
                        const TileScan& tiles, const int layoutFlags[kLayoutCount], lumivex::StopPoll stop,
                        const FileOrientation* photoOrientation = nullptr);

// The byte ranges of the damaged file to append behind a built header: everything from the first tile
// on (meta-first), or the described tiles alone (mdat-first, where the old header and the thumbnail
// follow the tile data).
struct Range {
    uint64_t offset;
    uint64_t length;
};
std::vector<Range> tileDataRanges(const BuiltHeader& header, const TileScan& tiles, uint64_t fileSize);

} // namespace heic
