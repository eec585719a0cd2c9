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
// A camera's maker note, to lie inside an Exif segment, with two bytes FF `code` and a length among its
// data: they read as an APP segment (FF E1, FF E2, FF ED, FF EF...) wherever the file is searched byte by
// byte. Its length is set by makerNoteReaching() once the file is laid out.
inline QByteArray makerNote(uint8_t code) {
    return QByteArray("Maker\0\0\1", 8) + QByteArray(12, 'n') + char(0xFF) + char(code) + be16(2) +
           QByteArray(12, 'n');
}
// `bytes` with the length of its maker note's marker-like bytes set so that their "body" ends at `end`.
inline QByteArray makerNoteReaching(QByteArray bytes, int end) {
    const int at = bytes.indexOf(QByteArray("Maker\0\0\1", 8)) + 20;
    return bytes.replace(at + 2, 2, be16(end - at - 2));
}

// A DQT segment of one 8-bit table `tq` whose 64 values are all `value`.
inline QByteArray dqt67(uint8_t tq, uint8_t value) {
    return segment(0xDB, QByteArray(1, char(tq)) + QByteArray(64, char(value)));
}

// The head of a progressive frame: SOI, one quantization table of 1s, SOF2 of `components` components
// (each sampled 1x1, table 0), and the usual luminance DC and AC Huffman tables (table 0 of each).
inline QByteArray progressiveHead(int width, int height, int components) {
    QByteArray frame = QByteArray(1, char(8)) + be16(height) + be16(width) + char(components);
    for (int c = 1; c <= components; ++c)
        frame += QByteArray::fromHex("011100").replace(0, 1, QByteArray(1, char(c)));
    const QByteArray dc = QByteArray::fromHex("00"
                                              "00010501010101010100000000000000"
                                              "000102030405060708090a0b");
    const QByteArray ac = QByteArray::fromHex(
        "10"
        "0002010303020403050504040000017d"
        "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728"
        "292a3435363738393a434445464748494a535455565758595a636465666768696a737475767778797a83848586878889"
        "8a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2"
        "e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa");
    return soi() + dqt67(0, 1) + segment(0xC2, frame) + segment(0xC4, dc) + segment(0xC4, ac);
}

// The first DC scan of every component of a progressive frame, followed by `data` bytes of scan data
// (none: an empty scan).
inline QByteArray progressiveDcScan(int components, const QByteArray& data = QByteArray()) {
    QByteArray header(1, char(components));
    for (int c = 1; c <= components; ++c)
        header += QByteArray(1, char(c)) + QByteArray(1, '\0');
    return segment(0xDA, header + QByteArray::fromHex("000000")) + data;
}

// An empty first AC scan (coefficients 1 to 63) of one component.
inline QByteArray progressiveAcScan(int component) {
    return segment(0xDA, QByteArray(1, char(1)) + char(component) + QByteArray::fromHex("00013f00"));
}

// A progressive photo that holds nothing: a frame of width x height and `scans` empty scans, the first
// a DC scan of all components, then first AC scans of each component in turn (402 bytes for 16384 x 16384
// in one component with ten scans). With `dcBytes`, its DC scan holds that many zero bytes: the first
// blocks of a flat grey picture, two bits each.
inline QByteArray emptyProgressive(int width, int height, int components, int scans, int dcBytes = 0) {
    QByteArray jpeg = progressiveHead(width, height, components) +
                      progressiveDcScan(components, QByteArray(dcBytes, '\0'));
    for (int k = 1; k < scans; ++k)
        jpeg += progressiveAcScan(1 + (k - 1) % components);
    return jpeg + eoi();
}

// A progressive image of one flat grey that codes every block: its one scan, a DC scan of all components,
// gives each block the shortest code (two bits). 512 bytes of coefficients a byte of the file, which
// holds them all.
inline QByteArray everyBlockCoded(int width, int height, int components) {
    const int64_t blocks = int64_t((width + 7) / 8) * ((height + 7) / 8) * components;
    return progressiveHead(width, height, components) +
           progressiveDcScan(components, QByteArray(int((blocks * 2 + 7) / 8), '\0')) + eoi();
}

} // namespace jpegtest
