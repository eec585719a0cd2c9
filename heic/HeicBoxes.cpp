#include "heic/HeicBoxes.h"

#include "common/CheckedMath.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

using lumivex::ByteReader;
using lumivex::StopPoll;

namespace heic {

namespace {

// First four bytes of an HEVC slice that starts a picture: NAL unit header, then the start of the slice
// segment header, as phone cameras write their grid tiles.
constexpr uint32_t kSliceStarts[] = {0x2801AF84, 0x2801AF80, 0x2801AEE0, 0x2601AFB0, 0x2601AFE0, 0x2801AF87};

// An ISO box: a 32-bit size, then its four-character type; a full box adds a version byte and 24 bits
// of flags. Boxes are found by their type, so the size lies kSizeField bytes in front of it.
constexpr uint64_t kSizeField = 4;
constexpr uint64_t kBoxHeader = 8;
constexpr uint64_t kFlags = 3;
// The smallest infe that holds an item ID: size, type, version and flags, a 16-bit ID.
constexpr uint32_t kMinInfeSize = 14;
// Tiles are HEVC units, each behind a 32-bit length.
constexpr uint64_t kUnitLength = 4;

// In the mdat-first order the iinf type lies behind the meta header (12), a 34-byte hdlr and iinf's size.
constexpr uint64_t kMdatFirstMetaToIinf = 50;

bool isSliceStart(uint32_t v) {
    return std::find(std::begin(kSliceStarts), std::end(kSliceStarts), v) != std::end(kSliceStarts);
}

// Position of the first slice start that has room for its length prefix in front of it, or -1.
int64_t findSliceStart(const ByteReader& file, StopPoll stop) {
    const uint64_t size = file.size();
    for (uint64_t p = kUnitLength; p + 4 <= size; ++p) {
        if (stop.requestedAt(p))
            return -1;
        const uint8_t b = file.data()[p];
        if ((b == 0x28 || b == 0x26) && isSliceStart(u32At(file, p)))
            return int64_t(p);
    }
    return -1;
}

// Follows consecutive sibling boxes from the type at `typePos`: each next box starts where the size in
// front of the current type says. True when the types met are `types` in order; `typePos` ends on the last.
bool followSiblings(const ByteReader& file, uint64_t& typePos, std::initializer_list<const char*> types) {
    for (const char* type : types) {
        uint64_t next = 0;
        if (!lumivex::checkedAdd(typePos, u32At(file, typePos - kSizeField), next) ||
            !typeAt(file, next, type))
            return false;
        typePos = next;
    }
    return true;
}

} // namespace

uint32_t u32At(const ByteReader& file, uint64_t pos) {
    return file.sub(pos, 4).u32be();
}

bool typeAt(const ByteReader& file, uint64_t pos, const char* type) {
    return file.contains(pos, 4) && std::memcmp(file.data() + pos, type, 4) == 0;
}

int64_t findType(const ByteReader& file, uint64_t from, const char* type, StopPoll stop) {
    const uint64_t size = file.size();
    for (uint64_t p = from; p + 4 <= size; ++p) {
        if (stop.requestedAt(p - from))
            return -1;
        if (file.data()[p] == uint8_t(type[0]) && std::memcmp(file.data() + p, type, 4) == 0)
            return int64_t(p);
    }
    return -1;
}

QByteArray boxAt(const ByteReader& file, uint64_t typePos) {
    if (typePos < kSizeField)
        return {};
    const uint64_t start = typePos - kSizeField;
    const uint32_t size = u32At(file, start);
    if (size < kBoxHeader || size >= file.size() || !file.contains(start, size))
        return {};
    return QByteArray(reinterpret_cast<const char*>(file.data() + start), int(size));
}

bool beginsWithHeifBrand(const ByteReader& file) {
    static const char* const kHeifBrands[] = {"heic", "heix", "heim", "heis", "hevc", "hevx",
                                              "hevm", "hevs", "mif1", "msf1", "mif2"};
    // size, "ftyp", the major brand, a 32-bit minor version, then the compatible brands to the box's end.
    constexpr uint64_t kMajorBrand = 8, kCompatibleBrands = 16;
    if (!typeAt(file, kSizeField, "ftyp"))
        return false;
    const ByteReader box = file.sub(0, std::min<uint64_t>(u32At(file, 0), file.size()));
    const auto heifBrandAt = [&box](uint64_t pos) {
        return std::any_of(std::begin(kHeifBrands), std::end(kHeifBrands),
                           [&box, pos](const char* brand) { return typeAt(box, pos, brand); });
    };
    if (heifBrandAt(kMajorBrand))
        return true;
    for (uint64_t pos = kCompatibleBrands; pos + 4 <= box.size(); pos += 4) {
        if (heifBrandAt(pos))
            return true;
    }
    return false;
}

bool itemIdsOf(const QByteArray& iinf, std::vector<uint32_t>& ids) {
    ByteReader r(reinterpret_cast<const uint8_t*>(iinf.constData()), size_t(iinf.size()));
    r.skip(kBoxHeader);
    const uint8_t version = r.u8();
    r.skip(kFlags);
    const uint32_t count = version == 0 ? r.u16be() : r.u32be();
    for (uint32_t i = 0; i < count && r.ok(); ++i) {
        const uint32_t size = r.u32be();
        if (size < kMinInfeSize || !r.canRead(size - kSizeField))
            return false;
        ByteReader entry = r.child(size - kSizeField);
        if (entry.u32be() != 0x696E6665) // "infe"
            return false;
        const uint8_t entryVersion = entry.u8();
        entry.skip(kFlags);
        ids.push_back(entryVersion == 3 ? entry.u32be() : entry.u16be());
        if (!entry.ok())
            return false;
    }
    return r.ok();
}

TileScan scanTiles(const ByteReader& file, StopPoll stop) {
    TileScan scan;
    scan.fileSize = uint32_t(file.size());
    const int64_t first = findSliceStart(file, stop);
    if (first < 0)
        return scan;
    // Every length-prefixed unit from the first tile on is stepped over; units that begin with a slice
    // start are the tiles. A unit reaching past the end of the file ends the walk.
    uint64_t unit = uint64_t(first) - kUnitLength;
    scan.copyPos = uint32_t(unit);
    const uint64_t size = file.size();
    uint64_t steps = 0;
    while (unit + kUnitLength <= size) {
        if (stop.requestedAt(steps++))
            break;
        const uint32_t length = u32At(file, unit);
        if (length > size - unit - kUnitLength) {
            scan.tileCutShort = isSliceStart(u32At(file, unit + kUnitLength));
            break;
        }
        if (length >= 4 && isSliceStart(u32At(file, unit + kUnitLength))) {
            if (scan.count < uint32_t(TileScan::kTableSize)) {
                scan.sizes[scan.count] = length + kUnitLength;
                scan.offsets[scan.count] = uint32_t(unit);
            }
            ++scan.count;
        }
        unit += kUnitLength + uint64_t(length);
    }
    scan.endPos = uint32_t(std::min<uint64_t>(unit, size));
    return scan;
}

bool boxesRunPastTheEnd(const ByteReader& file, StopPoll stop) {
    if (!typeAt(file, kSizeField, "ftyp"))
        return false;
    // A box of 32-bit size 1 gives its size in the 64 bits behind its type; size 0 runs to the file's end.
    constexpr uint64_t kLargeBoxHeader = 16;
    const uint64_t size = file.size();
    uint64_t box = 0;
    for (int boxes = 0; box < size && boxes < lumivex::limits::Heic::kMaxTopLevelBoxes; ++boxes) {
        if (stop.requested())
            return false;
        if (size - box < kBoxHeader)
            return true;
        for (uint64_t i = 0; i < 4; ++i) {
            const uint8_t c = file.data()[box + kSizeField + i];
            if (c < 0x20 || c > 0x7E)
                return false;
        }
        uint64_t boxSize = u32At(file, box);
        if (boxSize == 0)
            return false;
        if (boxSize == 1) {
            if (size - box < kLargeBoxHeader)
                return true;
            boxSize = file.sub(box + kBoxHeader, 8).u64be();
            if (boxSize < kLargeBoxHeader)
                return false;
        } else if (boxSize < kBoxHeader) {
            return false;
        }
        if (boxSize > size - box)
            return true;
        box += boxSize;
    }
    return false;
}

BoxOrderResult testBoxOrder(const ByteReader& file, StopPoll stop) {
    BoxOrderResult result;
    const int64_t ftyp = findType(file, 0, "ftyp", stop);
    if (ftyp < int64_t(kSizeField))
        return result;
    // The next box is where the ftyp size says, counted as if ftyp began the file.
    const uint64_t next = u32At(file, uint64_t(ftyp) - kSizeField);
    if (typeAt(file, next + kSizeField, "meta")) {
        const int64_t iinf = findType(file, next + kBoxHeader, "iinf", stop);
        if (iinf < 0)
            return result;
        uint64_t pos = uint64_t(iinf);
        if (!followSiblings(file, pos, {"iref", "iprp"}))
            return result;
        uint64_t afterIprp = pos;
        if (followSiblings(file, afterIprp, {"grpl"}))
            pos = afterIprp;
        if (!followSiblings(file, pos, {"idat", "iloc"}))
            return result;
        result.order = BoxOrder::MetaFirst;
        result.metaPos = uint32_t(next);
        result.metaToIinf = uint32_t(uint64_t(iinf) - next);
    } else if (typeAt(file, next + kSizeField, "mdat")) {
        const uint64_t meta = next + u32At(file, next);
        uint64_t pos = meta + kMdatFirstMetaToIinf;
        if (!typeAt(file, meta + kSizeField, "meta") || !typeAt(file, pos, "iinf"))
            return result;
        if (!followSiblings(file, pos, {"pitm", "iprp", "iloc"}))
            return result;
        uint64_t refFirst = pos;
        if (!followSiblings(file, refFirst, {"iref", "idat"}) && !followSiblings(file, pos, {"idat", "iref"}))
            return result;
        result.order = BoxOrder::MdatFirst;
    }
    return result;
}

} // namespace heic
