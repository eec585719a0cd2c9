// No harm to healthy photos: a file that is not damaged comes back with exactly its pixels, and every
// thumbnail with exactly the pixels of the image embedded in the file. Damaged tables are still restored,
// and the header rebuild never passes a thumbnail off as the photo.
#include "support/CameraExif.h"
#include "support/JpegFixtures.h"
#include "support/RequireTestData.h"
#include "support/Sanitizers.h"

#include "jpeg/TableEvidence.h"
#include "runs/RepairRoad.h"
#include "support/TestData.h"

#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <random>

using namespace jpegtest;
using lumivex::runs::RoadResult;
using lumivex::runs::RowStatus;

Q_DECLARE_METATYPE(lumivex::Reason)

namespace {

QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// A small textured picture as PPM: smooth gradients, edges and noise-like detail, so every coefficient
// band of every table is used.
QByteArray picture(int width, int height, int seed = 0) {
    QByteArray ppm = QString("P6 %1 %2 255\n").arg(width).arg(height).toLatin1();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ppm.append(char(int(128 + 100 * std::sin((x + seed) / 5.0 + y / 9.0)) & 0xFF));
            ppm.append(char(((x * y) / 3 + seed * 17) & 0xFF));
            ppm.append(char(((x ^ y) * 5 + seed) & 0xFF));
        }
    }
    return ppm;
}

QByteArray cjpeg(const QByteArray& ppm, const QStringList& arguments) {
    QProcess process;
    process.start(tool("cjpeg"), arguments);
    process.write(ppm);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

int be16At(const QByteArray& bytes, int at) {
    return (uchar(bytes[at]) << 8) | uchar(bytes[at + 1]);
}

// Positions of the DQT segments of the image starting at `from`, up to its first scan.
QList<int> dqtSegments(const QByteArray& jpeg, int from = 0) {
    QList<int> found;
    for (int i = from + 2; i + 4 <= jpeg.size() && uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) != 0xDA;
         i += 2 + be16At(jpeg, i + 2)) {
        if (uchar(jpeg[i + 1]) == 0xDB)
            found << i;
    }
    return found;
}

// Sets the values of every table of the image from zigzag position `from` on.
QByteArray withTableValues(QByteArray jpeg, int from, const std::function<int(int, int)>& value) {
    for (int at : dqtSegments(jpeg)) {
        const int tables = (be16At(jpeg, at + 2) - 2) / 65;
        for (int t = 0; t < tables; ++t) {
            for (int i = from; i < 64; ++i) {
                const int at64 = at + 5 + 65 * t + i;
                jpeg[at64] = char(value(uchar(jpeg[at64]), i));
            }
        }
    }
    return jpeg;
}

// Every image embedded in the file (each SOI after the first that starts a decodable image).
QList<QImage> embeddedImages(const QByteArray& bytes) {
    QList<QImage> images;
    for (int at = bytes.indexOf("\xFF\xD8", 1); at > 0; at = bytes.indexOf("\xFF\xD8", at + 2)) {
        const QImage image = decode(bytes.mid(at));
        if (!image.isNull())
            images << image;
    }
    return images;
}

QByteArray exifApp1(const QList<QByteArray>& thumbnails) {
    QByteArray payload("Exif\0\0MM\0*", 10);
    payload += QByteArray(20, '\0');
    for (const QByteArray& t : thumbnails)
        payload += t + QByteArray(8, '\0');
    return segment(0xE1, payload);
}

QByteArray photoshopApp13(const QByteArray& thumbnail) {
    return segment(0xED, QByteArray("Photoshop 3.0\0"
                                    "8BIM\x04\x0C\0\0",
                                    22) +
                             be16(0) + be16(thumbnail.size()) + thumbnail);
}

// A JFIF extension segment holding a JPEG thumbnail.
QByteArray jfxxApp0(const QByteArray& thumbnail) {
    return segment(0xE0, QByteArray("JFXX\0\x10", 6) + thumbnail);
}

// The photo with a multi-picture index in APP2 right behind its SOI and `appended` behind its EOI; the
// index gives both images' sizes and places.
QByteArray withAppendedImage(const QByteArray& photo, const QByteArray& appended) {
    auto u32 = [](quint32 v) { return be16(int(v >> 16)) + be16(int(v & 0xFFFF)); };
    auto index = [&](quint32 photoSize, quint32 appendedOffset) {
        QByteArray tiff = QByteArray("MM\0*", 4) + u32(8) + be16(3);
        tiff += be16(0xB000) + be16(7) + u32(4) + QByteArray("0100");
        tiff += be16(0xB001) + be16(4) + u32(1) + u32(2);
        tiff += be16(0xB002) + be16(7) + u32(32) + u32(8 + 2 + 3 * 12 + 4);
        tiff += u32(0);
        tiff += u32(0x20030000) + u32(photoSize) + u32(0) + be16(0) + be16(0);
        tiff += u32(0) + u32(quint32(appended.size())) + u32(appendedOffset) + be16(0) + be16(0);
        return segment(0xE2, QByteArray("MPF\0", 4) + tiff);
    };
    const quint32 photoSize = quint32(photo.size() + index(0, 0).size());
    const quint32 tiffAt = 2 + 4 + 4; // SOI, marker and length, "MPF\0"
    return photo.left(2) + index(photoSize, photoSize - tiffAt) + photo.mid(2) + appended;
}

// The file with the given segments put right behind its SOI.
QByteArray withHeaderSegments(const QByteArray& jpeg, const QByteArray& segments) {
    return jpeg.left(2) + segments + jpeg.mid(2);
}

QByteArray withoutApp0(const QByteArray& jpeg) {
    return uchar(jpeg[3]) == 0xE0 ? jpeg.left(2) + jpeg.mid(4 + be16At(jpeg, 4)) : jpeg;
}

// Zigzag position k of a table holds natural-order position kZigzag[k].
constexpr int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// A table of forty 1s going on with 2s and 3s, in zigzag order, as an encoder's finest setting may be.
std::array<uint8_t, 64> fortyOnes() {
    std::array<uint8_t, 64> t{};
    for (int k = 0; k < 64; ++k)
        t[size_t(k)] = uint8_t(k < 40 ? 1 : k < 54 ? 2 : 3);
    return t;
}

// A camera's luminance table, in zigzag order, rising to 9s and 10s and held at its ceiling of 12 from
// its 50th value on. Its first 25 values are a catalogue entry's, whose tail stays at 6 to 12.
std::array<uint8_t, 64> ceilingOfTwelve() {
    const std::array<uint8_t, 64> t = {2, 2,  2,  2,  2,  2,  2,  2,  2,  2,  3,  2,  2,  2,  3,  4,
                                       3, 2,  2,  3,  4,  5,  4,  4,  4,  4,  4,  5,  6,  5,  5,  5,
                                       5, 5,  5,  6,  6,  7,  7,  8,  7,  7,  6,  9,  9,  10, 10, 9,
                                       9, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12};
    return t;
}
std::array<uint8_t, 64> ceilingEntry() {
    std::array<uint8_t, 64> t = ceilingOfTwelve();
    const uint8_t tail[] = {5,  6, 6, 8,  7,  6, 6,  7, 7, 7, 8,  9,  9,  7,  8,  9,  7,  6,  6, 8,
                            11, 8, 9, 10, 10, 9, 11, 9, 7, 7, 11, 12, 11, 10, 12, 10, 11, 10, 12};
    std::copy(std::begin(tail), std::end(tail), t.begin() + 25);
    return t;
}

// cjpeg's -qtables text (natural order, eight rows of eight) holding `table` for both components.
QByteArray qtablesText(const std::array<uint8_t, 64>& table) {
    int natural[64] = {};
    for (int k = 0; k < 64; ++k)
        natural[kZigzag[k]] = table[size_t(k)];
    QByteArray one;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column)
            one += QByteArray::number(natural[row * 8 + column]) + ' ';
        one += '\n';
    }
    return one + '\n' + one;
}

// libjpeg's tables for a quality (T.81 Annex K scaled), in zigzag order.
std::array<uint8_t, 64> ijgTable(int quality, bool chrominance = false) {
    static const int kLuminance[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                       14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                       18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                       49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    static const int kChrominance[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                         24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                         99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                         99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
    const int* base = chrominance ? kChrominance : kLuminance;
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    std::array<uint8_t, 64> t{};
    for (int k = 0; k < 64; ++k)
        t[size_t(k)] = uint8_t(std::clamp((base[kZigzag[k]] * scale + 50) / 100, 1, 255));
    return t;
}

} // namespace

class TestNoHarm : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    QString work() const { return m_tmp.path() + "/RepairedFiles"; }
    QString fortyOnesTables() const { return m_tmp.path() + "/forty-ones.txt"; }
    QString ceilingTables() const { return m_tmp.path() + "/ceiling.txt"; }
    QString fixture(const QString& name, const QByteArray& bytes) {
        const QString file = m_tmp.path() + "/in/" + name;
        QDir().mkpath(QFileInfo(file).absolutePath());
        testsupport::writeFile(file, bytes);
        return file;
    }

    // Repairs the real sample file `source` as x.jpg with its first `zeroed` bytes zeroed; `healthy` takes
    // the sample's bytes.
    RoadResult repairedWithHeadZeroed(const QString& source, int zeroed, QByteArray& healthy) {
        healthy = testsupport::readFile(testsupport::sharedTestData(source));
        QByteArray bytes = healthy;
        bytes.replace(0, zeroed, QByteArray(zeroed, '\0'));
        lumivex::runs::BeginRun(work());
        const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", bytes));
        lumivex::runs::EndRun();
        return result;
    }

    // Repairs `bytes` as x.jpg and checks that nothing was harmed; returns the thumbnail count.
    int verifyUnharmed(const QByteArray& bytes) {
        lumivex::runs::BeginRun(work());
        const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", bytes));
        lumivex::runs::EndRun();
        const QImage original = decode(bytes);
        if (result.status != RowStatus::Outputs ||
            !lumivex::relativePathsOf(result.outputs).contains("x.jpg")) {
            QTest::qFail(qPrintable(QString("healthy photo not repaired: status %1, outputs %2")
                                        .arg(int(result.status))
                                        .arg(lumivex::relativePathsOf(result.outputs).join('|'))),
                         __FILE__, __LINE__);
            return -1;
        }
        if (decodeFile(work() + "/x.jpg") != original) {
            QTest::qFail("the main image came back with other pixels", __FILE__, __LINE__);
            return -1;
        }
        const QList<QImage> embedded = embeddedImages(bytes);
        int thumbnails = 0;
        for (const QString& output : lumivex::relativePathsOf(result.outputs)) {
            if (output == "x.jpg")
                continue;
            ++thumbnails;
            if (!embedded.contains(decodeFile(work() + "/" + output))) {
                QTest::qFail(qPrintable(output + " has other pixels than any image embedded in the file"),
                             __FILE__, __LINE__);
                return -1;
            }
        }
        return thumbnails;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_tmp.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_TEST_FILES"));
        qputenv("TMPDIR", m_tmp.path().toLocal8Bit());
        QVERIFY(testsupport::writeFile(fortyOnesTables(), qtablesText(fortyOnes())));
        QVERIFY(testsupport::writeFile(ceilingTables(), qtablesText(ceilingOfTwelve())));
    }

    void healthyPhotos_data();
    void healthyPhotos();
    void catalogueTableSharingAPrefixIsKept();
    void quantDamageEvidence_data();
    void quantDamageEvidence();
    void encoderTailAfterAllOnesIsKept();
    void huffmanDamageEvidence_data();
    void huffmanDamageEvidence();
    void damagedTableToldApartFromItsNeighbours();
    void damagedTablesRestored_data();
    void damagedTablesRestored();
    void thumbnailLookupsStartFresh();
    void thumbnailsInApp1AndApp13();
    void headerRebuildNeverGivesTheThumbnail_data();
    void headerRebuildNeverGivesTheThumbnail();
    void photoFoundByPosition_data();
    void photoFoundByPosition();
    void failedPhotoListsItsWholeImages_data();
    void failedPhotoListsItsWholeImages();
    void fourColourPhotosKeepTheirColours_data();
    void fourColourPhotosKeepTheirColours();
    void photoBehindLostStart_data();
    void photoBehindLostStart();
    void cameraFileWithTwoImagesInItsExif_data();
    void cameraFileWithTwoImagesInItsExif();
    void damagedHeadKeepsTheThumbnail_data();
    void damagedHeadKeepsTheThumbnail();
    void eoiInsideTheScanIsNeutralised_data();
    void eoiInsideTheScanIsNeutralised();
    void sampleRepairGivesThePhotoOrFails_data();
    void sampleRepairGivesThePhotoOrFails();
    void photoCutShortStaysRepaired_data();
    void photoCutShortStaysRepaired();
    void largeProgressivePhotoStaysExact_data();
    void largeProgressivePhotoStaysExact();
};

void TestNoHarm::healthyPhotos_data() {
    QTest::addColumn<QString>("sample");    // a real sample file, or empty
    QTest::addColumn<QStringList>("cjpeg"); // options of a file made here, with a thumbnail made alike
    QTest::addColumn<int>("agreeing");      // > 0: tables agree with a catalogue entry on so many values;
                                            // -1: the bare image, without APP segments or thumbnail

    const QString samples =
        qEnvironmentVariableIsEmpty("LUMIVEX_TESTDATA") ? QString() : testsupport::sharedTestData("");
    QDirIterator it(samples, {"*.jpg", "*.jpeg"}, QDir::Files, QDirIterator::Subdirectories);
    while (!samples.isEmpty() && it.hasNext()) {
        const QString path = it.next();
        QTest::newRow(qPrintable("sample " + QFileInfo(path).fileName())) << path << QStringList() << 0;
    }
    for (int q = 1; q <= 100; ++q) {
        // Under the sanitizers every seventh quality (1, 8 ... 99) and 100.
        if (!testsupport::sampledCase(q - 1, 100, 7))
            continue;
        const QString quality = QString::number(q);
        QTest::newRow(qPrintable("libjpeg q" + quality))
            << QString() << QStringList{"-quality", quality} << 0;
    }
    // The variants change the scans and the Huffman tables, not the quantization tables.
    for (int q : {1, 5, 10, 24, 38, 50, 62, 75, 86, 95, 99, 100}) {
        const QString quality = QString::number(q);
        QTest::newRow(qPrintable("progressive q" + quality))
            << QString() << QStringList{"-quality", quality, "-progressive"} << 0;
        QTest::newRow(qPrintable("optimised q" + quality))
            << QString() << QStringList{"-quality", quality, "-optimize"} << 0;
        QTest::newRow(qPrintable("4:4:4 q" + quality))
            << QString() << QStringList{"-quality", quality, "-sample", "1x1"} << 0;
    }
    // Below quality 25 libjpeg writes a 16-bit luminance table beside a one-table chrominance segment;
    // without any APP segment no header rebuild can stand in for the rewrite.
    for (int q : {10, 22, 24, 25})
        QTest::newRow(qPrintable(QString("no APP segment, q%1").arg(q)))
            << QString() << QStringList{"-quality", QString::number(q)} << -1;
    // Quality 50 takes the given tables as they stand.
    QTest::newRow("tables of forty 1s, then 2s and 3s")
        << QString() << QStringList{"-quality", "50", "-qtables", fortyOnesTables()} << 0;
    QTest::newRow("tables held at a ceiling of 12")
        << QString() << QStringList{"-quality", "50", "-qtables", ceilingTables()} << 0;
    for (int agreeing : {1, 4, 24})
        QTest::newRow(qPrintable(QString("tables agreeing on %1 values").arg(agreeing)))
            << QString() << QStringList{"-quality", "75"} << agreeing;
}

void TestNoHarm::healthyPhotos() {
    QFETCH(QString, sample);
    QFETCH(QStringList, cjpeg);
    QFETCH(int, agreeing);
    QByteArray bytes;
    if (!sample.isEmpty()) {
        QImageReader reader(sample);
        // Damaged samples, and the decode bomb among them, are not healthy photos.
        if (!reader.size().isValid() || qint64(reader.size().width()) * reader.size().height() > (1 << 24))
            QSKIP("not a photo of a size to check");
        if (tool("djpeg").isEmpty())
            QSKIP("djpeg is not installed");
        QProcess djpeg;
        djpeg.start(tool("djpeg"), {"-outfile", "/dev/null", sample});
        QVERIFY(djpeg.waitForFinished(60000));
        if (djpeg.exitCode() != 0 || !djpeg.readAllStandardError().isEmpty())
            QSKIP("damaged sample: the decoder warns about it");
        bytes = testsupport::readFile(sample);
    } else {
        if (tool("cjpeg").isEmpty())
            QSKIP("cjpeg is not installed");
        // The photo carries itself as its Exif thumbnail: the thumbnail writer meets the same tables.
        const QByteArray main = ::cjpeg(picture(64, 48), cjpeg);
        QVERIFY(!main.isEmpty());
        bytes = agreeing < 0 ? withoutApp0(main) : withHeaderSegments(main, exifApp1({main}));
        if (agreeing > 0) {
            // Values from the agreeing run on are made to differ, as another encoder's might.
            bytes = withTableValues(bytes, agreeing, [](int v, int) { return v < 200 ? v + 7 : v - 7; });
        }
    }
    const int thumbnails = verifyUnharmed(bytes);
    if (sample.isEmpty() && thumbnails >= 0)
        QCOMPARE(thumbnails, agreeing < 0 ? 0 : 1);
}

// A luminance table that is a catalogue table of its own and agrees with an earlier entry on the whole
// compared prefix (libjpeg's quality 95 table with its 46th value 10 instead of 11) is not damage.
void TestNoHarm::catalogueTableSharingAPrefixIsKept() {
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    QByteArray bytes = ::cjpeg(picture(64, 48), {"-quality", "95"});
    const int luminance = dqtSegments(bytes).value(0);
    QVERIFY(luminance > 0);
    QCOMPARE(int(bytes[luminance + 5 + 45]), 11);
    bytes[luminance + 5 + 45] = char(10);
    QCOMPARE(verifyUnharmed(bytes), 0);
}

void TestNoHarm::quantDamageEvidence_data() {
    QTest::addColumn<QByteArray>("file");  // the file's table, zigzag order
    QTest::addColumn<QByteArray>("entry"); // the catalogue's candidate, agreeing on the first 25 values
    QTest::addColumn<int>("fillFrom");     // another table of the image, found damaged, ends in a fill of
    QTest::addColumn<int>("fillValue");    // this value from this position on (64: no such table)
    QTest::addColumn<bool>("damaged");
    auto bytes = [](const std::array<uint8_t, 64>& t) {
        return QByteArray(reinterpret_cast<const char*>(t.data()), 64);
    };
    auto from = [](std::array<uint8_t, 64> t, int first, const std::function<int(int, int)>& value) {
        for (int k = first; k < 64; ++k)
            t[size_t(k)] = uint8_t(value(t[size_t(k)], k));
        return t;
    };
    auto fill = [&](std::array<uint8_t, 64> t, int first, int value) {
        return from(t, first, [value](int, int) { return value; });
    };
    QTest::newRow("forty 1s going on with 2s and 3s, against all 1s")
        << bytes(fortyOnes()) << bytes(fill(fortyOnes(), 0, 1)) << 64 << 0 << false;
    for (int q : {40, 75, 95})
        QTest::newRow(qPrintable(QString("tail from 40 set to 0x7F, q%1").arg(q)))
            << bytes(fill(ijgTable(q), 40, 0x7F)) << bytes(ijgTable(q)) << 64 << 0 << true;
    QTest::newRow("tail zeroed") << bytes(fill(ijgTable(75), 25, 0)) << bytes(ijgTable(75)) << 64 << 0
                                 << true;
    QTest::newRow("one value repeated where the entry rises")
        << bytes(fill(ijgTable(75), 25, 1)) << bytes(ijgTable(75)) << 64 << 0 << true;
    QTest::newRow("one value far above the entry and the table")
        << bytes(from(ijgTable(90), 50, [](int v, int k) { return k == 50 ? 200 : v; }))
        << bytes(ijgTable(90)) << 64 << 0 << true;
    QTest::newRow("values far below the entry")
        << bytes(from(ijgTable(20), 30, [](int v, int k) { return k < 36 ? 9 : v; })) << bytes(ijgTable(20))
        << 64 << 0 << true;
    std::mt19937 random(23);
    QTest::newRow("random tail, q75")
        << bytes(from(ijgTable(75), 32, [&](int, int) { return int(random() % 255) + 1; }))
        << bytes(ijgTable(75)) << 64 << 0 << true;
    // A fill close to a flat entry passes alone; the image's other table damaged by the same fill tells.
    const std::array<uint8_t, 64> chroma = fill(ijgTable(50, true), 40, 0x7F);
    QTest::newRow("0x7F over a flat entry of 99")
        << bytes(chroma) << bytes(ijgTable(50, true)) << 64 << 0 << false;
    QTest::newRow("0x7F over a flat entry of 99, luminance damaged alike")
        << bytes(chroma) << bytes(ijgTable(50, true)) << 40 << 0x7F << true;
    QTest::newRow("0x7F over a flat entry of 99, another fill found")
        << bytes(chroma) << bytes(ijgTable(50, true)) << 48 << 0x7F << false;
    // Another encoder's settings: the same start, a tail a little off the entry's.
    QTest::newRow("tail a few steps above the entry")
        << bytes(from(ijgTable(75), 25, [](int v, int) { return v + 7; })) << bytes(ijgTable(75)) << 64 << 0
        << false;
    QTest::newRow("tail held at one value a step off a rising entry")
        << bytes(fill(ijgTable(97), 48, 6)) << bytes(ijgTable(97)) << 64 << 0 << false;
    QTest::newRow("a camera's table held at its ceiling")
        << bytes(ceilingOfTwelve()) << bytes(ceilingEntry()) << 64 << 0 << false;
}

// The quantization half of the evidence rule: only a tail no encoder writes is damage.
void TestNoHarm::quantDamageEvidence() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, entry);
    QFETCH(int, fillFrom);
    QFETCH(int, fillValue);
    QFETCH(bool, damaged);
    QCOMPARE(file.left(25), entry.left(25));
    const uint8_t* fileTables[] = {reinterpret_cast<const uint8_t*>(file.constData())};
    const uint8_t* entryTables[] = {reinterpret_cast<const uint8_t*>(entry.constData())};
    std::vector<lumivex::jpeg::TableFill> found;
    if (fillFrom < 64)
        found.push_back({fillFrom, uint8_t(fillValue)});
    QCOMPARE(lumivex::jpeg::quantSegmentShowsDamage(fileTables, entryTables, 1, found), damaged);
}

// A photo whose tables are forty 1s going on with 2s and 3s keeps them; damaged to 0x7F from value 40
// on, its tables are replaced by the catalogue's all-1s entry, as before.
void TestNoHarm::encoderTailAfterAllOnesIsKept() {
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    const QByteArray sound = ::cjpeg(picture(64, 48), {"-quality", "50", "-qtables", fortyOnesTables()});
    QCOMPARE(sound.mid(dqtSegments(sound).value(0) + 5, 64),
             QByteArray(reinterpret_cast<const char*>(fortyOnes().data()), 64));
    const QByteArray damaged = withTableValues(sound, 40, [](int, int) { return 0x7F; });
    lumivex::runs::BeginRun(work());
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", damaged));
    lumivex::runs::EndRun();
    QCOMPARE(lumivex::relativePathsOf(result.outputs), QStringList{"x.jpg"});
    const QByteArray repaired = testsupport::readFile(work() + "/x.jpg");
    const QList<int> tables = dqtSegments(repaired);
    QCOMPARE(tables.size(), 2);
    for (int at : tables)
        QCOMPARE(repaired.mid(at + 5, 64), QByteArray(64, '\1'));
    QVERIFY(decodeFile(work() + "/x.jpg") != decode(damaged));
}

void TestNoHarm::huffmanDamageEvidence_data() {
    QTest::addColumn<QByteArray>("tables"); // class/id, counts and symbols of each table
    QTest::addColumn<bool>("damaged");
    // T.81 Table K.3 (luminance DC) and a small AC table.
    const QByteArray k3 = QByteArray::fromHex("00"
                                              "00010501010101010100000000000000"
                                              "000102030405060708090a0b");
    const QByteArray ac = QByteArray::fromHex("11"
                                              "00020100000000000000000000000000"
                                              "0001f0");
    QTest::newRow("K.3") << k3 << false;
    QTest::newRow("K.3 and an AC table") << k3 + ac << false;
    QByteArray repeated = k3;
    repeated[17 + 11] = char(0x05);
    QTest::newRow("a symbol listed twice") << repeated << true;
    QByteArray bigDc = k3;
    bigDc[17 + 11] = char(0x10);
    QTest::newRow("DC symbol 16") << bigDc << true;
    // 8-bit samples need DC size categories up to 11 and AC sizes up to 10.
    QByteArray dc12 = k3;
    dc12[17 + 11] = char(0x0C);
    QTest::newRow("DC symbol 12 in 8-bit data") << dc12 << true;
    QByteArray acSize11 = ac;
    acSize11[17 + 1] = char(0x0B);
    QTest::newRow("AC size 11 in 8-bit data") << acSize11 << true;
    // A run before an end of block means nothing to a decoder; beside a real end of block it is a second.
    QByteArray spelledEob = ac;
    spelledEob[17] = char(0x30);
    QTest::newRow("an end of block spelt with a run") << spelledEob << false;
    QByteArray twoEobs = ac;
    twoEobs[17 + 1] = char(0x30);
    QTest::newRow("a run of size 0 beside the end of block") << twoEobs << true;
    QByteArray overfull = k3;
    overfull[2] = char(0x03); // three codes of length 2 after one of length 1... too many
    overfull[1] = char(0x01);
    QTest::newRow("counts are no prefix code") << overfull << true;
    QByteArray allOnes = ac;
    allOnes[1] = char(0x01);
    allOnes[2] = char(0x02); // 0, 10, 11: the last code is all ones
    QTest::newRow("a code of all ones") << allOnes << true;
    QTest::newRow("symbols past the segment") << k3.left(k3.size() - 2) << true;
    QTest::newRow("bytes left over") << k3 + QByteArray::fromHex("0000") << true;
    QByteArray badClass = k3;
    badClass[0] = char(0x20);
    QTest::newRow("class 2") << badClass << true;
    QTest::newRow("no code at all") << QByteArray(17, '\0') << true;
    QTest::newRow("no table") << QByteArray() << true;
}

// The Huffman half of the evidence rule, on whole segments.
void TestNoHarm::huffmanDamageEvidence() {
    QFETCH(QByteArray, tables);
    QFETCH(bool, damaged);
    const QByteArray dht = segment(0xC4, tables);
    QCOMPARE(lumivex::jpeg::huffmanSegmentShowsDamage(reinterpret_cast<const uint8_t*>(dht.constData()),
                                                      dht.size()),
             damaged);
}

// The tables of one segment are told apart where one of them has damaged counts: the others, sound, stand
// where they are; only the damaged one is given up.
void TestNoHarm::damagedTableToldApartFromItsNeighbours() {
    const QByteArray k3 = QByteArray::fromHex("00"
                                              "00010501010101010100000000000000"
                                              "000102030405060708090a0b");
    const QByteArray ac = QByteArray::fromHex("10"
                                              "00020100000000000000000000000000"
                                              "0001f0");
    QByteArray k4 = k3;
    k4[0] = char(0x01);
    const QList<QByteArray> tables{k3, ac, k4};
    for (int damagedOne = 0; damagedOne < tables.size(); ++damagedOne) {
        for (const int bit : {0, 1, 2}) {
            QByteArray body;
            for (int t = 0; t < tables.size(); ++t) {
                QByteArray table = tables[t];
                if (t == damagedOne)
                    table[2] = char(uchar(table[2]) ^ (1 << bit)); // its count of codes of length 2
                body += table;
            }
            const QByteArray dht = segment(0xC4, body);
            const lumivex::jpeg::HuffmanSegmentTables read = lumivex::jpeg::readHuffmanTables(
                reinterpret_cast<const uint8_t*>(dht.constData()), dht.size());
            const QString what = QString("table %1, bit %2").arg(damagedOne).arg(bit);
            QVERIFY2(read.damaged, qPrintable(what));
            QVERIFY2(read.tables.size() == size_t(tables.size()), qPrintable(what));
            int64_t at = 4;
            for (int t = 0; t < tables.size(); ++t) {
                QVERIFY2(read.tables[size_t(t)].at == at && read.tables[size_t(t)].size == tables[t].size(),
                         qPrintable(what));
                QCOMPARE(read.tables[size_t(t)].damaged, t == damagedOne);
                at += tables[t].size();
            }
        }
    }
}

void TestNoHarm::damagedTablesRestored_data() {
    QTest::addColumn<QStringList>("cjpeg");
    QTest::addColumn<int>("from"); // the first zigzag position overwritten in every table
    QTest::addColumn<int>("fill"); // the value written over it and every later one
    QTest::newRow("values past the prefix, q75") << QStringList{"-quality", "75"} << 25 << 1;
    QTest::newRow("tail zeroed, q75") << QStringList{"-quality", "75"} << 25 << 0;
    QTest::newRow("tail zeroed, q90 progressive") << QStringList{"-quality", "90", "-progressive"} << 25 << 0;
    QTest::newRow("tail zeroed, q50") << QStringList{"-quality", "50"} << 25 << 0;
    // At q50 the fill stands close to the chrominance table's flat end; the luminance table shows it.
    for (int q : {50, 75, 95})
        QTest::newRow(qPrintable(QString("tail from 40 set to 0x7F, q%1").arg(q)))
            << QStringList{"-quality", QString::number(q)} << 40 << 0x7F;
}

// A table damaged past the compared prefix, or with a zeroed tail, comes back as the catalogue's entry,
// which for libjpeg's tables is the table the encoder wrote.
void TestNoHarm::damagedTablesRestored() {
    QFETCH(QStringList, cjpeg);
    QFETCH(int, from);
    QFETCH(int, fill);
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    const QByteArray sound = ::cjpeg(picture(64, 48), cjpeg);
    const QByteArray damaged = withTableValues(sound, from, [fill](int, int) { return fill; });
    QVERIFY(decode(damaged) != decode(sound));
    lumivex::runs::BeginRun(work());
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", damaged));
    lumivex::runs::EndRun();
    QCOMPARE(lumivex::relativePathsOf(result.outputs), QStringList{"x.jpg"});
    QCOMPARE(decodeFile(work() + "/x.jpg"), decode(sound));
}

// A main image with two one-table segments, then a thumbnail whose own tables are damaged past the
// prefix: the thumbnail's lookups see its own tables only, so they come back whole.
void TestNoHarm::thumbnailLookupsStartFresh() {
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    const QByteArray main = ::cjpeg(picture(64, 48), {"-quality", "80"});
    QCOMPARE(dqtSegments(main).size(), 2);
    const QByteArray thumbnail = ::cjpeg(picture(48, 32, 5), {"-quality", "90"});
    const QByteArray damagedThumbnail = withTableValues(thumbnail, 25, [](int, int) { return 1; });
    QVERIFY(decode(damagedThumbnail) != decode(thumbnail));
    const QByteArray bytes = withHeaderSegments(main, exifApp1({damagedThumbnail}));
    lumivex::runs::BeginRun(work());
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", bytes));
    lumivex::runs::EndRun();
    QCOMPARE(lumivex::relativePathsOf(result.outputs),
             (QStringList{"x.jpg", "Thumbnail Repaired/x_[T1].jpg"}));
    QCOMPARE(decodeFile(work() + "/x.jpg"), decode(main));
    QCOMPARE(decodeFile(work() + "/Thumbnail Repaired/x_[T1].jpg"), decode(thumbnail));
}

// Two Exif thumbnails in APP1 and one in each of two Photoshop APP13 segments: the photo is repaired
// whole and each thumbnail comes out once, with its own pixels.
void TestNoHarm::thumbnailsInApp1AndApp13() {
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    const QByteArray main = ::cjpeg(picture(420, 300), {"-quality", "85"});
    QList<QByteArray> thumbnails;
    for (int i = 0; i < 4; ++i)
        thumbnails << ::cjpeg(picture(40 + 8 * i, 30 + 6 * i, i + 1),
                              {"-quality", QString::number(60 + 5 * i)});
    for (bool plainThumbnails : {false, true}) {
        QList<QByteArray> t = thumbnails;
        if (plainThumbnails)
            std::transform(t.begin(), t.end(), t.begin(), withoutApp0);
        const QByteArray bytes =
            withHeaderSegments(main, exifApp1({t[0], t[1]}) + photoshopApp13(t[2]) + photoshopApp13(t[3]));
        lumivex::runs::BeginRun(work());
        const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", bytes));
        lumivex::runs::EndRun();
        QCOMPARE(result.status, RowStatus::Outputs);
        QCOMPARE(lumivex::relativePathsOf(result.outputs),
                 (QStringList{"x.jpg", "Thumbnail Repaired/x_[T1].jpg", "Thumbnail Repaired/x_[T2].jpg",
                              "Thumbnail Repaired/x_[T3].jpg", "Thumbnail Repaired/x_[T4].jpg"}));
        QCOMPARE(decodeFile(work() + "/x.jpg"), decode(main));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(decodeFile(work() + QString("/Thumbnail Repaired/x_[T%1].jpg").arg(i + 1)),
                     decode(t[i]));
    }
}

void TestNoHarm::headerRebuildNeverGivesTheThumbnail_data() {
    QTest::addColumn<bool>("thumbnailWithApp0");
    QTest::addColumn<bool>("zeroStart"); // else the APP1 length is set to FF FF
    for (bool app0 : {true, false}) {
        const QString kind = app0 ? "JFIF thumbnail" : "bare thumbnail";
        QTest::newRow(qPrintable(kind + ", first 512 bytes zeroed")) << app0 << true;
        QTest::newRow(qPrintable(kind + ", APP1 length FF FF")) << app0 << false;
    }
}

// The rebuilt output is the photo at its full size, or the row fails: never the Exif thumbnail.
void TestNoHarm::headerRebuildNeverGivesTheThumbnail() {
    QFETCH(bool, thumbnailWithApp0);
    QFETCH(bool, zeroStart);
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    const QByteArray main = withoutApp0(::cjpeg(picture(600, 400), {"-quality", "90"}));
    QByteArray thumbnail = ::cjpeg(picture(196, 130, 9), {"-quality", "70"});
    if (!thumbnailWithApp0)
        thumbnail = withoutApp0(thumbnail);
    QByteArray bytes = withHeaderSegments(main, exifApp1({QByteArray(600, '\0') + thumbnail}));
    if (zeroStart)
        bytes.replace(0, 512, QByteArray(512, '\0'));
    else
        bytes.replace(4, 2, QByteArray("\xFF\xFF", 2));
    lumivex::runs::BeginRun(work());
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", bytes));
    lumivex::runs::EndRun();
    if (lumivex::relativePathsOf(result.outputs).contains("x.jpg")) {
        QCOMPARE(result.status, RowStatus::Outputs);
        QCOMPARE(QImageReader(work() + "/x.jpg").size(), QSize(600, 400));
    } else {
        QCOMPARE(result.status, RowStatus::Failed);
    }
    for (const QString& output : lumivex::relativePathsOf(result.outputs))
        QVERIFY2(QImageReader(work() + "/" + output).size() != QSize(196, 130) || output.contains("[T"),
                 qPrintable(output));
}

void TestNoHarm::photoFoundByPosition_data() {
    QTest::addColumn<QSize>("photo");
    // "exif", "jfif exif" (the thumbnail has its own APP0), "jfxx", "mpf" (an appended image and its index),
    // "mpf exif" (the same with a 160x120 Exif thumbnail), "exif ffd8" (an Exif thumbnail in an APP1 body
    // that ends in FF D8, right before the photo's first table), "exif ffd8 late" (the same with 600 bytes
    // of Exif data before the thumbnail, so that its SOI outlives the first 512 bytes), "exif ffd8 appended"
    // (the same with an image appended 16 bytes behind the photo's EOI)
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QSize>("extraSize");
    QTest::addColumn<QString>("damage");  // "none", "soi", "head512", "app1 ffff", "app1 past end"
    QTest::addColumn<bool>("mustRepair"); // else the photo or a failed row

    for (const QString& damage : QStringList{"soi", "head512", "app1 ffff"}) {
        QTest::newRow(qPrintable("3000x2000, 160x120 Exif thumbnail, " + damage))
            << QSize(3000, 2000) << "exif" << QSize(160, 120) << damage << true;
        QTest::newRow(qPrintable("150x91, 160x120 Exif thumbnail, " + damage))
            << QSize(150, 91) << "exif" << QSize(160, 120) << damage << true;
    }
    QTest::newRow("8x8, larger JFXX thumbnail, soi")
        << QSize(8, 8) << "jfxx" << QSize(96, 72) << "soi" << true;
    QTest::newRow("1600x1200, thumbnail with its own APP0, app1 ffff")
        << QSize(1600, 1200) << "jfif exif" << QSize(160, 120) << "app1 ffff" << true;
    QTest::newRow("200x150, thumbnail with its own APP0, app1 past end")
        << QSize(200, 150) << "jfif exif" << QSize(160, 120) << "app1 past end" << true;
    // Without a thumbnail the photo's own tables lie within the zeroed bytes.
    QTest::newRow("4000x3000, 1920x1080 appended with an index, head512")
        << QSize(4000, 3000) << "mpf" << QSize(1920, 1080) << "head512" << false;
    QTest::newRow("4000x3000, Exif thumbnail, 1920x1080 appended with an index, head512")
        << QSize(4000, 3000) << "mpf exif" << QSize(1920, 1080) << "head512" << true;
    QTest::newRow("5600x3700, two DQT segments, Exif thumbnail, head512")
        << QSize(5600, 3700) << "exif" << QSize(160, 120) << "head512" << true;
    for (const char* damage : {"none", "soi"})
        QTest::newRow(qPrintable(QString("150x91, 160x120 Exif thumbnail, APP1 ending in FF D8, ") + damage))
            << QSize(150, 91) << "exif ffd8" << QSize(160, 120) << damage << true;
    // What is left reads as a thumbnail and the photo behind an FF D8, or as a photo with an image
    // appended: the photo, or a failed row.
    QTest::newRow("150x91, 160x120 Exif thumbnail, APP1 ending in FF D8, head512")
        << QSize(150, 91) << "exif ffd8" << QSize(160, 120) << "head512" << false;
    QTest::newRow("150x91, 160x120 Exif thumbnail behind Exif data, APP1 ending in FF D8, head512")
        << QSize(150, 91) << "exif ffd8 late" << QSize(160, 120) << "head512" << false;
    QTest::newRow("150x91, 160x120 Exif thumbnail, APP1 ending in FF D8, app1 ffff")
        << QSize(150, 91) << "exif ffd8" << QSize(160, 120) << "app1 ffff" << false;
    QTest::newRow("3000x2000, 160x120 Exif thumbnail, APP1 ending in FF D8, soi")
        << QSize(3000, 2000) << "exif ffd8" << QSize(160, 120) << "soi" << true;
    // The file's first bytes lost: behind them the photo's own stream lies whole from the FF D8 that ends
    // the APP1 segment, behind its whole thumbnail, and it is the larger of the two. Where the thumbnail
    // lost its SOI and frame with them, nothing tells their sizes: the photo, or a failed row.
    QTest::newRow("3000x2000, 160x120 Exif thumbnail behind Exif data, APP1 ending in FF D8, head512")
        << QSize(3000, 2000) << "exif ffd8 late" << QSize(160, 120) << "head512" << true;
    QTest::newRow("3000x2000, 160x120 Exif thumbnail, APP1 ending in FF D8, head512")
        << QSize(3000, 2000) << "exif ffd8" << QSize(160, 120) << "head512" << false;
    // The same with a 640x480 image appended behind the photo (not right at its EOI): it reads as a photo
    // with two images before it, never as a thumbnail.
    QTest::newRow("3000x2000, 160x120 Exif thumbnail, APP1 ending in FF D8, an image appended, head512")
        << QSize(3000, 2000) << "exif ffd8 appended" << QSize(160, 120) << "head512" << false;
}

// The header rebuild finds the photo by where it lies, whatever the size of the images embedded in it
// or appended to it: the output is the photo with its own pixels, or the row fails.
void TestNoHarm::photoFoundByPosition() {
    QFETCH(QSize, photo);
    QFETCH(QString, extra);
    QFETCH(QSize, extraSize);
    QFETCH(QString, damage);
    QFETCH(bool, mustRepair);
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    const QByteArray main = ::cjpeg(picture(photo.width(), photo.height()), {"-quality", "90"});
    QCOMPARE(dqtSegments(main).size(), 2);
    QByteArray other = ::cjpeg(picture(extraSize.width(), extraSize.height(), 3), {"-quality", "75"});
    if (extra != "jfif exif" && extra != "jfxx")
        other = withoutApp0(other);
    QByteArray bytes;
    if (extra == "jfxx") {
        const int app0End = 4 + be16At(main, 4);
        bytes = main.left(app0End) + jfxxApp0(other) + main.mid(app0End);
    } else if (extra.startsWith("mpf")) {
        const QByteArray thumbnail = withoutApp0(::cjpeg(picture(160, 120, 5), {"-quality", "75"}));
        const QByteArray exif = extra == "mpf exif" ? exifApp1({thumbnail}) : exifApp1({});
        bytes = withAppendedImage(withHeaderSegments(withoutApp0(main), exif), other);
    } else if (extra.startsWith("exif ffd8")) {
        const QByteArray lead(extra.endsWith("late") ? 600 : 0, '\0');
        const QByteArray payload = exifApp1({lead + other}).mid(4) + QByteArray("\xFF\xD8", 2);
        bytes = withHeaderSegments(withoutApp0(main), segment(0xE1, payload));
        if (extra.endsWith("appended"))
            bytes += QByteArray(16, '\0') + ::cjpeg(picture(640, 480, 7), {"-quality", "80"});
    } else {
        bytes = withHeaderSegments(withoutApp0(main), exifApp1({other}));
    }
    if (damage == "soi") {
        bytes.replace(0, 2, QByteArray(2, '\0'));
    } else if (damage == "head512") {
        bytes.replace(0, 512, QByteArray(512, '\0'));
    } else if (damage != "none") {
        QCOMPARE(uchar(bytes[3]), uchar(0xE1));
        QVERIFY(damage != "app1 past end" || bytes.size() < 0xFFFF);
        bytes.replace(4, 2, QByteArray("\xFF\xFF", 2));
    }
    lumivex::runs::BeginRun(work());
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", bytes));
    lumivex::runs::EndRun();
    const QImage wanted = decode(main);
    const QImage unwanted = decode(other);
    QCOMPARE(wanted.size(), photo);
    // Nor is the photo ever listed as one of its own thumbnails.
    for (const QString& output : lumivex::relativePathsOf(result.outputs))
        QVERIFY2(output == "x.jpg" || decodeFile(work() + "/" + output) != wanted, qPrintable(output));
    if (!lumivex::relativePathsOf(result.outputs).contains("x.jpg")) {
        QVERIFY2(!mustRepair, "the photo was not repaired");
        QCOMPARE(result.status, RowStatus::Failed);
        return;
    }
    const QImage repaired = decodeFile(work() + "/x.jpg");
    QVERIFY2(repaired.size() != extraSize, "the embedded image came out in place of the photo");
    QVERIFY(repaired != unwanted);
    QVERIFY(repaired == wanted);
}

void TestNoHarm::failedPhotoListsItsWholeImages_data() {
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<bool>("jfifThumbnail"); // the 160x120 Exif thumbnail carries its own APP0
    // Where the file ends: "thumbnail half" (half-way into the thumbnail), "behind thumbnail" (right behind
    // its EOI), "before frame" (10 bytes before the photo's SOF), "huffman" (inside the photo's last DHT);
    // or a whole file: "app1 ffff" (APP1 length FF FF), "symbols" (the photo's Huffman symbols damaged and a
    // second thumbnail cut short behind the first, its EOI put back).
    QTest::addColumn<QString>("damage");
    QTest::addColumn<lumivex::Reason>("reason"); // None: the photo is repaired, pixel-exact
    QTest::addColumn<bool>("thumbnailListed"); // failed: the whole thumbnail as x_[T1].jpg, and nothing else

    using lumivex::Reason;
    for (bool jfif : {false, true}) {
        const QString kind = jfif ? ", JFIF thumbnail" : "";
        QTest::newRow(qPrintable("cut half-way into the thumbnail" + kind))
            << QSize(200, 150) << jfif << "thumbnail half" << Reason::PhotoCutBeforeIt << false;
        QTest::newRow(qPrintable("cut right behind the thumbnail" + kind))
            << QSize(200, 150) << jfif << "behind thumbnail" << Reason::PhotoCutBeforeIt << true;
    }
    QTest::newRow("cut before the frame")
        << QSize(200, 150) << false << "before frame" << Reason::PhotoCutBeforeIt << true;
    QTest::newRow("cut inside the photo's Huffman tables")
        << QSize(1600, 1200) << false << "huffman" << Reason::PhotoCutBeforeIt << true;
    QTest::newRow("Huffman symbols damaged, a thumbnail cut short behind the whole one")
        << QSize(200, 150) << false << "symbols" << Reason::HuffmanTableDamaged << true;
    QTest::newRow("whole, APP1 length FF FF")
        << QSize(1600, 1200) << false << "app1 ffff" << Reason::None << true;
    QTest::newRow("whole, APP1 length FF FF past the end")
        << QSize(200, 150) << false << "app1 ffff" << Reason::None << true;
}

// A photo that was not made lists the images embedded in it that decode whole, and only those, as its
// thumbnails; where the file ends before the photo's frame or first scan it says so, and nothing of an
// embedded image ever comes out as the photo. The same file whole, its APP1 length broken, gives the photo.
void TestNoHarm::failedPhotoListsItsWholeImages() {
    QFETCH(QSize, photo);
    QFETCH(bool, jfifThumbnail);
    QFETCH(QString, damage);
    QFETCH(lumivex::Reason, reason);
    QFETCH(bool, thumbnailListed);
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    // Tables made for the image: no known table stands in for them where they are damaged.
    const QStringList options =
        damage == "symbols" ? QStringList{"-quality", "90", "-optimize"} : QStringList{"-quality", "90"};
    QByteArray main = withoutApp0(::cjpeg(picture(photo.width(), photo.height()), options));
    QByteArray thumbnail = ::cjpeg(picture(160, 120, 3), {"-quality", "75"});
    if (!jfifThumbnail)
        thumbnail = withoutApp0(thumbnail);
    QList<QByteArray> embedded{thumbnail};
    if (damage == "symbols") {
        main = huffmanSymbolsDamaged(main);
        const QByteArray second = withoutApp0(::cjpeg(picture(160, 120, 8), {"-quality", "75"}));
        embedded << second.left(second.size() / 2) + QByteArray("\xFF\xD9", 2);
    }
    QByteArray bytes = withHeaderSegments(main, exifApp1(embedded));
    // A length of FF FF runs past the end of a small file, into the photo's scan data of a large one.
    QCOMPARE(bytes.size() > 0xFFFF, photo.width() > 200);
    const int thumbnailAt = bytes.indexOf(thumbnail);
    const int frame = bytes.indexOf(QByteArray("\xFF\xC0", 2), thumbnailAt + thumbnail.size());
    if (damage == "thumbnail half")
        bytes.truncate(thumbnailAt + thumbnail.size() / 2);
    else if (damage == "behind thumbnail")
        bytes.truncate(thumbnailAt + thumbnail.size());
    else if (damage == "before frame")
        bytes.truncate(frame - 10);
    else if (damage == "huffman")
        bytes.truncate(bytes.indexOf(QByteArray("\xFF\xDA", 2), frame) - 20);
    else if (damage == "app1 ffff")
        bytes.replace(4, 2, QByteArray("\xFF\xFF", 2));

    lumivex::runs::BeginRun(work());
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", bytes));
    lumivex::runs::EndRun();
    const QString listed = "Thumbnail Repaired/x_[T1].jpg";
    QCOMPARE(result.reason.reason, reason);
    if (reason == lumivex::Reason::None) {
        QCOMPARE(result.status, RowStatus::Outputs);
        QVERIFY(lumivex::relativePathsOf(result.outputs).contains("x.jpg"));
        QCOMPARE(decodeFile(work() + "/x.jpg"), decode(main));
        return;
    }
    QCOMPARE(result.status, RowStatus::Failed);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), thumbnailListed ? QStringList{listed} : QStringList());
    for (const lumivex::RepairOutput& output : result.outputs)
        QCOMPARE(output.role, lumivex::OutputRole::Thumbnail);
    if (thumbnailListed)
        QCOMPARE(decodeFile(work() + "/" + listed), decode(thumbnail));
}

void TestNoHarm::damagedHeadKeepsTheThumbnail_data() {
    // Of a real camera photo whose Exif thumbnail lies 848 bytes in: "zeroed N" (its first N bytes
    // zeroed), "icc" (cut inside ICC profile segments put behind its Exif, whose data holds FF D9).
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("withSample"); // its own healthy copy as the sample
    QTest::addColumn<lumivex::Reason>("reason"); // None: the photo is repaired
    using lumivex::Reason;
    QTest::newRow("first 2 bytes zeroed") << "zeroed 2" << false << Reason::None;
    QTest::newRow("first 512 bytes zeroed") << "zeroed 512" << false << Reason::None;
    QTest::newRow("cut inside its ICC profile") << "icc" << false << Reason::PhotoCutBeforeIt;
    QTest::newRow("cut inside its ICC profile, with a sample") << "icc" << true << Reason::PhotoCutBeforeIt;
}

// A camera photo whose first bytes are lost, or that was cut inside the metadata before its photo, still
// lists its whole thumbnail, pixel for pixel and under the name a healthy copy gives it; where the file
// ends before its photo it says so, with or without a sample.
void TestNoHarm::damagedHeadKeepsTheThumbnail() {
    QFETCH(QString, damage);
    QFETCH(bool, withSample);
    QFETCH(lumivex::Reason, reason);
    const QString source = "camera-jpeg/tests-45-gps_ifd.jpg";
    LUMIVEX_REQUIRE_TESTDATA(source);
    const QByteArray healthy = testsupport::readFile(testsupport::sharedTestData(source));
    const int thumbnailAt = healthy.indexOf(QByteArray("\xFF\xD8\xFF", 3), 2);
    QCOMPARE(thumbnailAt, 848);
    const QByteArray thumbnail =
        healthy.mid(thumbnailAt, healthy.indexOf(QByteArray("\xFF\xD9", 2), thumbnailAt) + 2 - thumbnailAt);

    QByteArray bytes = healthy;
    if (damage.startsWith("zeroed")) {
        const int zeroed = damage.mid(7).toInt();
        bytes.replace(0, zeroed, QByteArray(zeroed, '\0'));
    } else {
        // Profile data as large as a camera's, split over APP2 segments, with the bytes FF D9 in it.
        const int app1End = 4 + be16At(healthy, 4);
        QByteArray profile;
        for (int i = 0; i < 4; ++i) {
            QByteArray data(60000, '\0');
            for (int k = 0; k < data.size(); ++k)
                data[k] = char((k * 7 + i) % 251);
            data.replace(1000 * (i + 1), 2, QByteArray("\xFF\xD9", 2));
            profile += segment(0xE2, QByteArray("ICC_PROFILE\0", 12) + char(i + 1) + char(4) + data);
        }
        bytes = healthy.left(app1End) + profile + healthy.mid(app1End);
        bytes.truncate(app1End + profile.size() / 2 + 4000);
    }
    const QString sample = withSample ? fixture("sample.jpg", healthy) : QString();

    lumivex::runs::BeginRun(work());
    const QStringList healthyOutputs =
        lumivex::relativePathsOf(lumivex::runs::RepairOneFile(fixture("h.jpg", healthy)).outputs);
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", bytes), sample);
    lumivex::runs::EndRun();
    QCOMPARE(healthyOutputs, (QStringList{"h.jpg", "Thumbnail Repaired/h_[T1].jpg"}));
    QCOMPARE(result.reason.reason, reason);
    const QStringList paths = lumivex::relativePathsOf(result.outputs);
    if (reason == lumivex::Reason::None) {
        QCOMPARE(result.status, RowStatus::Outputs);
        QCOMPARE(paths, (QStringList{"x.jpg", "Thumbnail Repaired/x_[T1].jpg"}));
    } else {
        QCOMPARE(result.status, RowStatus::Failed);
        QCOMPARE(paths, QStringList{"Thumbnail Repaired/x_[T1].jpg"});
    }
    QCOMPARE(decodeFile(work() + "/Thumbnail Repaired/x_[T1].jpg"), decode(thumbnail));
}

void TestNoHarm::fourColourPhotosKeepTheirColours_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("zeroed"); // first bytes zeroed
    for (const char* source : {"camera-jpeg-cmyk/Sony_Cybershot_6-cmyk.jpg",
                               "camera-jpeg-cmyk/FujiFilm_DX-5-cmyk-progressive.jpg"}) {
        QTest::newRow(qPrintable(QString("%1, as it is").arg(source))) << source << 0;
        QTest::newRow(qPrintable(QString("%1, SOI zeroed").arg(source))) << source << 2;
    }
}

// A 4-colour photo (YCCK data, an Adobe segment saying so) comes back in its own colours: its Adobe segment
// goes with its tables, whether the photo is written anew or its header rebuilt.
void TestNoHarm::fourColourPhotosKeepTheirColours() {
    QFETCH(QString, source);
    QFETCH(int, zeroed);
    LUMIVEX_REQUIRE_TESTDATA(source);
    QByteArray healthy;
    const RoadResult result = repairedWithHeadZeroed(source, zeroed, healthy);
    QCOMPARE(result.status, RowStatus::Outputs);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), QStringList{"x.jpg"});
    QCOMPARE(decodeFile(work() + "/x.jpg"), decode(healthy));
}

void TestNoHarm::photoBehindLostStart_data() {
    QTest::addColumn<int>("zeroed"); // first bytes zeroed
    for (const int zeroed : {64, 512})
        QTest::newRow(qPrintable(QString("first %1 bytes zeroed").arg(zeroed))) << zeroed;
}

// A Canon photo whose Exif segment ends in the bytes FF D8: with its first bytes lost, its own stream lies
// whole behind them, behind its Exif thumbnail. The photo comes back pixel for pixel, and the thumbnail as
// its thumbnail, as a healthy copy lists them.
void TestNoHarm::photoBehindLostStart() {
    QFETCH(int, zeroed);
    const QString source = "camera-jpeg/tests-22-canon_tags.jpg";
    LUMIVEX_REQUIRE_TESTDATA(source);
    QByteArray healthy;
    const RoadResult result = repairedWithHeadZeroed(source, zeroed, healthy);
    const int thumbnailAt = healthy.indexOf(QByteArray("\xFF\xD8\xFF", 3), 2);
    const int photoAt = healthy.indexOf(QByteArray("\xFF\xD8\xFF", 3), thumbnailAt + 2);
    QCOMPARE(photoAt, 4 + be16At(healthy, 4) - 2);
    const QByteArray thumbnail =
        healthy.mid(thumbnailAt, healthy.indexOf(QByteArray("\xFF\xD9", 2), thumbnailAt) + 2 - thumbnailAt);
    QCOMPARE(decode(healthy.mid(photoAt)), decode(healthy));
    QCOMPARE(result.status, RowStatus::Outputs);
    QCOMPARE(lumivex::relativePathsOf(result.outputs),
             (QStringList{"x.jpg", "Thumbnail Repaired/x_[T1].jpg"}));
    QCOMPARE(decodeFile(work() + "/x.jpg"), decode(healthy));
    QCOMPARE(decodeFile(work() + "/Thumbnail Repaired/x_[T1].jpg"), decode(thumbnail));
}

void TestNoHarm::cameraFileWithTwoImagesInItsExif_data() {
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<bool>(
        "previewFirst"); // the preview before the thumbnail in the Exif, as in Nikon's files
    // Where the file ends: "second image" (half-way into the second image's scan data), "between" (between
    // the two), "first image" (half-way into the first), "behind" (right behind the APP1), "tables" (inside
    // the photo's first table); or a whole file: "ffff" (APP1 length FF FF), "ffff ffd8" (the same, the
    // segment's body ending in FF D8).
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("listed"); // failed: how many of the two images are listed, whole, the first first

    for (const bool previewFirst : {false, true}) {
        const QString order = previewFirst ? "preview first: " : "thumbnail first: ";
        QTest::newRow(qPrintable(order + "cut half-way into the second image"))
            << QSize(200, 150) << previewFirst << "second image" << 1;
        QTest::newRow(qPrintable(order + "cut between the two"))
            << QSize(200, 150) << previewFirst << "between" << 1;
        QTest::newRow(qPrintable(order + "cut half-way into the first image"))
            << QSize(200, 150) << previewFirst << "first image" << 0;
        QTest::newRow(qPrintable(order + "cut right behind the APP1"))
            << QSize(200, 150) << previewFirst << "behind" << 2;
        QTest::newRow(qPrintable(order + "cut inside the photo's first table"))
            << QSize(200, 150) << previewFirst << "tables" << 2;
        // A length of FF FF runs past the end of a small file, into the photo's scan data of a large one.
        for (const QSize photo : {QSize(200, 150), QSize(1600, 1200)}) {
            const QString size = QString(" (%1x%2)").arg(photo.width()).arg(photo.height());
            QTest::newRow(qPrintable(order + "whole, APP1 length FF FF" + size))
                << photo << previewFirst << "ffff" << 0;
            QTest::newRow(qPrintable(order + "whole, APP1 ending in FF D8, length FF FF" + size))
                << photo << previewFirst << "ffff ffd8" << 0;
        }
    }
}

// A camera file whose Exif segment holds a thumbnail and a larger preview, cut inside that segment or
// right behind it, holds no photo: neither image comes out as the photo, and the row fails, listing the
// images that the file holds whole. The same file whole, its APP1 length broken, gives the photo to the
// pixel.
void TestNoHarm::cameraFileWithTwoImagesInItsExif() {
    QFETCH(QSize, photo);
    QFETCH(bool, previewFirst);
    QFETCH(QString, damage);
    QFETCH(int, listed);
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    const QByteArray main = withoutApp0(::cjpeg(picture(photo.width(), photo.height()), {"-quality", "75"}));
    testsupport::CameraExif camera;
    camera.thumbnail = withoutApp0(::cjpeg(picture(160, 120, 3), {"-quality", "75"}));
    camera.preview = withoutApp0(::cjpeg(picture(240, 180, 5), {"-quality", "60"}));
    camera.photoWidth = photo.width();
    camera.photoHeight = photo.height();
    camera.previewFirst = previewFirst;
    camera.tail = damage == "ffff ffd8" ? QByteArray("\xFF\xD8", 2) : QByteArray();
    const testsupport::CameraExifSegment exif = testsupport::cameraExifSegment(camera);
    QVERIFY(exif.bytes.size() <= 0xFFFF);
    QByteArray bytes = withHeaderSegments(main, exif.bytes);
    QCOMPARE(bytes.size() > 0xFFFF, photo.width() > 200);
    const QByteArray first = previewFirst ? camera.preview : camera.thumbnail;
    const QByteArray second = previewFirst ? camera.thumbnail : camera.preview;
    const int firstAt = 2 + (previewFirst ? exif.previewAt : exif.thumbnailAt);
    const int secondAt = 2 + (previewFirst ? exif.thumbnailAt : exif.previewAt);
    const int segmentEnd = 2 + exif.bytes.size();
    const int secondScan = bytes.indexOf("\xFF\xDA", secondAt);
    if (damage == "second image")
        bytes.truncate(secondScan + (secondAt + second.size() - secondScan) / 2);
    else if (damage == "between")
        bytes.truncate(firstAt + first.size() + 8);
    else if (damage == "first image")
        bytes.truncate(firstAt + first.size() / 2);
    else if (damage == "behind")
        bytes.truncate(segmentEnd);
    else if (damage == "tables")
        bytes.truncate(segmentEnd + 30);
    else
        bytes.replace(4, 2, QByteArray("\xFF\xFF", 2));

    lumivex::runs::BeginRun(work());
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", bytes));
    lumivex::runs::EndRun();
    if (damage.startsWith("ffff")) {
        QCOMPARE(result.status, RowStatus::Outputs);
        QVERIFY(lumivex::relativePathsOf(result.outputs).contains("x.jpg"));
        QCOMPARE(decodeFile(work() + "/x.jpg"), decode(main));
        return;
    }
    QCOMPARE(result.status, RowStatus::Failed);
    QCOMPARE(result.reason.reason, lumivex::Reason::PhotoCutBeforeIt);
    // The images the file holds whole, each once, as thumbnails: the first, then the second.
    QList<QImage> wanted, found;
    for (const QByteArray& image : QList<QByteArray>{first, second}.mid(0, listed))
        wanted << decode(image);
    QStringList names = lumivex::relativePathsOf(result.outputs);
    names.sort();
    for (const QString& name : names)
        found << decodeFile(work() + "/" + name);
    QCOMPARE(found, wanted);
    for (const lumivex::RepairOutput& output : result.outputs)
        QCOMPARE(output.role, lumivex::OutputRole::Thumbnail);
}

void TestNoHarm::eoiInsideTheScanIsNeutralised_data() {
    QTest::addColumn<bool>("overwrite"); // else inserted
    QTest::newRow("inserted") << false;
    QTest::newRow("written over two bytes") << true;
}

namespace {

// How many colours the rows from `fromRow` on hold: 1 where a decoder ran out of data and painted grey.
int coloursFrom(const QImage& image, int fromRow) {
    QSet<QRgb> colours;
    for (int y = fromRow; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

// An FF D9 in the middle of a baseline scan is neutralised like any stray marker: the picture decodes to
// its full height, with no grey below the damage, as it does with another stray pair in the same place.
// The photo's own EOI and the image appended behind it are left as they are.
void TestNoHarm::eoiInsideTheScanIsNeutralised() {
    QFETCH(bool, overwrite);
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    const QByteArray photo = ::cjpeg(picture(320, 240), {"-quality", "85"});
    const QByteArray appended = ::cjpeg(picture(96, 72, 4), {"-quality", "80"});
    const int data = photo.indexOf("\xFF\xDA") + 14;
    int at = data + (photo.size() - data) * 2 / 5;
    while (uchar(photo[at - 1]) == 0xFF || uchar(photo[at]) == 0xFF || uchar(photo[at + 1]) == 0xFF)
        ++at;
    auto damaged = [&](const char* pair) {
        return QByteArray(photo).replace(at, overwrite ? 2 : 0, QByteArray(pair, 2)) + appended;
    };
    lumivex::runs::BeginRun(work());
    const RoadResult eoi = lumivex::runs::RepairOneFile(fixture("eoi.jpg", damaged("\xFF\xD9")));
    const RoadResult other = lumivex::runs::RepairOneFile(fixture("other.jpg", damaged("\xFF\x01")));
    lumivex::runs::EndRun();
    QCOMPARE(lumivex::relativePathsOf(eoi.outputs), QStringList{"eoi.jpg"});
    QCOMPARE(lumivex::relativePathsOf(other.outputs), QStringList{"other.jpg"});
    const QImage unrepaired = decode(damaged("\xFF\xD9"));
    const QImage repaired = decodeFile(work() + "/eoi.jpg");
    const QImage likeOther = decodeFile(work() + "/other.jpg");
    QCOMPARE(repaired.size(), QSize(320, 240));
    const int lowerQuarter = 240 * 3 / 4;
    QCOMPARE(coloursFrom(unrepaired, lowerQuarter), 1);
    QVERIFY(coloursFrom(likeOther, lowerQuarter) > 100);
    QVERIFY2(coloursFrom(repaired, lowerQuarter) > 100, "grey below the damage");
    const QByteArray output = testsupport::readFile(work() + "/eoi.jpg");
    QVERIFY(output.endsWith("\xFF\xD9" + appended));
}

namespace {

// How many rows from the top two pictures of one size share, pixel for pixel.
int rowsAlike(const QImage& a, const QImage& b) {
    int rows = 0;
    while (rows < a.height() && a.size() == b.size() &&
           std::equal(a.constScanLine(rows), a.constScanLine(rows) + a.bytesPerLine(), b.constScanLine(rows)))
        ++rows;
    return rows;
}

// The file with every DQT, SOF or DHT segment of its photo (up to its first scan) zeroed, as named.
QByteArray withSegmentsZeroed(QByteArray jpeg, const QList<int>& codes) {
    for (int i = 2; i + 4 <= jpeg.size() && uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) != 0xDA;) {
        const int length = be16At(jpeg, i + 2);
        if (codes.contains(uchar(jpeg[i + 1])))
            jpeg.replace(i, 2 + length, QByteArray(2 + length, '\0'));
        else
            i += 2 + length;
        // A zeroed segment breaks the chain; the next one is found by its marker.
        while (i + 1 < jpeg.size() && !(uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) != 0))
            ++i;
    }
    return jpeg;
}

} // namespace

void TestNoHarm::sampleRepairGivesThePhotoOrFails_data() {
    QTest::addColumn<QStringList>("photo"); // cjpeg options of the camera's photo (640x480)
    QTest::addColumn<QString>("sample");    // "own" original, "same camera" (other picture), "other device"
    QTest::addColumn<QString>("behindEoi"); // "", "trailer" or "image": what follows the photo's EOI
    QTest::addColumn<int>("kept");          // percent of the damaged file kept: below 100, cut short
    QTest::addColumn<bool>("repaired");

    const QStringList restart{"-quality", "90", "-restart", "1"};
    const QStringList plain{"-quality", "88", "-sample", "2x1"};
    for (const QStringList& photo : {restart, plain}) {
        const QString kind = photo == restart ? "restart markers" : "4:2:2";
        QTest::newRow(qPrintable(kind + ", own original")) << photo << "own"
                                                           << "" << 100 << true;
        QTest::newRow(qPrintable(kind + ", same camera")) << photo << "same camera"
                                                          << "" << 100 << true;
        QTest::newRow(qPrintable(kind + ", other device")) << photo << "other device"
                                                           << "" << 100 << false;
        // The decoder warns that the data ended early, and of nothing before: the photo down to the cut.
        QTest::newRow(qPrintable(kind + ", cut at 70 %, own original")) << photo << "own"
                                                                        << "" << 70 << true;
        QTest::newRow(qPrintable(kind + ", cut at 70 %, same camera")) << photo << "same camera"
                                                                       << "" << 70 << true;
        QTest::newRow(qPrintable(kind + ", cut at 70 %, other device")) << photo << "other device"
                                                                        << "" << 70 << false;
    }
    QTest::newRow("own original, trailer behind the EOI") << plain << "own"
                                                          << "trailer" << 100 << true;
    QTest::newRow("own original, image appended behind the EOI") << restart << "own"
                                                                 << "image" << 100 << true;
    QTest::newRow("other device, image appended behind the EOI") << restart << "other device"
                                                                 << "image" << 100 << false;
}

// A camera photo whose frame and Huffman tables are zeroed, repaired with a sample: with the tables of
// the camera that wrote it, the output is the photo to the pixel (cut short, the photo down to the cut);
// with another device's, the scan data decodes to noise that the decoder complains about, so the row
// fails and nothing is written.
void TestNoHarm::sampleRepairGivesThePhotoOrFails() {
    QFETCH(QStringList, photo);
    QFETCH(QString, sample);
    QFETCH(QString, behindEoi);
    QFETCH(int, kept);
    QFETCH(bool, repaired);
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    const QByteArray thumbnail = withoutApp0(::cjpeg(picture(160, 120, 7), {"-quality", "75"}));
    auto camera = [&](int seed) {
        return withHeaderSegments(withoutApp0(::cjpeg(picture(640, 480, seed), photo)),
                                  exifApp1({thumbnail}));
    };
    const QByteArray original = camera(1);
    QByteArray damaged = withSegmentsZeroed(original, {0xC0, 0xC4});
    QVERIFY(decode(damaged).isNull());
    // The original cut at the same byte, never right after an FF: what the photo is down to the cut.
    int cut = damaged.size() * kept / 100;
    while (kept < 100 && uchar(damaged[cut - 1]) == 0xFF)
        ++cut;
    damaged.truncate(cut);
    const QImage expected = decode(original.left(cut));
    if (behindEoi == "trailer")
        damaged += QByteArray(4000, '\0') + QByteArray("camera trailer");
    else if (behindEoi == "image")
        damaged += ::cjpeg(picture(320, 240, 3), {"-quality", "80"});
    const QByteArray sampleBytes =
        sample == "own" ? original
        : sample == "same camera"
            ? camera(2)
            : ::cjpeg(picture(167, 140, 5), {"-quality", "80", "-optimize", "-sample", "1x1"});

    const QString input = fixture("x.jpg", damaged);
    // Without the sample the photo is not made; what that repair lists stays with the sample.
    lumivex::runs::BeginRun(work());
    const RoadResult alone = lumivex::runs::RepairOneFile(input);
    lumivex::runs::EndRun();
    QCOMPARE(alone.status, RowStatus::Failed);
    QVERIFY(!lumivex::relativePathsOf(alone.outputs).contains("x.jpg"));
    lumivex::runs::BeginRun(work());
    const RoadResult result = lumivex::runs::RepairOneFile(input, fixture("sample.jpg", sampleBytes));
    lumivex::runs::EndRun();
    if (!repaired) {
        QCOMPARE(result.status, RowStatus::Failed);
        QCOMPARE(lumivex::relativePathsOf(result.outputs), lumivex::relativePathsOf(alone.outputs));
        QVERIFY(!QFile::exists(work() + "/x.jpg"));
    } else {
        QCOMPARE(result.status, RowStatus::Outputs);
        QCOMPARE(lumivex::relativePathsOf(result.outputs), lumivex::relativePathsOf(alone.outputs)
                                                               << "x.jpg");
        const QImage picture = decodeFile(work() + "/x.jpg");
        QCOMPARE(picture, expected);
        // Cut at 70 % of the file, more than half of the rows are those of the whole photo.
        const QImage whole = decode(original);
        const int rows = rowsAlike(whole, picture);
        QVERIFY2(rows >= (kept < 100 ? whole.height() / 2 : whole.height()),
                 qPrintable(QString::number(rows)));
    }
    QCOMPARE(testsupport::readFile(input), damaged);
}

void TestNoHarm::photoCutShortStaysRepaired_data() {
    QTest::addColumn<QStringList>("cjpeg");
    QTest::addColumn<QString>("table"); // of the luminance DC table: "sound", "symbol twice", "symbol 16"
    for (const char* table : {"sound", "symbol twice", "symbol 16"}) {
        QTest::newRow(qPrintable(QString(table) + " table")) << QStringList{"-quality", "85"} << table;
        QTest::newRow(qPrintable(QString(table) + " table, restart markers"))
            << QStringList{"-quality", "85", "-restart", "1"} << table;
    }
}

// A photo whose scan data ends early decodes in part: it stays repaired, also where a damaged Huffman
// table was put back from the catalogue, and then its picture is that of the same cut file with its
// table whole.
void TestNoHarm::photoCutShortStaysRepaired() {
    QFETCH(QStringList, cjpeg);
    QFETCH(QString, table);
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    const QByteArray sound = ::cjpeg(picture(320, 240), cjpeg);
    const int data = sound.indexOf("\xFF\xDA") + 14;
    int cut = data + (sound.size() - data) * 3 / 5;
    while (uchar(sound[cut - 1]) == 0xFF)
        ++cut;
    const QByteArray shortened = sound.left(cut);
    QByteArray damaged = shortened;
    const int dc = damaged.indexOf(QByteArray::fromHex("ffc4001f00"));
    QVERIFY(dc > 0);
    // The last symbol, category 11, which this picture never uses: listed twice, or a DC category that
    // does not exist (the decoder refuses the table).
    if (table == "symbol twice")
        damaged[dc + 4 + 17 + 11] = char(10);
    else if (table == "symbol 16")
        damaged[dc + 4 + 17 + 11] = char(16);
    lumivex::runs::BeginRun(work());
    const RoadResult whole = lumivex::runs::RepairOneFile(fixture("whole.jpg", shortened));
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", damaged));
    lumivex::runs::EndRun();
    QCOMPARE(whole.status, RowStatus::Outputs);
    QCOMPARE(result.status, RowStatus::Outputs);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), QStringList{"x.jpg"});
    const QByteArray repaired = testsupport::readFile(work() + "/x.jpg");
    QVERIFY(repaired.contains(sound.mid(dc, 33)));
    const QImage picture = decodeFile(work() + "/x.jpg");
    QCOMPARE(picture.size(), QSize(320, 240));
    QCOMPARE(picture, decodeFile(work() + "/whole.jpg"));
}

namespace {

// A 24 MP progressive photo in 4:4:4 at quality 90: its coefficients (144 MB) are more than a file may
// take without holding them, so it decodes only as far as its size allows. A small textured picture
// scaled up ten times, which compresses as smooth photos do. Made once.
QByteArray largeProgressivePhoto() {
    static const QByteArray photo = [] {
        const int width = 6000, height = 4000, scale = 10;
        const QByteArray small = picture(width / scale, height / scale, 11);
        const int smallRow = 3 * width / scale;
        const int smallHead = small.size() - smallRow * (height / scale);
        QByteArray ppm = QString("P6 %1 %2 255\n").arg(width).arg(height).toLatin1();
        ppm.reserve(ppm.size() + 3 * width * height);
        QByteArray row(3 * width, '\0');
        for (int y = 0; y < height; ++y) {
            const char* from = small.constData() + smallHead + (y / scale) * smallRow;
            for (int x = 0; x < width; ++x)
                std::memcpy(row.data() + 3 * x, from + 3 * (x / scale), 3);
            ppm += row;
        }
        return ::cjpeg(ppm, {"-progressive", "-quality", "90", "-sample", "1x1"});
    }();
    return photo;
}

} // namespace

void TestNoHarm::largeProgressivePhotoStaysExact_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("SOI zeroed") << "soi";
    QTest::newRow("cut to 1 %") << "cut";
}

// A real-size progressive photo passes the decode check's bounds: with its SOI zeroed it comes back to
// the pixel through the header rebuild, and cut to 1 % of its size it still decodes in part: the rows
// its first scan reaches are those the cut file itself decodes to.
void TestNoHarm::largeProgressivePhotoStaysExact() {
    QFETCH(QString, damage);
    if (tool("cjpeg").isEmpty())
        QSKIP("cjpeg is not installed");
    const QByteArray photo = largeProgressivePhoto();
    QVERIFY(!photo.isEmpty());
    QByteArray damaged = photo;
    if (damage == "soi")
        damaged[0] = damaged[1] = '\0';
    else
        damaged.truncate(photo.size() / 100);
    lumivex::runs::BeginRun(work());
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", damaged));
    lumivex::runs::EndRun();
    QCOMPARE(result.status, RowStatus::Outputs);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), QStringList{"x.jpg"});
    const QImage repaired = decodeFile(work() + "/x.jpg");
    if (damage == "soi") {
        QCOMPARE(repaired, decode(photo));
        return;
    }
    QCOMPARE(repaired.size(), QSize(6000, 4000));
    const int rows = rowsAlike(decode(damaged), repaired);
    QVERIFY2(rows >= 64, qPrintable(QString::number(rows)));
}

QTEST_GUILESS_MAIN(TestNoHarm)
#include "tst_no_harm.moc"
