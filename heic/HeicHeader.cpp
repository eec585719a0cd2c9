#include "heic/HeicHeader.h"

#include <algorithm>
#include <cstring>

using lumivex::ByteReader;
using lumivex::StopPoll;

namespace heic {

namespace {

constexpr int kHdlrSizeCommon = 34;
constexpr int kMetaToIinfHdlr34 = 100; // meta header 12 + hdlr 34 + dinf 36 + pitm 14 + iinf size field 4
constexpr int kMetaToIinfHdlr33 = 99;
constexpr int kIlocHeaderSize = 16;
constexpr int kIlocRecordSize = 16;
constexpr int kGridDataLength = 8; // the grid description in idat

void putU16(QByteArray& out, uint32_t v) {
    out.append(char(v >> 8)).append(char(v));
}
void putU32(QByteArray& out, uint32_t v) {
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}
void patchU32(QByteArray& out, int pos, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[pos + i] = char(v >> (8 * (3 - i)));
}

} // namespace

BuiltHeader buildHeader(const ByteReader& source, BoxOrder order, uint32_t metaToIinf, const TileScan& scan,
                        const int layoutFlags[kLayoutCount], StopPoll stop,
                        const FileOrientation* photoOrientation) {
    const uint32_t tiles = scan.count;
    if (order == BoxOrder::None || tiles == 0 || tiles > uint32_t(TileScan::kTableSize))
        return {};

    const int64_t iinf = findType(source, 0, "iinf", stop);
    if (iinf < 0)
        return {};
    uint64_t metaPos = 0;
    for (int64_t p = findType(source, 0, "meta", stop); p >= 0 && p < iinf;
         p = findType(source, uint64_t(p) + 1, "meta", stop))
        metaPos = uint64_t(p);
    const ByteReader countBytes = source.sub(uint64_t(iinf) + 8, 2);
    const uint32_t itemCount = countBytes.ok() && countBytes.size() == 2
                                   ? uint32_t(countBytes.data()[0] << 8 | countBytes.data()[1])
                                   : 0;

    // The first flagged row that accepts the item count and whose records describe exactly the tiles found:
    // every counted tile (meta-first) or every counted tile but the last, the thumbnail (mdat-first).
    int rowCount = 0;
    const RebuildRow* rows = rebuildRows(rowCount);
    uint32_t gridId = 0, records = 0;
    for (int i = 0; i < rowCount && gridId == 0; ++i) {
        const RebuildRow& row = rows[i];
        if (row.order != order || !layoutFlags[row.layout] || !rowAccepts(row, itemCount))
            continue;
        if (order == BoxOrder::MetaFirst) {
            const uint32_t n = row.tileRecords ? uint32_t(row.tileRecords) : tiles;
            if (n == tiles && uint32_t(row.ilocItemCount) > n) {
                gridId = uint32_t(row.ilocItemCount);
                records = n;
            }
        } else if (tiles + 2 == itemCount) {
            gridId = itemCount - 2;
            records = itemCount - 3;
        }
    }
    if (gridId == 0)
        return {};

    QByteArray header = ftypTemplate();
    const int metaStart = header.size();
    putU32(header, 0); // the meta size, set once the box is complete
    if (order == BoxOrder::MetaFirst) {
        if (metaToIinf == kMetaToIinfHdlr34)
            header += metaHeadTemplate(kHdlrSizeCommon);
        else if (metaToIinf == kMetaToIinfHdlr33)
            header += metaHeadTemplate(kHdlrSizeCommon - 1);
        else
            return {}; // no known head fits in front of this file's iinf
    } else {
        header += mdatFirstMetaHead();
        header += pitmTemplate();
    }
    // The primary item is the grid.
    const int pitmItemId = header.size() - 2;
    header[pitmItemId] = char(gridId >> 8);
    header[pitmItemId + 1] = char(gridId);

    const uint64_t boxSearchStart = order == BoxOrder::MetaFirst ? 0 : metaPos;
    const QByteArray iinfBox = boxAt(source, uint64_t(findType(source, boxSearchStart, "iinf", stop)));
    std::vector<uint32_t> ids;
    if (iinfBox.isEmpty() || !itemIdsOf(iinfBox, ids))
        return {};
    header += iinfBox;
    for (const char* type : {"iref", "iprp"}) {
        const int64_t pos = findType(source, boxSearchStart, type, stop);
        if (pos < 0)
            continue;
        QByteArray box = boxAt(source, uint64_t(pos));
        if (photoOrientation && std::strcmp(type, "iprp") == 0) {
            const Orientation own = photoOrientation->forPhoto(gridId);
            const QByteArray turned = own.known ? withOrientation(box, gridId, own) : QByteArray();
            if (!turned.isEmpty())
                box = turned;
        }
        header += box;
    }
    if (order == BoxOrder::MetaFirst) {
        // Item data: the grpl boxes met before idat, then idat. Both searches only move forward.
        int64_t idat = findType(source, 0, "idat", stop);
        for (int64_t grpl = findType(source, 0, "grpl", stop); grpl >= 0 && (idat < 0 || grpl < idat);) {
            const QByteArray box = boxAt(source, uint64_t(grpl));
            header += box;
            const uint64_t from = uint64_t(grpl) + uint64_t(std::max(4, box.size() - 4));
            if (idat >= 0 && uint64_t(idat) < from)
                idat = findType(source, from, "idat", stop);
            grpl = findType(source, from, "grpl", stop);
        }
        if (idat >= 0)
            header += boxAt(source, uint64_t(idat));
    } else {
        const int64_t idat = findType(source, boxSearchStart, "idat", stop);
        if (idat >= 0)
            header += boxAt(source, uint64_t(idat));
    }

    // Every item of iinf gets a location: tiles 1..N, the grid in idat, and the items whose data is not
    // carried over (thumbnail, Exif) with an empty extent, so that readers find each listed item.
    std::vector<uint32_t> others;
    bool gridListed = false;
    std::vector<bool> tileListed(records + 1, false);
    for (uint32_t id : ids) {
        if (id >= 1 && id <= records)
            tileListed[id] = true;
        else if (id == gridId)
            gridListed = true;
        else
            others.push_back(id);
    }
    if (!gridListed || std::count(tileListed.begin() + 1, tileListed.end(), true) != int64_t(records))
        return {};
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    if (!others.empty() && others.back() > 0xFFFF)
        return {};

    const uint32_t locations = records + 1 + uint32_t(others.size());
    const uint32_t ilocSize = kIlocHeaderSize + kIlocRecordSize * locations;
    putU32(header, ilocSize);
    header.append("iloc", 4);
    putU32(header, 0x01000000);                   // version 1, flags 0
    header.append(char(0x44)).append(char(0x00)); // offsets and lengths of 4 bytes; no base offset, no index
    putU16(header, locations);

    const uint64_t dataStart = uint64_t(header.size()) + uint64_t(ilocSize) - kIlocHeaderSize;
    uint64_t offset = dataStart;
    for (uint32_t k = 0; k < records; ++k) {
        if (order == BoxOrder::MetaFirst) // the copy keeps the file's bytes from the first tile on
            offset = dataStart + (scan.offsets[k] - scan.offsets[0]);
        if (offset > UINT32_MAX - scan.sizes[k])
            return {};
        putU16(header, k + 1);
        putU16(header, 0); // construction method: file offset
        putU16(header, 0);
        putU16(header, 1);
        putU32(header, uint32_t(offset));
        putU32(header, scan.sizes[k]);
        offset += scan.sizes[k];
    }
    putU16(header, gridId);
    putU16(header, 1); // construction method: idat
    putU16(header, 0);
    putU16(header, 1);
    putU32(header, 0);
    putU32(header, kGridDataLength);
    for (uint32_t id : others) {
        putU16(header, id);
        putU16(header, 0);
        putU16(header, 0);
        putU16(header, 1);
        putU32(header, uint32_t(dataStart));
        putU32(header, 0);
    }
    patchU32(header, metaStart, uint32_t(header.size() - metaStart));

    BuiltHeader built;
    built.bytes = header;
    built.order = order;
    built.tileRecords = records;
    return built;
}

std::vector<Range> tileDataRanges(const BuiltHeader& header, const TileScan& tiles, uint64_t fileSize) {
    std::vector<Range> ranges;
    if (header.order == BoxOrder::MetaFirst)
        ranges.push_back({tiles.copyPos, fileSize - std::min<uint64_t>(tiles.copyPos, fileSize)});
    else
        for (uint32_t k = 0; k < header.tileRecords && k < uint32_t(TileScan::kTableSize); ++k)
            ranges.push_back({tiles.offsets[k], tiles.sizes[k]});
    return ranges;
}

} // namespace heic
