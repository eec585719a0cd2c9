#pragma once
// Bounds-checked reading of untrusted bytes. Every parser reads file content through this class.
//
// A reader is a view of [begin, end) of a buffer it does not own. Reads past the end never touch memory:
// they return 0 and set a sticky error flag, so a parser may read a whole record and test ok() once.
// child() hands out a reader limited to the next n bytes (a segment, box or directory), which cannot
// see past its parent's range. Offsets and lengths from the file are compared with remaining counts;
// no pointer is ever formed from file data before that comparison.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lumivex {

// Positions [begin, end) of a file or stream.
struct ByteRange {
    int64_t begin = 0;
    int64_t end = 0; // just past the range
};

class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(data ? size : 0) {}

    size_t size() const { return m_size; }
    size_t position() const { return m_pos; }
    size_t remaining() const { return m_size - m_pos; }
    bool ok() const { return !m_failed; }
    bool atEnd() const { return m_pos == m_size; }
    const uint8_t* data() const { return m_data; }

    // Marks the reader failed; parsers use it for semantic errors found in otherwise readable bytes.
    void fail() { m_failed = true; }

    bool canRead(size_t n) const { return !m_failed && n <= remaining(); }

    bool seek(size_t pos) {
        if (pos > m_size) {
            m_failed = true;
            return false;
        }
        m_pos = pos;
        return true;
    }
    bool skip(size_t n) {
        if (!canRead(n)) {
            m_failed = true;
            return false;
        }
        m_pos += n;
        return true;
    }

    uint8_t u8() {
        if (!canRead(1)) {
            m_failed = true;
            return 0;
        }
        return m_data[m_pos++];
    }
    uint16_t u16be() { return static_cast<uint16_t>(readBig(2)); }
    uint32_t u32be() { return static_cast<uint32_t>(readBig(4)); }
    uint64_t u64be() { return readBig(8); }
    uint16_t u16le() { return static_cast<uint16_t>(readLittle(2)); }
    uint32_t u32le() { return static_cast<uint32_t>(readLittle(4)); }
    uint64_t u64le() { return readLittle(8); }
    uint16_t u16(bool bigEndian) { return bigEndian ? u16be() : u16le(); }
    uint32_t u32(bool bigEndian) { return bigEndian ? u32be() : u32le(); }

    // Copies n bytes out; on a short range nothing is copied, dst is zero-filled and the reader fails.
    bool read(void* dst, size_t n) {
        if (!canRead(n)) {
            m_failed = true;
            if (n)
                std::memset(dst, 0, n);
            return false;
        }
        if (n)
            std::memcpy(dst, m_data + m_pos, n);
        m_pos += n;
        return true;
    }

    // Pointer to the next n bytes without advancing, or null when fewer remain.
    const uint8_t* peek(size_t n) const { return canRead(n) ? m_data + m_pos : nullptr; }

    // Byte at an absolute position of this view, or 0 (and no error) outside it.
    uint8_t byteAt(size_t pos) const { return pos < m_size ? m_data[pos] : 0; }

    // The next n bytes as a reader of their own; advances past them. Fails (empty child) when short.
    ByteReader child(size_t n) {
        if (!canRead(n)) {
            m_failed = true;
            return failedReader();
        }
        ByteReader c(m_data + m_pos, n);
        m_pos += n;
        return c;
    }

    // [offset, offset + length) of this view as a reader of its own, without moving this one.
    ByteReader sub(uint64_t offset, uint64_t length) const {
        if (offset > m_size || length > m_size - offset)
            return failedReader();
        return ByteReader(m_data + offset, static_cast<size_t>(length));
    }
    ByteReader from(uint64_t offset) const {
        if (offset > m_size)
            return failedReader();
        return sub(offset, m_size - offset);
    }

    // Whether [offset, offset + length) lies inside this view; safe for any 64-bit values.
    bool contains(uint64_t offset, uint64_t length) const {
        return offset <= m_size && length <= m_size - offset;
    }

private:
    static ByteReader failedReader() {
        ByteReader r;
        r.m_failed = true;
        return r;
    }
    uint64_t readBig(size_t n) {
        if (!canRead(n)) {
            m_failed = true;
            return 0;
        }
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i)
            v = (v << 8) | m_data[m_pos + i];
        m_pos += n;
        return v;
    }
    uint64_t readLittle(size_t n) {
        if (!canRead(n)) {
            m_failed = true;
            return 0;
        }
        uint64_t v = 0;
        for (size_t i = n; i-- > 0;)
            v = (v << 8) | m_data[m_pos + i];
        m_pos += n;
        return v;
    }

    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;
    bool m_failed = false;
};

} // namespace lumivex
