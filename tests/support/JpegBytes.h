#pragma once
// JPEG segments as bytes, for tests of the cores that need nothing but Qt Core.
#include <QByteArray>

#include <cstdint>

namespace jpegtest {

inline QByteArray be16(int v) {
    QByteArray b;
    b.append(char((v >> 8) & 0xFF));
    b.append(char(v & 0xFF));
    return b;
}

// Marker FF code, length field of payload + 2, payload.
inline QByteArray segment(uint8_t code, const QByteArray& payload) {
    QByteArray b;
    b.append(char(0xFF));
    b.append(char(code));
    b.append(be16(payload.size() + 2));
    b.append(payload);
    return b;
}

inline QByteArray soi() {
    return QByteArray::fromHex("ffd8");
}
inline QByteArray eoi() {
    return QByteArray::fromHex("ffd9");
}
// A DQT segment of one 8-bit table `tq` whose 64 values are all `value`.
inline QByteArray dqt67(uint8_t tq, uint8_t value) {
    return segment(0xDB, QByteArray(1, char(tq)) + QByteArray(64, char(value)));
}

} // namespace jpegtest
