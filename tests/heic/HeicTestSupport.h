#pragma once
// Reading back a rebuilt HEIC header in tests: the boxes of its meta and the records of its iloc.
#include "common/ByteReader.h"

#include <QByteArray>
#include <QMap>

#include <cstdint>
#include <vector>

namespace heictest {

struct IlocRecord {
    uint32_t id = 0;
    uint16_t constructionMethod = 0;
    uint32_t offset = 0;
    uint32_t length = 0;
};

struct ParsedHeic {
    bool ok = false;
    uint32_t metaSize = 0;
    uint32_t ilocSize = 0;
    uint32_t primaryItem = 0;
    uint32_t dataStart = 0;             // right behind the meta box
    QMap<QByteArray, QByteArray> boxes; // whole child boxes of meta by type
    QByteArray childOrder;              // the child types in order, concatenated
    std::vector<IlocRecord> records;
};

inline ParsedHeic parseRebuilt(const QByteArray& bytes) {
    ParsedHeic p;
    lumivex::ByteReader file(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    const uint32_t ftypSize = file.u32be();
    file.seek(ftypSize);
    p.metaSize = file.u32be();
    if (file.u32be() != 0x6D657461) // "meta"
        return p;
    file.skip(4);
    lumivex::ByteReader meta = file.sub(ftypSize + 12, p.metaSize - 12);
    p.dataStart = ftypSize + p.metaSize;
    while (meta.ok() && !meta.atEnd()) {
        const size_t start = meta.position();
        const uint32_t size = meta.u32be();
        QByteArray type(4, 0);
        meta.read(type.data(), 4);
        if (size < 8 || !meta.seek(start + size))
            return p;
        p.boxes[type] = bytes.mid(int(ftypSize + 12 + start), int(size));
        p.childOrder += type;
    }
    const QByteArray pitm = p.boxes.value("pitm");
    if (pitm.size() >= 14)
        p.primaryItem = uint8_t(pitm[12]) << 8 | uint8_t(pitm[13]);
    const QByteArray iloc = p.boxes.value("iloc");
    lumivex::ByteReader r(reinterpret_cast<const uint8_t*>(iloc.constData()), size_t(iloc.size()));
    p.ilocSize = r.u32be();
    r.skip(4);
    if (r.u8() != 1)
        return p;
    r.skip(3);
    if (r.u8() != 0x44 || r.u8() != 0)
        return p;
    const uint16_t count = r.u16be();
    for (int i = 0; i < count; ++i) {
        IlocRecord rec;
        rec.id = r.u16be();
        rec.constructionMethod = r.u16be() & 0xF;
        r.skip(2);
        if (r.u16be() != 1)
            return p;
        rec.offset = r.u32be();
        rec.length = r.u32be();
        p.records.push_back(rec);
    }
    p.ok = r.ok() && r.atEnd() && meta.ok();
    return p;
}

// True when the rebuilt file parses and every extent stored in the file lies inside it.
inline bool rebuiltIsWhole(const QByteArray& bytes) {
    const ParsedHeic parsed = parseRebuilt(bytes);
    if (!parsed.ok)
        return false;
    for (const IlocRecord& rec : parsed.records)
        if (rec.constructionMethod == 0 && quint64(rec.offset) + rec.length > quint64(bytes.size()))
            return false;
    return true;
}

} // namespace heictest
