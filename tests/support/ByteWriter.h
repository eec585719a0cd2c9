#pragma once
// Builds test files byte by byte: big- and little-endian integers, raw bytes, and back-patching.
#include <QByteArray>

#include <cstdint>

namespace testsupport {

class ByteWriter {
public:
    explicit ByteWriter(bool bigEndian = true) : m_big(bigEndian) {}

    ByteWriter& u8(uint8_t v) {
        m_bytes.append(char(v));
        return *this;
    }
    ByteWriter& u16(uint16_t v) { return put(v, 2); }
    ByteWriter& u32(uint32_t v) { return put(v, 4); }
    ByteWriter& u64(uint64_t v) { return put(v, 8); }
    ByteWriter& bytes(const QByteArray& b) {
        m_bytes.append(b);
        return *this;
    }
    ByteWriter& fill(int count, uint8_t v) {
        m_bytes.append(QByteArray(count, char(v)));
        return *this;
    }
    ByteWriter& fourcc(const char* type) {
        m_bytes.append(type, 4);
        return *this;
    }
    // Overwrites a value at an earlier position (for sizes and offsets known only later).
    void patch32(int pos, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            m_bytes[pos + i] = char(m_big ? (v >> (8 * (3 - i))) : (v >> (8 * i)));
    }
    void patch16(int pos, uint16_t v) {
        for (int i = 0; i < 2; ++i)
            m_bytes[pos + i] = char(m_big ? (v >> (8 * (1 - i))) : (v >> (8 * i)));
    }
    int size() const { return m_bytes.size(); }
    const QByteArray& data() const { return m_bytes; }
    bool bigEndian() const { return m_big; }

private:
    ByteWriter& put(uint64_t v, int n) {
        for (int i = 0; i < n; ++i)
            m_bytes.append(char(m_big ? (v >> (8 * (n - 1 - i))) : (v >> (8 * i))));
        return *this;
    }
    QByteArray m_bytes;
    bool m_big;
};

} // namespace testsupport
