#pragma once
// Synthetic CIFF files (little-endian): a 26-byte header, a heap of values from offset 26, the root
// directory of 10-byte entries (tag, data length, data offset from 26) and, in the last four bytes, the
// directory's offset from 26.
#include "support/ByteWriter.h"

#include <QByteArray>

#include <cstdint>

namespace testsupport {

class CiffBuilder {
public:
    // A value at `heapOffset` bytes into the heap.
    CiffBuilder& value(uint32_t heapOffset, const QByteArray& bytes) {
        if (m_heap.size() < int(heapOffset) + bytes.size())
            m_heap.append(QByteArray(int(heapOffset) + bytes.size() - m_heap.size(), '\0'));
        m_heap.replace(int(heapOffset), bytes.size(), bytes);
        return *this;
    }
    CiffBuilder& entry(uint16_t tag, uint32_t length, uint32_t heapOffset) {
        m_entries.u16(tag).u32(length).u32(heapOffset);
        ++m_count;
        return *this;
    }
    // Declares a different entry count than the entries written (for the count limit).
    CiffBuilder& declaredCount(uint16_t n) {
        m_declared = n;
        return *this;
    }

    QByteArray build() const {
        ByteWriter w(false);
        w.bytes(QByteArray("II", 2)).u32(26).bytes(QByteArray("HEAPCCDR", 8)).u32(0x00010002).fill(8, 0);
        w.bytes(m_heap);
        const uint32_t dirOffset = uint32_t(m_heap.size());
        w.u16(m_declared >= 0 ? uint16_t(m_declared) : m_count).bytes(m_entries.data());
        w.u32(dirOffset);
        return w.data();
    }

private:
    QByteArray m_heap;
    ByteWriter m_entries{false};
    uint16_t m_count = 0;
    int m_declared = -1;
};

} // namespace testsupport
