/*
 * Reads how a photo is turned out of whatever boxes a damaged file still has, and writes a turn
 * into an iprp box. FileOrientation gathers the primary item, the turn of each item listed in ipma
 * and the Exif tag once, in its constructor; forPhoto then picks among them. withOrientation
 * splits an iprp into its children, edits one ipma entry and the ipco, and joins the children
 * again. Both directions share the same box splitting and ipma parsing.
 */
#include "heic/HeicOrientation.h"

#include "heic/HeicBoxes.h"

#include <algorithm>
#include <cstring>

using lumivex::ByteReader;
using lumivex::StopPoll;

namespace heic {

namespace {

constexpr int kBoxHeader = 8;
constexpr int kFullBoxHeader = 12;
constexpr int kPropertyBoxSize = 9; // irot and imir: a box header and one byte
constexpr int kMaxExifBlocks = 16;  // "Exif" headers looked at before giving up
constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kShortType = 3;

ByteReader readerOf(const QByteArray& bytes) {
    return ByteReader(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

QByteArray typeOf(const QByteArray& box) {
    return box.mid(4, 4);
}

// The child boxes of a box whose own header takes `header` bytes; false when they do not fill it exactly.
bool childrenOf(const QByteArray& box, int header, std::vector<QByteArray>& children) {
    ByteReader r = readerOf(box);
    if (!r.skip(size_t(header)))
        return false;
    while (!r.atEnd()) {
        const size_t start = r.position();
        const uint32_t size = r.u32be();
        // Sizes 0 and 1, which in this box format mean "to the end" and "64-bit size follows", are
        // refused here too, as they are below 8. On failure the children found so far stay in the
        // vector, so callers must go by the result.
        if (!r.ok() || size < kBoxHeader || size > box.size() - start)
            return false;
        children.push_back(box.mid(int(start), int(size)));
        // Only the size field was read, so the reader still has to jump to the next sibling.
        r.seek(start + size);
    }
    return true;
}

QByteArray box(const char* type, const QByteArray& payload) {
    QByteArray out(4, '\0');
    // The size counts the header as well: a payload of one byte gives 9.
    const uint32_t size = uint32_t(kBoxHeader + payload.size());
    for (int i = 0; i < 4; ++i)
        out[i] = char(size >> (8 * (3 - i)));
    return out + QByteArray(type, 4) + payload;
}

struct Association {
    uint16_t index = 0; // 1-based into ipco
    bool essential = false;
};

struct IpmaEntry {
    uint32_t item = 0;
    std::vector<Association> associations;
};

struct Ipma {
    uint8_t version = 0;
    uint32_t flags = 0;
    std::vector<IpmaEntry> entries;
};

// Does not check the box type; the caller has found it. Success requires the entries to end
// exactly at the end of the box, and after a failure the result may be half filled.
bool parseIpma(const QByteArray& bytes, Ipma& ipma) {
    ByteReader r = readerOf(bytes);
    r.skip(kBoxHeader);
    ipma.version = r.u8();
    ipma.flags = uint32_t(r.u8()) << 16 | r.u16be();
    const uint32_t count = r.u32be();
    // Every entry takes at least three bytes, so a count the box cannot hold is refused before any work.
    if (!r.ok() || count > r.remaining() / 3)
        return false;
    const bool wideIndex = ipma.flags & 1;
    for (uint32_t i = 0; i < count && r.ok(); ++i) {
        IpmaEntry entry;
        entry.item = ipma.version < 1 ? r.u16be() : r.u32be();
        const int n = r.u8();
        for (int k = 0; k < n && r.ok(); ++k) {
            // The top bit is the essential mark and the rest the index: 0x83 in the narrow form
            // and 0x8003 in the wide form both mean property 3, essential.
            const uint16_t v = wideIndex ? r.u16be() : r.u8();
            const uint16_t essentialBit = wideIndex ? 0x8000 : 0x80;
            entry.associations.push_back({uint16_t(v & ~essentialBit), (v & essentialBit) != 0});
        }
        ipma.entries.push_back(std::move(entry));
    }
    return r.ok() && r.atEnd();
}

// Writes the same layout parseIpma reads. Association counts must fit one byte, and indexes must
// fit the width that flag bit 0 selects; withOrientation sees to both before calling.
QByteArray serializeIpma(const Ipma& ipma) {
    QByteArray payload;
    auto put16 = [&](uint32_t v) { payload.append(char(v >> 8)).append(char(v)); };
    auto put32 = [&](uint32_t v) { put16(v >> 16), put16(v & 0xFFFF); };
    payload.append(char(ipma.version));
    payload.append(char(ipma.flags >> 16));
    put16(ipma.flags & 0xFFFF);
    put32(uint32_t(ipma.entries.size()));
    const bool wideIndex = ipma.flags & 1;
    for (const IpmaEntry& e : ipma.entries) {
        if (ipma.version < 1)
            put16(e.item);
        else
            put32(e.item);
        payload.append(char(e.associations.size()));
        for (const Association& a : e.associations) {
            if (wideIndex)
                put16(uint32_t(a.index) | (a.essential ? 0x8000u : 0u));
            else
                payload.append(char(a.index | (a.essential ? 0x80 : 0)));
        }
    }
    return box("ipma", payload);
}

// The property's value byte (irot's angle, imir's axis), or -1 when it is no such property.
int propertyValue(const QByteArray& property, const char* type) {
    // The size test comes first because a shorter box has no byte at offset 8.
    if (property.size() < kPropertyBoxSize || typeOf(property) != type)
        return -1;
    return uint8_t(property[kBoxHeader]);
}

// The Orientation tag of a TIFF structure (an Exif block behind its "Exif\0\0"), or 0.
int exifOrientation(const ByteReader& tiff) {
    ByteReader r = tiff;
    const uint16_t order = r.u16be();
    // Both marks consist of two equal bytes, "MM" or "II", so reading them big-endian works for
    // either order.
    if (order != 0x4D4D && order != 0x4949)
        return 0;
    const bool big = order == 0x4D4D;
    if (r.u16(big) != 42)
        return 0;
    const uint32_t ifd = r.u32(big);
    if (!r.seek(ifd))
        return 0;
    const uint16_t count = r.u16(big);
    for (int i = 0; i < count && r.ok(); ++i) {
        // An entry takes 12 bytes. A single short fills the first two bytes of the four-byte value
        // field in either byte order, and the other two are skipped.
        const uint16_t tag = r.u16(big), type = r.u16(big);
        const uint32_t n = r.u32(big);
        const uint16_t value = r.u16(big);
        r.skip(2);
        if (r.ok() && tag == kOrientationTag && type == kShortType && n == 1)
            return value;
    }
    return 0;
}

} // namespace

// Exif 6, a quarter turn clockwise, becomes rotation 3, as irot counts anticlockwise. Exif 5
// becomes one turn followed by mirror 1.
Orientation orientationFromExif(int value) {
    // Each value as the turn that comes first and the mirror after it, as irot and imir apply.
    static const struct {
        uint8_t rotation;
        int8_t mirror;
    } kTurns[] = {{0, -1}, {0, 0}, {2, -1}, {0, 1}, {1, 1}, {3, -1}, {1, 0}, {1, -1}};
    Orientation o;
    if (value < 1 || value > 8)
        return o;
    o.known = true;
    o.rotation = kTurns[value - 1].rotation;
    o.mirror = kTurns[value - 1].mirror;
    return o;
}

FileOrientation::FileOrientation(const ByteReader& file, StopPoll stop) {
    const int64_t pitmAt = findType(file, 0, "pitm", stop);
    const QByteArray pitm = pitmAt >= 0 ? boxAt(file, uint64_t(pitmAt)) : QByteArray();
    // Fourteen bytes hold a version 0 box with its 16-bit ID; the longer ID of other versions is
    // covered by the r.ok() test below.
    if (pitm.size() >= kFullBoxHeader + 2) {
        ByteReader r = readerOf(pitm);
        r.skip(kBoxHeader);
        const uint8_t version = r.u8();
        r.skip(3);
        const uint32_t id = version == 0 ? r.u16be() : r.u32be();
        if (r.ok())
            m_primary = id;
    }

    const int64_t ipcoAt = findType(file, 0, "ipco", stop);
    const int64_t ipmaAt = findType(file, 0, "ipma", stop);
    std::vector<QByteArray> properties;
    Ipma ipma;
    // Both boxes must read completely, since an association means nothing without the property it
    // points to. Otherwise m_items stays empty and forPhoto falls back to Exif.
    if (ipcoAt >= 0 && ipmaAt >= 0 && childrenOf(boxAt(file, uint64_t(ipcoAt)), kBoxHeader, properties) &&
        parseIpma(boxAt(file, uint64_t(ipmaAt)), ipma)) {
        for (const IpmaEntry& e : ipma.entries) {
            Orientation o;
            // A listed item without irot or imir is known to be unturned, which is different from
            // unknown and takes precedence over the Exif tag.
            o.known = true;
            for (const Association& a : e.associations) {
                if (a.index < 1 || a.index > properties.size())
                    continue;
                const QByteArray& property = properties[a.index - 1];
                if (const int angle = propertyValue(property, "irot"); angle >= 0)
                    o.rotation = uint8_t(angle & 3);
                if (const int axis = propertyValue(property, "imir"); axis >= 0)
                    o.mirror = int8_t(axis & 1);
            }
            m_items.emplace_back(e.item, o);
        }
    }

    // Starting at -1 makes the first search begin at 0; later ones begin one byte past the
    // previous hit.
    int64_t at = -1;
    for (int blocks = 0; blocks < kMaxExifBlocks; ++blocks) {
        at = findType(file, uint64_t(at + 1), "Exif", stop);
        if (at < 0)
            break;
        // "Exif" also occurs as an item type; only the form followed by two zero bytes has a TIFF
        // structure behind it, six bytes on.
        if (file.byteAt(size_t(at) + 4) != 0 || file.byteAt(size_t(at) + 5) != 0)
            continue;
        if (const int value = exifOrientation(file.from(uint64_t(at) + 6))) {
            m_exif = orientationFromExif(value);
            break;
        }
    }
}

Orientation FileOrientation::forPhoto(uint32_t gridItem) const {
    const uint32_t item = m_primary ? m_primary : gridItem;
    for (const auto& [id, orientation] : m_items) {
        if (id == item)
            return orientation;
    }
    return m_exif;
}

// Does not look at orientation.known: an unknown orientation has no turn and no mirror, so it
// would strip the item's own. The result may differ in length from the input.
QByteArray withOrientation(const QByteArray& iprp, uint32_t item, const Orientation& orientation) {
    std::vector<QByteArray> children;
    if (iprp.size() < kBoxHeader || typeOf(iprp) != "iprp" || !childrenOf(iprp, kBoxHeader, children))
        return {};
    const auto ipco = std::find_if(children.begin(), children.end(),
                                   [](const QByteArray& c) { return typeOf(c) == "ipco"; });
    std::vector<QByteArray> properties;
    if (ipco == children.end() || !childrenOf(*ipco, kBoxHeader, properties))
        return {};

    for (QByteArray& child : children) {
        Ipma ipma;
        if (typeOf(child) != "ipma" || !parseIpma(child, ipma))
            continue;
        const auto entry = std::find_if(ipma.entries.begin(), ipma.entries.end(),
                                        [item](const IpmaEntry& e) { return e.item == item; });
        if (entry == ipma.entries.end())
            continue;
        auto turnsOrMirrors = [&](const Association& a) {
            return a.index >= 1 && a.index <= properties.size() &&
                   (typeOf(properties[a.index - 1]) == "irot" || typeOf(properties[a.index - 1]) == "imir");
        };
        auto& associations = entry->associations;
        // Only the associations go. The properties stay in ipco, because other items may use them
        // and removing one would shift the indexes behind it.
        associations.erase(std::remove_if(associations.begin(), associations.end(), turnsOrMirrors),
                           associations.end());
        // Transformations follow the descriptive properties, the turn before the mirror.
        auto tie = [&](const char* type, int value) {
            // An equal property is shared; otherwise a new one goes to the end, where it leaves
            // existing indexes valid. With five properties and no match, the new one is number 6.
            size_t index = 0;
            while (index < properties.size() && propertyValue(properties[index], type) != value)
                ++index;
            if (index == properties.size())
                properties.push_back(box(type, QByteArray(1, char(value))));
            associations.push_back({uint16_t(index + 1), true});
        };
        if (orientation.rotation != 0)
            tie("irot", orientation.rotation & 3);
        if (orientation.mirror >= 0)
            tie("imir", orientation.mirror & 1);
        // The association count is one byte, and an index has at most 15 bits beside the essential
        // mark.
        if (associations.size() > 0xFF || properties.size() > 0x7FFF)
            return {};
        // A narrow index ends at 127; beyond that the whole box is written with wide ones.
        if (properties.size() > 0x7F)
            ipma.flags |= 1;
        child = serializeIpma(ipma);
        QByteArray newIpco;
        for (const QByteArray& p : properties)
            newIpco += p;
        *ipco = box("ipco", newIpco);
        // Joining in the original order leaves the other children byte for byte as they were.
        QByteArray payload;
        for (const QByteArray& c : children)
            payload += c;
        return box("iprp", payload);
    }
    return {};
}

} // namespace heic
