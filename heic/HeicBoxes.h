#pragma once
// Reading a HEIC file's bytes: boxes found by their type, the tile scan and the box-order test. Pure
// functions of the bytes; nothing here touches program state or files.
#include "common/ByteReader.h"
#include "common/Limits.h"
#include "common/StopPoll.h"
#include "heic/HeicLayout.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace heic {

// Four bytes at `pos` big-endian; 0 when they are not all inside the file.
uint32_t u32At(const lumivex::ByteReader& file, uint64_t pos);

bool typeAt(const lumivex::ByteReader& file, uint64_t pos, const char* type);

// Position of the first `type` at or after `from`, or -1; ends early when a stop is requested.
int64_t findType(const lumivex::ByteReader& file, uint64_t from, const char* type, lumivex::StopPoll stop);

// The whole box whose type lies at `typePos`, or empty when its size is not inside the file.
QByteArray boxAt(const lumivex::ByteReader& file, uint64_t typePos);

// Item IDs listed by an iinf box, in their order; false when the box is malformed.
bool itemIdsOf(const QByteArray& iinf, std::vector<uint32_t>& ids);

// Whether the bytes begin with an ftyp box whose major brand or one of whose compatible brands is a HEIF
// brand (heic, heix, hevc, mif1 and their kin): a HEIC or HEIF file by its own word. Brands past the end
// of the bytes given are not seen.
bool beginsWithHeifBrand(const lumivex::ByteReader& file);

// The tiles of a file: every length-prefixed HEVC slice that starts a picture, from the first one on.
struct TileScan {
    static constexpr int kTableSize = lumivex::limits::Heic::kMaxTiles;
    uint32_t fileSize = 0;
    uint32_t copyPos = 0;              // the first tile's length prefix; 0 when no tile was found
    uint32_t endPos = 0;               // where the walk over the length-prefixed units ended
    uint32_t count = 0;                // tiles counted, beyond the table's size too
    bool tileCutShort = false;         // the walk met a tile whose length runs past the end of the file
    uint32_t sizes[kTableSize] = {};   // each stored tile with its length prefix
    uint32_t offsets[kTableSize] = {}; // where each stored tile's length prefix lies
};
TileScan scanTiles(const lumivex::ByteReader& file, lumivex::StopPoll stop);

// Whether the file's top-level boxes, walked from its ftyp box on, run past its end: a box whose size says
// it goes on behind the last byte, or a box header the file ends inside. False where the walk meets bytes
// that are no box (a damaged header) before the end: that tells nothing of where the file ends.
bool boxesRunPastTheEnd(const lumivex::ByteReader& file, lumivex::StopPoll stop);

struct BoxOrderResult {
    BoxOrder order = BoxOrder::None;
    uint32_t metaPos = 0;
    uint32_t metaToIinf = 0;
};
BoxOrderResult testBoxOrder(const lumivex::ByteReader& file, lumivex::StopPoll stop);

} // namespace heic
