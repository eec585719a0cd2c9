#pragma once
// ISO base media boxes for synthetic HEIC and CR3 files.
#include "support/ByteWriter.h"

#include <QByteArray>

#include <cstdint>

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

} // namespace testsupport
