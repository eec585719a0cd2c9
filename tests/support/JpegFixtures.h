#pragma once
// Small JPEG fixtures: streams built segment by segment and Qt-encoded images, with the helpers that
// decode them and look into them.
#include "support/JpegBytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace jpegtest {

inline QByteArray app0() {
    return segment(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
}
inline QByteArray sof0(int width, int height) {
    return segment(0xC0, QByteArray::fromHex("08") + be16(height) + be16(width) +
                             QByteArray::fromHex("03012200021101031101"));
}
inline QByteArray dhtOfLength(int length) {
    return segment(0xC4, QByteArray(length - 2, char(0x01)));
}
inline QByteArray sos3() {
    return QByteArray::fromHex("ffda000c03010002110311003f00");
}

// SOI, APP0, DQT, SOF0, DHT (length 418), SOS, the scan data, EOI.
inline QByteArray baseline(const QByteArray& scanData, bool withEoi = true) {
    return soi() + app0() + dqt67(0, 1) + sof0(8, 8) + dhtOfLength(418) + sos3() + scanData +
           (withEoi ? eoi() : QByteArray());
}

inline QImage testImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (y * 5) & 0xFF, ((x ^ y) * 3) & 0xFF));
    return image;
}

inline QByteArray qtJpeg(const QImage& image, int quality = 85) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return bytes;
}

inline QByteArray qtJpeg(int width, int height, int quality = 85) {
    return qtJpeg(testImage(width, height), quality);
}

// The same written by Qt's writer with one of its options switched on.
inline QByteArray writtenJpeg(const QImage& image, int quality, void (QImageWriter::*option)(bool)) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    (writer.*option)(true);
    writer.write(image);
    return bytes;
}

// The same written as a progressive JPEG.
inline QByteArray progressiveJpeg(const QImage& image, int quality = 85) {
    return writtenJpeg(image, quality, &QImageWriter::setProgressiveScanWrite);
}

// The same written with Huffman tables made for the image (as cameras and most encoders do), which no
// catalogue knows.
inline QByteArray optimizedJpeg(const QImage& image, int quality = 85) {
    return writtenJpeg(image, quality, &QImageWriter::setOptimizedWrite);
}

// The picture encoded by cjpeg (libjpeg's own encoder) with `options` ("-restart 1", "-progressive"...),
// which Qt's writer does not offer; empty where cjpeg is not installed.
inline QByteArray cjpegJpeg(const QImage& image, const QStringList& options) {
    const QString cjpeg = QStandardPaths::findExecutable("cjpeg");
    if (cjpeg.isEmpty())
        return QByteArray();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray ppm = QString("P6 %1 %2 255\n").arg(rgb.width()).arg(rgb.height()).toLatin1();
    for (int y = 0; y < rgb.height(); ++y)
        ppm += QByteArray(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    QProcess process;
    process.start(cjpeg, options);
    process.write(ppm);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

// The JPEG file at `path` rewritten losslessly by jpegtran with `options` ("-progressive", "-restart 1B",
// "-rotate 90"...); empty where jpegtran is not installed or refuses the file.
inline QByteArray jpegtranJpeg(const QString& path, const QStringList& options) {
    const QString jpegtran = QStandardPaths::findExecutable("jpegtran");
    if (jpegtran.isEmpty())
        return QByteArray();
    QProcess process;
    process.start(jpegtran, QStringList(options) << path);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

inline QImage decode(const QByteArray& bytes) {
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
}

inline QImage decodeFile(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// The peak signal-to-noise ratio of one picture against another of the same size, in dB; 0 where they
// differ in size.
inline double psnr(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double error = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            for (const int shift : {0, 8, 16}) {
                const int d = int((p[col] >> shift) & 0xFF) - int((q[col] >> shift) & 0xFF);
                error += d * d;
            }
        }
    }
    error /= 3.0 * x.width() * x.height();
    return error == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / error);
}

// Position of the first occurrence of marker FF code at or after `from`.
inline int findMarker(const QByteArray& bytes, uint8_t code, int from = 0) {
    return bytes.indexOf(QByteArray(1, char(0xFF)) + char(code), from);
}

// Inserts an APP1 segment holding `thumbnail` right after the SOI.
inline QByteArray withApp1(const QByteArray& jpeg, const QByteArray& thumbnail) {
    return jpeg.left(2) + segment(0xE1, QByteArray("Exif\0\0", 6) + thumbnail) + jpeg.mid(2);
}

// A camera's 12 MP photo: 4000 x 3000 of fine texture at quality 90, about 4 MB as cameras write them,
// with a 160 x 120 Exif thumbnail. Made once.
inline QByteArray cameraPhoto() {
    static const QByteArray photo = [] {
        QImage image(4000, 3000, QImage::Format_RGB888);
        quint32 seed = 12345;
        for (int y = 0; y < image.height(); ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < image.width() * 3; ++x) {
                seed = seed * 1664525u + 1013904223u;
                line[x] = uchar(108 + (seed >> 24) % 40);
            }
        }
        return withApp1(qtJpeg(image, 90), qtJpeg(160, 120));
    }();
    return photo;
}

// Where the photo's header segments start, walked by their lengths from the SOI up to the first scan
// header; an APP segment is passed whole, with what it holds.
inline QList<int> photoHeaderSegments(const QByteArray& jpeg) {
    QList<int> starts;
    for (int at = 2; at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF;) {
        starts << at;
        if (uchar(jpeg[at + 1]) == 0xDA)
            break;
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    return starts;
}

// Where a photo's image data lies: behind its first scan header, up to its (last) EOI.
inline std::pair<int, int> imageDataRange(const QByteArray& jpeg) {
    const int scan = photoHeaderSegments(jpeg).last();
    return {scan + 2 + (uchar(jpeg[scan + 2]) << 8 | uchar(jpeg[scan + 3])), jpeg.lastIndexOf("\xFF\xD9")};
}

// The first 32 symbols of every Huffman table of the photo's header XOR 0x5A: the code counts stand, the
// values they decode to do not.
inline QByteArray huffmanSymbolsDamaged(const QByteArray& jpeg) {
    QByteArray out = jpeg;
    for (const int at : photoHeaderSegments(jpeg)) {
        if (uchar(jpeg[at + 1]) != 0xC4)
            continue;
        const int end = at + 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
        for (int t = at + 4; t + 17 <= end;) {
            int symbols = 0;
            for (int k = 1; k <= 16; ++k)
                symbols += uchar(jpeg[t + k]);
            for (int k = 0; k < std::min(symbols, 32) && t + 17 + k < end; ++k)
                out[t + 17 + k] = char(uchar(out[t + 17 + k]) ^ 0x5A);
            t += 17 + symbols;
        }
    }
    return out;
}

// The photo's first DHT marker, FF C4, replaced by `marker`.
inline QByteArray firstDhtMarkerAs(const QByteArray& jpeg, const QByteArray& marker) {
    QByteArray out = jpeg;
    for (const int at : photoHeaderSegments(jpeg)) {
        if (uchar(jpeg[at + 1]) == 0xC4)
            return out.replace(at, 2, marker);
    }
    return QByteArray();
}

// Where every marker segment of the stream starts, scans and the segments between them included: the
// entropy-coded data behind a scan header is passed over up to the next marker that is not a restart.
inline QList<int> streamSegments(const QByteArray& jpeg) {
    QList<int> starts;
    for (int at = 2; at + 4 <= jpeg.size();) {
        if (uchar(jpeg[at]) != 0xFF || uchar(jpeg[at + 1]) == 0xD9)
            break;
        starts << at;
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
        if (uchar(jpeg[starts.last() + 1]) != 0xDA)
            continue;
        while (at + 1 < jpeg.size() &&
               !(uchar(jpeg[at]) == 0xFF && jpeg[at + 1] != 0 && (uchar(jpeg[at + 1]) & 0xF8) != 0xD0))
            ++at;
    }
    return starts;
}

// Where the stream's segments of one kind (their marker code) start, scans and the segments between them
// included.
inline QList<int> streamSegmentsOf(const QByteArray& jpeg, uint8_t code) {
    QList<int> starts;
    for (const int at : streamSegments(jpeg)) {
        if (uchar(jpeg[at + 1]) == code)
            starts << at;
    }
    return starts;
}

// A byte of a scan header: its spectral start, its spectral end, or its successive approximation (Ah/Al);
// a positive value n names the n-th component's table selectors (DC table high, AC table low), a negative
// one -n the n-th component's id.
enum ScanHeaderByte { kSpectralStart = 100, kSpectralEnd, kApproximation };

// Where that byte of the stream's `scan`th scan header (1 on) stands; -1 where there is none.
inline int scanHeaderByteAt(const QByteArray& jpeg, int scan, int which) {
    const QList<int> scans = streamSegmentsOf(jpeg, 0xDA);
    if (scan < 1 || scan > scans.size())
        return -1;
    const int at = scans[scan - 1], components = uchar(jpeg[at + 4]);
    if (which >= kSpectralStart)
        return at + 5 + 2 * components + (which - kSpectralStart);
    const int component = which > 0 ? which : -which;
    return component >= 1 && component <= components ? at + 5 + 2 * (component - 1) + (which > 0) : -1;
}

// The stream with bit `bit` of that byte flipped.
inline QByteArray scanHeaderBitFlipped(const QByteArray& jpeg, int scan, int which, int bit) {
    const int at = scanHeaderByteAt(jpeg, scan, which);
    if (at < 0)
        return QByteArray();
    QByteArray flipped = jpeg;
    flipped[at] = char(uchar(flipped[at]) ^ (1 << bit));
    return flipped;
}

// How many symbols the Huffman table whose class/id byte is at `table` lists: the sum of its code counts.
inline int tableSymbolCount(const QByteArray& jpeg, int table) {
    int symbols = 0;
    for (int k = 1; k <= 16; ++k)
        symbols += uchar(jpeg[table + k]);
    return symbols;
}

// Where each Huffman table of the DHT segments that start at `segments` starts: its class/id byte.
inline QList<int> tablesOfDhtSegments(const QByteArray& jpeg, const QList<int>& segments) {
    QList<int> tables;
    for (const int at : segments) {
        const int end = at + 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
        for (int t = at + 4; t + 17 <= end; t += 17 + tableSymbolCount(jpeg, t))
            tables << t;
    }
    return tables;
}

// Where each Huffman table of the photo's header starts: its class/id byte.
inline QList<int> huffmanTables(const QByteArray& jpeg) {
    QList<int> segments;
    for (const int at : photoHeaderSegments(jpeg)) {
        if (uchar(jpeg[at + 1]) == 0xC4)
            segments << at;
    }
    return tablesOfDhtSegments(jpeg, segments);
}

// The photo with one bit of its Huffman table `table` (in header order) flipped: of its symbol `symbol`,
// or, for a negative `symbol`, of its count of codes of length -symbol.
inline QByteArray huffmanBitFlipped(const QByteArray& jpeg, int table, int symbol, int bit) {
    QByteArray out = jpeg;
    const int at = huffmanTables(jpeg).value(table, -1);
    if (at < 0)
        return QByteArray();
    const int byte = symbol < 0 ? at - symbol : at + 17 + symbol;
    out[byte] = char(uchar(out[byte]) ^ (1 << bit));
    return out;
}

// The photo with one bit of its first scan's data flipped at about `fraction` of it, away from any FF.
inline QByteArray scanBitFlipped(const QByteArray& jpeg, double fraction, int bit) {
    const QList<int> header = photoHeaderSegments(jpeg);
    const int sos = header.last();
    const int data = sos + 2 + (uchar(jpeg[sos + 2]) << 8 | uchar(jpeg[sos + 3]));
    const int end = jpeg.lastIndexOf(QByteArray::fromHex("ffd9"));
    int at = data + int((end - data) * fraction);
    while (at + 1 < end &&
           (uchar(jpeg[at - 1]) == 0xFF || uchar(jpeg[at]) == 0xFF || (uchar(jpeg[at]) ^ (1 << bit)) == 0xFF))
        ++at;
    QByteArray out = jpeg;
    out[at] = char(uchar(out[at]) ^ (1 << bit));
    return out;
}

// Where each restart marker (FF D0 to FF D7) of the stream's scan data stands, all scans in order.
inline QList<int> restartMarkers(const QByteArray& jpeg) {
    QList<int> markers;
    const QList<int> segments = streamSegments(jpeg);
    for (const int at : segments) {
        if (uchar(jpeg[at + 1]) != 0xDA)
            continue;
        for (int p = at + 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3])); p + 1 < jpeg.size(); ++p) {
            if (uchar(jpeg[p]) != 0xFF || jpeg[p + 1] == 0 || uchar(jpeg[p + 1]) == 0xFF)
                continue;
            if ((uchar(jpeg[p + 1]) & 0xF8) != 0xD0)
                break;
            markers << p;
        }
    }
    return markers;
}

// The stream with the restart markers at `markers` (ascending) rewritten in one pass over its bytes:
// `rewrite(i, marker)` gets the i-th of them (its two bytes) and gives what stands in its place (nothing for
// a lost marker, junk around it, another number). One copy of the stream however many markers change: a
// copy per marker costs markers times bytes, which a photo with a marker behind every block cannot afford.
template <typename Rewrite>
inline QByteArray restartMarkersRewritten(const QByteArray& jpeg, const QList<int>& markers, Rewrite rewrite) {
    QByteArray out;
    out.reserve(jpeg.size() + 8 * markers.size());
    int copiedUpTo = 0;
    for (int i = 0; i < markers.size(); ++i) {
        out.append(jpeg.constData() + copiedUpTo, markers[i] - copiedUpTo);
        out.append(rewrite(i, jpeg.mid(markers[i], 2)));
        copiedUpTo = markers[i] + 2;
    }
    return out.append(jpeg.constData() + copiedUpTo, jpeg.size() - copiedUpTo);
}

// A restart marker's two bytes with its number moved `by` on, of the eight.
inline QByteArray restartMarkerMoved(const QByteArray& marker, int by) {
    return QByteArray(1, '\xff') + char(0xD0 | ((uchar(marker[1]) + by + 8) & 7));
}

// The restart markers at `markers` (ascending) given other numbers (each its number + 3, of the eight).
inline QByteArray restartRenumbered(const QByteArray& jpeg, const QList<int>& markers) {
    return restartMarkersRewritten(jpeg, markers, [](int, const QByteArray& marker) {
        return restartMarkerMoved(marker, 3);
    });
}

// The photo's restart markers damaged, the data between them as it is: "marker at data start" (FF D0 put
// in where the data of the first scan with markers begins), "first doubled" (that scan's first marker
// written twice), "junk before every" (3 bytes that are no FF right before every marker) or "every lost"
// (every marker cut out). Empty where the photo has no restart markers.
inline QByteArray restartMarkersDamaged(const QByteArray& jpeg, const QString& damage) {
    const QList<int> markers = restartMarkers(jpeg);
    if (markers.isEmpty())
        return QByteArray();
    if (damage == "every lost")
        return restartMarkersRewritten(jpeg, markers, [](int, const QByteArray&) { return QByteArray(); });
    if (damage == "junk before every")
        return restartMarkersRewritten(jpeg, markers, [](int, const QByteArray& marker) {
            return QByteArray("\x5a\x33\x71", 3) + marker;
        });
    QByteArray out = jpeg;
    if (damage == "first doubled")
        return out.insert(markers.first(), jpeg.mid(markers.first(), 2));
    int sos = -1;
    for (const int at : streamSegments(jpeg)) {
        if (at < markers.first() && uchar(jpeg[at + 1]) == 0xDA)
            sos = at;
    }
    return out.insert(sos + 2 + (uchar(jpeg[sos + 2]) << 8 | uchar(jpeg[sos + 3])), QByteArray("\xff\xd0", 2));
}

// The first DRI segment of the photo's header, or -1.
inline int restartIntervalSegment(const QByteArray& jpeg) {
    for (const int at : photoHeaderSegments(jpeg)) {
        if (uchar(jpeg[at + 1]) == 0xDD)
            return at;
    }
    return -1;
}

// The photo's restart interval damaged: "flip" the low bit of its DRI's interval, "remove" its DRI, or "add"
// a DRI of 4 MCUs right before its scan header. Empty where there is no DRI to flip or remove, or one
// already where one is to be added.
inline QByteArray restartIntervalDamaged(const QByteArray& jpeg, const QString& damage) {
    const int dri = restartIntervalSegment(jpeg);
    QByteArray out = jpeg;
    if (damage == "add")
        return dri < 0 ? out.insert(photoHeaderSegments(jpeg).last(), QByteArray::fromHex("ffdd00040004"))
                       : QByteArray();
    if (dri < 0)
        return QByteArray();
    if (damage == "flip")
        out[dri + 5] = char(uchar(out[dri + 5]) ^ 1);
    else if (damage == "remove")
        out.remove(dri, 6);
    return out;
}

// The photo's first DHT segment turned into bytes that are no segment at all: its marker and its length
// field broken, nothing left to tell a table stood there.
inline QByteArray firstDhtGone(const QByteArray& jpeg) {
    QByteArray out = jpeg;
    for (const int at : photoHeaderSegments(jpeg)) {
        if (uchar(jpeg[at + 1]) == 0xC4) {
            out[at] = char(0xFE);
            out[at + 2] = char(uchar(out[at + 2]) ^ 0x01);
            return out;
        }
    }
    return QByteArray();
}

} // namespace jpegtest
