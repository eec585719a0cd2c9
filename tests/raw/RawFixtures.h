#pragma once
// Small real JPEG streams for the preview tests, made with Qt's encoder and reshaped so that they begin
// with the segment a test needs right behind FF D8 (DB, C4, E0, E1 or EE).
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

namespace rawfixtures {

// A baseline JPEG from Qt's encoder; it begins FF D8 FF E0 (JFIF).
inline QByteArray qtJpeg(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    for (int y = 0; y < height; ++y)
        image.setPixel(y % width, y, qRgb(y * 7 % 256, 90, 200));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return out;
}

// The marker segments between SOI and SOS, each with its FF xx and length; the rest from SOS on.
struct Segments {
    QList<QByteArray> headers;
    QByteArray scan;
};

inline Segments split(const QByteArray& jpeg) {
    Segments s;
    int pos = 2;
    while (pos + 4 <= jpeg.size() && uchar(jpeg[pos + 1]) != 0xDA) {
        const int length = (uchar(jpeg[pos + 2]) << 8) | uchar(jpeg[pos + 3]);
        s.headers.append(jpeg.mid(pos, 2 + length));
        pos += 2 + length;
    }
    s.scan = jpeg.mid(pos);
    return s;
}

inline QByteArray segment(uchar marker, const QByteArray& payload) {
    QByteArray s;
    s.append(char(0xFF)).append(char(marker));
    s.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    return s + payload;
}

// The JPEG with the segments reordered or added so that FF D8 is followed by FF `first`:
// DB (quantization tables first), C4 (Huffman tables first), E0 (as Qt writes it), E1 (an APP1 segment
// carrying `app1Payload`) or EE (an Adobe APP14 segment).
inline QByteArray jpegStartingWith(uchar first, int width = 16, int height = 16,
                                   const QByteArray& app1Payload = QByteArray("Exif\0\0", 6)) {
    const QByteArray jpeg = qtJpeg(width, height, QColor(30, 160, 90));
    if (first == 0xE0)
        return jpeg;
    const Segments s = split(jpeg);
    QList<QByteArray> front, rest;
    for (const QByteArray& h : s.headers) {
        const uchar m = uchar(h[1]);
        if (m == 0xE0)
            continue;
        (m == first ? front : rest).append(h);
    }
    if (first == 0xE1)
        front.prepend(segment(0xE1, app1Payload));
    if (first == 0xEE)
        front.prepend(segment(0xEE, QByteArray("Adobe\0\x64\0\0\0\0\x01", 12)));
    QByteArray out("\xFF\xD8", 2);
    for (const QByteArray& h : front + rest)
        out += h;
    return out + s.scan;
}

// A JPEG beginning FF D8 FF E1 whose APP1 segment holds `thumbnail` (a whole JPEG stream).
inline QByteArray jpegWithThumbnail(const QByteArray& thumbnail, int width = 24, int height = 24) {
    return jpegStartingWith(0xE1, width, height, QByteArray("Exif\0\0", 6) + thumbnail);
}

} // namespace rawfixtures
