#pragma once
// Synthetic TIFF-structured files: a header, directories with their next links and blobs, each at an
// offset the test chooses, and optionally a prefix in front (offsets count from the header, as in files
// whose TIFF structure is embedded in something else). Unused bytes are zero.
#include "support/ByteWriter.h"

#include <QByteArray>
#include <QVector>

#include <cstdint>

namespace testsupport {

struct TiffEntry {
    uint16_t tag;
    uint32_t value = 0;
    uint32_t count = 1;
    uint16_t type = 4; // LONG
};

class TiffBuilder {
public:
    explicit TiffBuilder(bool bigEndian = false, const QByteArray& prefix = {})
        : m_big(bigEndian), m_prefix(prefix) {}

    // "II" 2A 00 or "MM" 00 2A and the offset of the first directory.
    TiffBuilder& header(uint32_t firstIfd = 8) {
        bytes(0, m_big ? QByteArray("MM\x00\x2A", 4) : QByteArray("II\x2A\x00", 4));
        return u32(4, firstIfd);
    }
    // A directory at `at`: entry count, 12-byte entries, next-directory offset.
    TiffBuilder& ifd(uint32_t at, const QVector<TiffEntry>& entries, uint32_t next = 0) {
        ByteWriter w(m_big);
        w.u16(uint16_t(entries.size()));
        for (const TiffEntry& e : entries)
            w.u16(e.tag).u16(e.type).u32(e.count).u32(e.value);
        w.u32(next);
        return bytes(at, w.data());
    }
    TiffBuilder& bytes(uint32_t at, const QByteArray& b) {
        if (m_image.size() < int(at) + b.size())
            m_image.append(QByteArray(int(at) + b.size() - m_image.size(), '\0'));
        m_image.replace(int(at), b.size(), b);
        return *this;
    }
    TiffBuilder& u16(uint32_t at, uint16_t v) { return bytes(at, ByteWriter(m_big).u16(v).data()); }
    TiffBuilder& u32(uint32_t at, uint32_t v) { return bytes(at, ByteWriter(m_big).u32(v).data()); }

    // The file: prefix, then the structure padded with zeros to at least `minSize` bytes.
    QByteArray build(int minSize = 0) const {
        QByteArray out = m_prefix + m_image;
        if (out.size() < minSize)
            out.append(QByteArray(minSize - out.size(), '\0'));
        return out;
    }
    int prefixSize() const { return m_prefix.size(); }

private:
    bool m_big;
    QByteArray m_prefix;
    QByteArray m_image;
};

} // namespace testsupport
