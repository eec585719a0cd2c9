#pragma once
// ISO base media boxes for synthetic HEIC and CR3 files.
#include "support/ByteWriter.h"

#include <QByteArray>

#include <cstdint>
#include <utility>
#include <vector>

namespace testsupport {

// size(4) type(4) payload
inline QByteArray box(const char* type, const QByteArray& payload) {
    ByteWriter w;
    w.u32(uint32_t(8 + payload.size())).fourcc(type).bytes(payload);
    return w.data();
}

// size(4) type(4) version(1) flags(3) payload
inline QByteArray fullBox(const char* type, uint8_t version, uint32_t flags, const QByteArray& payload) {
    ByteWriter w;
    w.u32(uint32_t(12 + payload.size())).fourcc(type).u8(version).u8(uint8_t(flags >> 16)).u16(uint16_t(flags));
    w.bytes(payload);
    return w.data();
}

// A box whose declared size is given explicitly (for damaged sizes).
inline QByteArray boxWithSize(uint32_t declaredSize, const char* type, const QByteArray& payload) {
    ByteWriter w;
    w.u32(declaredSize).fourcc(type).bytes(payload);
    return w.data();
}

// A synthetic phone-camera HEIC grid: ftyp, meta (hdlr, dinf, pitm, iinf, iref, iprp, optional grpl, idat,
// iloc) and the tiles, each a 4-byte length and an HEVC slice that begins with one of the slice-start
// patterns. Meta-first: ftyp, meta, mdat. Mdat-first: ftyp, mdat, meta (hdlr, iinf, pitm, iprp, iloc, then
// iref and idat), where the last slice is the thumbnail and the grid item ID is the slice count.
struct SyntheticHeic {
    bool mdatFirst = false;
    int slices = 48;               // counted tiles, the thumbnail's slice included (mdat-first)
    int itemCount = 51;            // entries of iinf
    int hdlrSize = 34;             // 34 or 33 (meta-to-iinf distance 100 or 99 in the meta-first order)
    bool withDinf = true;          // meta-first only
    bool grpl = false;             // a grpl box between iprp and idat (meta-first)
    bool idatBeforeIref = false;   // mdat-first
    QByteArray unitAfterFirstTile; // a length-prefixed unit that is not a tile, after the first tile
    QByteArray trailer;            // bytes behind the tile data
};

struct SyntheticTile {
    int offset; // of the length prefix
    int size;   // length prefix included
};

inline QByteArray heicSliceStart(int i) {
    static const char* patterns[] = {"2801AF84", "2801AF80", "2801AEE0", "2601AFB0", "2601AFE0", "2801AF87"};
    return QByteArray::fromHex(patterns[i % 6]);
}

// The tile data: every tile of a different length and content.
inline QByteArray heicTileData(const SyntheticHeic& h, std::vector<SyntheticTile>* tiles, int base) {
    ByteWriter w;
    for (int i = 0; i < h.slices; ++i) {
        const int bodySize = 4 + 8 + (i * 7) % 23;
        if (tiles)
            tiles->push_back({base + w.size(), 4 + bodySize});
        w.u32(uint32_t(bodySize)).bytes(heicSliceStart(i));
        for (int b = 4; b < bodySize; ++b)
            w.u8(uint8_t(i * 31 + b));
        if (i == 0 && !h.unitAfterFirstTile.isEmpty())
            w.u32(uint32_t(h.unitAfterFirstTile.size())).bytes(h.unitAfterFirstTile);
    }
    return w.data();
}

inline QByteArray buildSyntheticHeic(const SyntheticHeic& h, std::vector<SyntheticTile>* tiles = nullptr) {
    const int gridId = h.mdatFirst ? h.slices : h.slices + 1;
    ByteWriter ftyp;
    ftyp.fourcc("heic").u32(0).fourcc("mif1").fourcc("heic");
    const QByteArray ftypBox = box("ftyp", ftyp.data());

    ByteWriter hdlr;
    hdlr.u32(0).fourcc("pict").u32(0).u32(0).u32(0).fill(h.hdlrSize - 32, 0);
    const QByteArray hdlrBox = fullBox("hdlr", 0, 0, hdlr.data());
    const QByteArray dinfBox =
        box("dinf", fullBox("dref", 0, 0, QByteArray::fromHex("00000001") + fullBox("url ", 0, 1, {})));
    ByteWriter pitm;
    pitm.u16(uint16_t(gridId));
    const QByteArray pitmBox = fullBox("pitm", 0, 0, pitm.data());

    ByteWriter iinf;
    iinf.u16(uint16_t(h.itemCount));
    for (int id = 1; id <= h.itemCount; ++id) {
        ByteWriter infe;
        infe.u16(uint16_t(id)).u16(0).fourcc(id == gridId ? "grid" : id < gridId ? "hvc1" : "Exif").u8(0);
        iinf.bytes(fullBox("infe", 2, 0, infe.data()));
    }
    const QByteArray iinfBox = fullBox("iinf", 0, 0, iinf.data());
    ByteWriter dimg;
    dimg.u16(uint16_t(gridId)).u16(uint16_t(gridId - 1));
    for (int id = 1; id < gridId; ++id)
        dimg.u16(uint16_t(id));
    const QByteArray irefBox = fullBox("iref", 0, 0, box("dimg", dimg.data()));
    const QByteArray iprpBox = box("iprp", box("ipco", fullBox("ispe", 0, 0, QByteArray(8, '\x01'))));
    const QByteArray grplBox = box("grpl", fullBox("altr", 0, 0, QByteArray::fromHex("0000000100000002")));
    const QByteArray idatBox = box("idat", QByteArray::fromHex("0000050700C000C0"));

    // Tile offsets depend on where the data lands; the iloc has a fixed size, so lay out twice.
    auto layOut = [&](int dataBase, std::vector<SyntheticTile>* out) {
        std::vector<SyntheticTile> spans;
        const QByteArray data = heicTileData(h, &spans, dataBase);
        if (out)
            *out = spans;
        ByteWriter iloc;
        iloc.u8(0x44).u8(0).u16(uint16_t(h.itemCount));
        for (int id = 1; id <= h.itemCount; ++id) {
            const bool tile = id < gridId && id <= int(spans.size());
            iloc.u16(uint16_t(id)).u16(id == gridId ? 1 : 0).u16(0).u16(1);
            iloc.u32(tile ? uint32_t(spans[id - 1].offset) : 0)
                .u32(id == gridId ? 8
                     : tile       ? spans[id - 1].size
                                  : 0);
        }
        const QByteArray ilocBox = fullBox("iloc", 1, 0, iloc.data());
        QByteArray meta;
        if (!h.mdatFirst) {
            meta = hdlrBox + (h.withDinf ? dinfBox : QByteArray()) + pitmBox + iinfBox + irefBox + iprpBox +
                   (h.grpl ? grplBox : QByteArray()) + idatBox + ilocBox;
        } else {
            meta = hdlrBox + iinfBox + pitmBox + iprpBox + ilocBox +
                   (h.idatBeforeIref ? idatBox + irefBox : irefBox + idatBox);
        }
        return std::make_pair(fullBox("meta", 0, 0, meta), box("mdat", data) + h.trailer);
    };
    if (!h.mdatFirst) {
        const int metaSize = layOut(0, nullptr).first.size();
        const auto parts = layOut(ftypBox.size() + metaSize + 8, tiles);
        return ftypBox + parts.first + parts.second;
    }
    const auto parts = layOut(ftypBox.size() + 8, tiles);
    return ftypBox + parts.second + parts.first;
}

} // namespace testsupport
