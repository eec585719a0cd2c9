// Damaged Huffman tables end to end: a table that no encoder writes is never the reason for a photo called
// repaired. The photo comes back exact, with a known table near the damaged one, the standard table of its
// class, a count or a symbol mended a bit, or the table as it stands where the data never uses what is
// damaged in it; or it fails and says its table is damaged. Damage in the image data and in its restart
// markers keeps its partial repair and is never blamed on a table; a restart interval the data shows
// stands in for a damaged one.
#include "support/GrainyImage.h"
#include "support/JpegFixtures.h"
#include "support/LibjpegEncoder.h"

#include "jpeg/HuffmanCatalogue.h"
#include "jpeg/JpegDecode.h"
#include "jpeg/ScanCheck.h"
#include "runs/RepairRoad.h"
#include "support/RequireTestData.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <random>
#include <tuple>

using namespace jpegtest;
using lumivex::runs::RoadResult;
using lumivex::runs::RowStatus;

namespace {

enum class Outcome {
    Exact,          // the photo, pixel for pixel
    ExactOrDamaged, // that, or failed because a table is damaged
    ExactOrFailed,  // that, or failed for any reason: never a picture that is not the photo's
    Close,          // the photo listed, pixel for pixel or 30 dB from it or better
    Listed,         // the photo listed, as damaged data leaves it
};

// The photo with one code of its Huffman table `table` (header order) moved from `length` bits (or the
// next length that has a code) to the length after: its counts and symbols stay sound, and every code from
// there on reads as another.
QByteArray codeMovedLonger(const QByteArray& jpeg, int table, int length) {
    const int at = huffmanTables(jpeg).value(table, -1);
    while (at >= 0 && length < 15 && uchar(jpeg[at + length]) == 0)
        ++length;
    if (at < 0 || uchar(jpeg[at + length]) == 0)
        return QByteArray();
    QByteArray out = jpeg;
    out[at + length] = char(uchar(out[at + length]) - 1);
    out[at + length + 1] = char(uchar(out[at + length + 1]) + 1);
    return out;
}

// Of the first table of the DHT segment at `segment`, the first symbol that one bit (`bit`) makes a copy of
// another of its symbols; -1 where none is.
int symbolABitFromAnother(const QByteArray& jpeg, int segment, int* bit) {
    const int at = segment + 4;
    const int from = 0;
    int count = 0;
    for (int k = 1; k <= 16; ++k)
        count += uchar(jpeg[at + k]);
    for (int i = from; i < count; ++i) {
        for (int b = 0; b < 8; ++b) {
            const uchar flipped = uchar(jpeg[at + 17 + i]) ^ (1 << b);
            for (int j = 0; j < count; ++j) {
                if (j != i && uchar(jpeg[at + 17 + j]) == flipped) {
                    *bit = b;
                    return i;
                }
            }
        }
    }
    return -1;
}

// A stream with one marker segment moved behind its last scan, before the EOI.
QByteArray movedBehindTheScans(const QByteArray& jpeg, int at) {
    const int length = 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    const QByteArray moved = jpeg.mid(at, length);
    QByteArray out = jpeg;
    out.remove(at, length);
    return out.insert(out.lastIndexOf(QByteArray::fromHex("ffd9")), moved);
}

// The DHT segments of a stream, scans and all, from the `skip`th on.
QList<int> laterTables(const QByteArray& jpeg, int skip) {
    QList<int> tables;
    for (const int at : streamSegments(jpeg)) {
        if (uchar(jpeg[at + 1]) == 0xC4)
            tables << at;
    }
    return tables.mid(skip);
}

// The stream cut right behind the DHT segment at `at` (no EOI).
QByteArray cutBehind(const QByteArray& jpeg, int at) {
    return jpeg.left(at + 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3])));
}

// The bytes of one bit of the table segment at `at` flipped: of its first table's count of codes of
// `length` bits, or of its symbol `symbol`.
QByteArray tableBitFlipped(const QByteArray& jpeg, int at, int length, int symbol, int bit) {
    QByteArray out = jpeg;
    const int byte = length > 0 ? at + 4 + length : at + 4 + 17 + symbol;
    out[byte] = char(uchar(out[byte]) ^ (1 << bit));
    return out;
}

lumivex::jpeg::JpegDecode decodeAll(const QByteArray& jpeg) {
    lumivex::jpeg::DecodeLimits limits;
    limits.maxPixels = limits.fullSizeUpTo = int64_t(1) << 28;
    return lumivex::jpeg::decodeJpeg(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size()),
                                     limits);
}

// The photo, of a restart marker behind every block, with the first bit of a size of an AC table flipped
// (of its DHT segments, between its scans too) with which its data reads right but for intervals that end a
// few bytes before their markers, as if junk stood there: a size one bit short ends a block early. Empty
// where no bit does so.
QByteArray intervalsEndingEarly(const QByteArray& jpeg) {
    for (const int at : tablesOfDhtSegments(jpeg, streamSegmentsOf(jpeg, 0xC4))) {
        const int symbols = tableSymbolCount(jpeg, at);
        for (int symbol = 0; (uchar(jpeg[at]) >> 4) == 1 && symbol < symbols; ++symbol) {
            for (int bit = 0; bit < 4; ++bit) {
                QByteArray flipped = jpeg;
                flipped[at + 17 + symbol] = char(uchar(flipped[at + 17 + symbol]) ^ (1 << bit));
                const lumivex::jpeg::ScanCheck walk = lumivex::jpeg::checkScans(
                    lumivex::ByteReader(reinterpret_cast<const uint8_t*>(flipped.constData()),
                                        size_t(flipped.size())),
                    true);
                if (walk.readsClean() && walk.markersBehindJunk > 0)
                    return flipped;
            }
        }
    }
    return QByteArray();
}

// Whether every Huffman table the photo's first scan reads (the last defined of its class and id before it)
// is the standard table of its class and id.
bool holdsStandardTables(const QByteArray& jpeg) {
    QMap<int, int> last;
    for (const int at : huffmanTables(jpeg))
        last[uchar(jpeg[at])] = at;
    for (const int at : last) {
        const lumivex::jpeg::DhtMatch standard =
            lumivex::jpeg::standardDht(uchar(jpeg[at]) >> 4, jpeg[at] & 0x0F);
        const int size = standard.size - 4;
        if (!standard ||
            jpeg.mid(at, size) != QByteArray(reinterpret_cast<const char*>(standard.segment) + 4, size))
            return false;
    }
    return !last.isEmpty();
}

// What becomes of a photo whose image data holds bytes that are not its own.
enum class DataOutcome {
    Failed,    // no picture of it was made: failed, its image data damaged
    UpperPart, // listed with the part its own data paints, the decoder's grey below
    Whole,     // listed, its own data painting it to the bottom
};

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(DataOutcome)

class TestDamagedTables : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    QString work() const { return m_tmp.path() + "/RepairedFiles"; }

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("TMPDIR", m_tmp.path().toLocal8Bit());
    }
    void init() { lumivex::runs::BeginRun(work()); }
    void cleanup() { lumivex::runs::EndRun(); }
    void outcome_data();
    void outcome();
    void restartMarkers_data();
    void restartMarkers();
    void anotherFilesData_data();
    void anotherFilesData();
    void rebuiltHeaderMakesNoPictureOfWrongData();
    void symbolCopyBetweenScans_data();
    void symbolCopyBetweenScans();
    void symbolListedTwice_data();
    void symbolListedTwice();
    void symbolListedTwiceInACamerasTable_data();
    void symbolListedTwiceInACamerasTable();

private:
    void check(const QByteArray& bytes, const QByteArray& original, Outcome expected);
    void checkNoWorseThanAsItStands(const QByteArray& bytes, const QImage& photo, double margin,
                                    QImage* picture);
};

void TestDamagedTables::outcome_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<Outcome>("expected");
    const QImage image = testImage(320, 240);
    const QByteArray own = optimizedJpeg(image), standard = qtJpeg(image);

    // Tables in the header's order: 0 DC luminance, 1 AC luminance, 2 DC chrominance, 3 AC chrominance.
    // A symbol bit: its size, its run (the data stays in step), an end of block spelt with a run.
    const struct {
        const char* name;
        int table, symbol, bit;
    } ownFlips[] = {
        {"DC luminance, a size category", 0, 1, 1},
        {"DC chrominance, a size category", 2, 0, 2},
        {"AC luminance, a common size", 1, 2, 0},
        {"AC luminance, a rare size", 1, 40, 1},
        {"AC chrominance, a size", 3, 4, 3},
        {"AC luminance, a run into one listed", 1, 6, 6},
        {"AC luminance, its end of block spelt with a run", 1, 0, 4},
    };
    for (const auto& flip : ownFlips) {
        QTest::newRow(qPrintable(QString("tables of its own: %1").arg(flip.name)))
            << huffmanBitFlipped(own, flip.table, flip.symbol, flip.bit) << own << Outcome::ExactOrDamaged;
    }
    // A count one bit off no longer fills the table's extent: the one bit that makes it fill it again with
    // a sound table is put right, and where several would, the one whose table reads the data clean.
    const struct {
        const char* name;
        int table, length, bit;
    } ownCounts[] = {
        {"AC luminance, a count up", 1, 5, 0},        {"AC luminance, a count down", 1, 12, 1},
        {"DC luminance, a count", 0, 3, 1},           {"AC chrominance, a count", 3, 16, 2},
        {"DC chrominance, the first count", 2, 1, 0},
    };
    for (const auto& flip : ownCounts) {
        const QByteArray damaged = huffmanBitFlipped(own, flip.table, -flip.length, flip.bit);
        QTest::newRow(qPrintable(QString("tables of its own: %1").arg(flip.name)))
            << damaged << own << Outcome::Exact;
        // Its thumbnail's tables are the file's too: the photo behind it comes back as well.
        QTest::newRow(qPrintable(QString("tables of its own, with a thumbnail: %1").arg(flip.name)))
            << huffmanBitFlipped(withApp1(own, qtJpeg(40, 30)), flip.table, -flip.length, flip.bit)
            << withApp1(own, qtJpeg(40, 30)) << Outcome::Exact;
    }
    const struct {
        const char* name;
        int table, symbol, bit;
    } standardFlips[] = {
        {"DC luminance, a code count", 0, -2, 0},    {"AC luminance, a code count", 1, -4, 1},
        {"AC chrominance, a code count", 3, -16, 7}, {"DC chrominance, a symbol", 2, 5, 3},
        {"AC luminance, a symbol", 1, 30, 0},        {"AC chrominance, a symbol", 3, 100, 5},
    };
    for (const auto& flip : standardFlips) {
        QTest::newRow(qPrintable(QString("the standard tables: %1").arg(flip.name)))
            << huffmanBitFlipped(standard, flip.table, flip.symbol, flip.bit) << standard << Outcome::Exact;
    }

    const QByteArray progressive = progressiveJpeg(image);
    const QList<int> later = laterTables(progressive, 2);
    QVERIFY(later.size() >= 3);
    for (const int at : {later.first(), later[later.size() / 2], later.last()}) {
        const QString where = QString("progressive, the table at %1").arg(at);
        QTest::newRow(qPrintable(where + " moved behind the scans"))
            << movedBehindTheScans(progressive, at) << progressive << Outcome::Exact;
        QTest::newRow(qPrintable(where + ", its marker FF FE"))
            << QByteArray(progressive).replace(at + 1, 1, "\xfe") << progressive << Outcome::Exact;
        QTest::newRow(qPrintable(where + ", its marker FE C4"))
            << QByteArray(progressive).replace(at, 1, "\xfe") << progressive << Outcome::Exact;
    }

    for (const double at : {0.1, 0.5, 0.9}) {
        for (const auto& [name, photo] :
             {std::pair{"tables of its own", own}, std::pair{"standard tables", standard},
              std::pair{"progressive", progressive}})
            QTest::newRow(qPrintable(QString("%1: a bit of the data at %2 %").arg(name).arg(int(at * 100))))
                << scanBitFlipped(photo, at, 3) << photo << Outcome::Listed;
    }

    // No table in the file: the standard ones fit, and two stray bytes between the scan and its EOI
    // say nothing against them.
    QByteArray tableless = standard;
    const QList<int> header = photoHeaderSegments(standard);
    for (int i = header.size() - 1; i >= 0; --i) {
        const int at = header[i];
        if (uchar(standard[at + 1]) == 0xC4)
            tableless.remove(at, 2 + (uchar(standard[at + 2]) << 8 | uchar(standard[at + 3])));
    }
    tableless.insert(tableless.size() - 2, QByteArray("\x5a\xa5", 2));
    QTest::newRow("no tables, two stray bytes before the EOI") << tableless << standard << Outcome::Exact;

    // A full luminance AC table of 162 symbols in an order of its own (each code length's symbols the other
    // way round): no known table, and the standard one reads the data wrong. Its last code's symbol (FA)
    // and its neighbour's (F9) are codes this picture never uses.
    const lumivex::jpeg::DhtMatch standardAc = lumivex::jpeg::standardDht(1, 0);
    jpegtest::HuffmanTableBytes ownOrder;
    ownOrder.counts.assign(standardAc.segment + 5, standardAc.segment + 21);
    ownOrder.symbols.assign(standardAc.segment + 21, standardAc.segment + standardAc.size);
    for (int length = 0, at = 0; length < 16; at += ownOrder.counts[size_t(length)], ++length)
        std::reverse(ownOrder.symbols.begin() + at,
                     ownOrder.symbols.begin() + at + ownOrder.counts[size_t(length)]);
    const QByteArray fullTable = jpegtest::libjpegWithLuminanceAc(image, 85, ownOrder);
    QVERIFY(!fullTable.isEmpty());
    const int fullAc = huffmanTables(fullTable).value(1);
    const int lastCode = fullAc + 17 + 161 - 124; // the 16-bit codes run the other way: FA comes first
    QCOMPARE(uchar(fullTable[lastCode]), uchar(0xFA));
    QTest::newRow("a full table of its own order: a symbol no code of the data uses, out of range")
        << QByteArray(fullTable).replace(lastCode, 1, "\xfb") << fullTable << Outcome::Exact;
    QTest::newRow("a full table of its own order: a symbol no code of the data uses, listed twice")
        << QByteArray(fullTable).replace(lastCode, 1, "\xf9") << fullTable << Outcome::Exact;
    // Its commonest symbol (01, the second of the two 2-bit codes) made 03: listed twice, and used
    // everywhere. The bit that makes the data read clean is put back.
    QCOMPARE(uchar(fullTable[fullAc + 17 + 1]), uchar(0x01));
    QTest::newRow("a full table of its own order: its commonest symbol listed twice")
        << QByteArray(fullTable).replace(fullAc + 17 + 1, 1, "\x03") << fullTable << Outcome::Exact;

    // A real camera's tables of its own (not in ascending order), an AC symbol made a copy of another by a
    // bit: a size bit, where the data reads wrong as it stands (1356, 1373), and a run's bit, where it reads
    // clean with both entries and only the pictures of the mends tell them apart (1362, 1396, 1413).
    const QString camera = testsupport::sharedTestData("camera-jpeg/orientation-landscape_1.jpg");
    if (QFile::exists(camera)) {
        const QByteArray photo = testsupport::readFile(camera);
        for (const auto& [at, bit] : {std::pair{1356, 0x01}, std::pair{1362, 0x10}, std::pair{1373, 0x02},
                                      std::pair{1396, 0x10}, std::pair{1413, 0x20}}) {
            QByteArray damaged = photo;
            damaged[at] = char(uchar(damaged[at]) ^ bit);
            QTest::newRow(qPrintable(QString("a camera's own AC table: byte %1 ^ %2").arg(at).arg(bit)))
                << damaged << photo << Outcome::Exact;
        }
    }

    // A real photo's progressive copy, a symbol of one of the tables between its scans one bit off: the
    // scans before it stay, and the mend is found.
    const QByteArray progressiveCopy =
        jpegtranJpeg(testsupport::sharedTestData("camera-jpeg/orientation-landscape_3.jpg"),
                     {"-copy", "all", "-progressive"});
    if (!progressiveCopy.isEmpty()) {
        // The ninth table of the stream (each DHT segment between its scans holds one), its sixth symbol.
        const QList<int> tables = tablesOfDhtSegments(progressiveCopy, laterTables(progressiveCopy, 0));
        if (tables.size() >= 9) {
            QByteArray damaged = progressiveCopy;
            damaged[tables[8] + 17 + 5] = char(uchar(damaged[tables[8] + 17 + 5]) ^ 0x10);
            QTest::newRow("a real photo's progressive copy: a symbol of a later table one bit off")
                << damaged << progressiveCopy << Outcome::Exact;
        }
    }

    // A DC table of its own order (the standard counts, category 3 first) whose last entry, category 11,
    // no code of this picture uses, made a category no decoder takes: decoders refuse the whole table, so
    // the entry is made one they take, and the photo comes back whole.
    jpegtest::HuffmanTableBytes dcOwnOrder;
    dcOwnOrder.counts = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    dcOwnOrder.symbols = {3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
    const QByteArray dcOwn = jpegtest::libjpegWithLuminanceTables(image, 85, &dcOwnOrder, nullptr);
    QVERIFY(!dcOwn.isEmpty());
    const int lastDcEntry = huffmanTables(dcOwn).value(0) + 17 + 11;
    QCOMPARE(uchar(dcOwn[lastDcEntry]), uchar(11));
    // The same with an entry the data uses, its high bit set: the category it came from comes back.
    for (const int symbol : {1, 3})
        QTest::newRow(qPrintable(QString("tables of its own: DC luminance, symbol %1 made one no decoder takes").arg(symbol)))
            << huffmanBitFlipped(own, 0, symbol, 7) << own << Outcome::Exact;
    for (const char category : {16, 20, 43})
        QTest::newRow(qPrintable(QString("a DC table of its own order: an entry no code uses made %1").arg(int(category))))
            << QByteArray(dcOwn).replace(lastDcEntry, 1, &category, 1) << dcOwn << Outcome::Exact;

    // Tables between progressive scans get the header's checks: a count a bit off is put right.
    const QList<int> between = laterTables(progressive, 2);
    for (const int at : {between.first(), between[between.size() / 2], between.last()}) {
        const QString where = QString("progressive, the table at %1").arg(at);
        QTest::newRow(qPrintable(where + ", a count bit"))
            << tableBitFlipped(progressive, at, 3, 0, 0) << progressive << Outcome::Exact;
        QTest::newRow(qPrintable(where + ", a symbol bit"))
            << tableBitFlipped(progressive, at, 0, 1, 1) << progressive << Outcome::ExactOrDamaged;
        // A photo cut right behind a table between its scans keeps what its scans hold.
        QTest::newRow(qPrintable(where + ", the photo cut right behind it"))
            << cutBehind(progressive, at) << progressive << Outcome::Listed;
    }

    // Damage to the data is never blamed on the tables: a white picture with three bits of its data
    // flipped, a progressive one with a bit flipped early in a scan.
    QImage white(420, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QByteArray whitePhoto = optimizedJpeg(white);
    QByteArray threeBits = whitePhoto;
    for (const double at : {0.2, 0.5, 0.8})
        threeBits = scanBitFlipped(threeBits, at, 4);
    QTest::newRow("white, three bits of the data") << threeBits << whitePhoto << Outcome::Listed;
    QTest::newRow("progressive, a bit early in its first scan")
        << scanBitFlipped(progressive, 0.02, 5) << progressive << Outcome::Listed;

    // A symbol made a copy of another by one bit. The entry no code of the data uses: the other is the
    // encoder's, and the table as it stands reads the photo exactly.
    QTest::newRow("a symbol no code uses made a copy of one in use")
        << QByteArray(fullTable).replace(lastCode, 1, "\xf9") << fullTable << Outcome::Exact;
    // Of a table between progressive scans: the run of a symbol, which keeps the data in step, or its
    // size; the picture comes back close or exact.
    for (const int at : {between.first(), between[between.size() / 2]}) {
        int bit = 0;
        const int symbol = symbolABitFromAnother(progressive, at, &bit);
        QVERIFY(symbol >= 0);
        QTest::newRow(qPrintable(QString("progressive, the table at %1, a symbol made a copy of another").arg(at)))
            << tableBitFlipped(progressive, at, 0, symbol, bit) << progressive << Outcome::Close;
    }

    // One code moved to the next length: counts and symbols sound, every code from there on another. The
    // standard tables come back; tables of the photo's own, or nothing.
    for (const auto& [table, length] : {std::pair{0, 2}, std::pair{1, 3}, std::pair{1, 4}, std::pair{3, 2}}) {
        const QString where = QString("table %1, a code of %2 bits made longer").arg(table).arg(length);
        QTest::newRow(qPrintable("the standard tables: " + where))
            << codeMovedLonger(standard, table, length) << standard << Outcome::Exact;
        QTest::newRow(qPrintable("tables of its own: " + where))
            << codeMovedLonger(own, table, length) << own << Outcome::ExactOrDamaged;
    }
    // Codes this picture seldom or never uses moved: the data still parses with the table as it stands, to
    // another picture where it uses them. The standard table it is two bytes from reads the data too, and is
    // the photo's.
    // A real photo at quality 75, as cameras write the standard tables.
    const QString real = "gdk-pixbuf-tests/valid.1.jpeg";
    QVERIFY2(testsupport::missingTestData(real).isEmpty(), qPrintable(testsupport::missingTestData(real)));
    const QByteArray photo75 = qtJpeg(decode(testsupport::readFile(testsupport::sharedTestData(real))), 75);
    int parsing = 0;
    for (int table = 0; table < 4 && parsing < 3; ++table) {
        for (int length = 1; length < 16 && parsing < 3; ++length) {
            const QByteArray moved = codeMovedLonger(photo75, table, length);
            const lumivex::jpeg::ScanCheck walk = lumivex::jpeg::checkScans(
                lumivex::ByteReader(reinterpret_cast<const uint8_t*>(moved.constData()), size_t(moved.size())),
                true);
            if (moved.isEmpty() || !walk.readsClean() || decode(moved) == decode(photo75))
                continue;
            ++parsing;
            QTest::newRow(qPrintable(QString("the standard tables: table %1, a code of %2 bits made longer, "
                                             "the data still parsing")
                                         .arg(table)
                                         .arg(length)))
                << moved << photo75 << Outcome::Exact;
        }
    }
    QVERIFY(parsing > 0);
    // A camera's chrominance DC table of six sizes, category 0 after the three of two bits (1, 2, 3, 0, 4,
    // 5): the known table of that length lists 4 before 0, two bytes from it. Cut short, the file reads
    // right with its own table up to the cut, and a short stretch of it reads clean with the known one too:
    // the photo's own table stays, and the cut file comes out as a decoder shows it.
    jpegtest::HuffmanTableBytes chromaDc;
    chromaDc.counts = {0, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    chromaDc.symbols = {1, 2, 3, 0, 4, 5};
    jpegtest::ChosenTables cameraTables;
    cameraTables.dc[1] = &chromaDc;
    const QByteArray cameraPhoto = jpegtest::libjpegWithTables(
        decode(testsupport::readFile(testsupport::sharedTestData("camera-jpeg/orientation-landscape_3.jpg")))
            .copy(176, 118, 160, 120),
        75, cameraTables);
    QVERIFY(!cameraPhoto.isEmpty());
    QVERIFY(lumivex::jpeg::checkScans(
                lumivex::ByteReader(reinterpret_cast<const uint8_t*>(cameraPhoto.constData()),
                                    size_t(cameraPhoto.size())),
                true)
                .readsClean());
    const auto [cameraData, cameraDataEnd] = imageDataRange(cameraPhoto);
    for (const double at : {0.2, 0.5}) {
        const QByteArray cut = cameraPhoto.left(cameraData + int((cameraDataEnd - cameraData) * at));
        QTest::newRow(
            qPrintable(QString("a camera's chrominance DC table 1, 2, 3, 0, 4, 5, cut at %1 % of its data")
                           .arg(at * 100)))
            << cut << cut + QByteArray("\xFF\xD9", 2) << Outcome::Exact;
    }
    // A run bit of a common AC symbol that makes it another symbol of its table: the data reads both
    // entries in step, and mending either reads it clean. The mend that keeps the table's order (each code
    // length's symbols ascending, as the encoder lists them) is the encoder's; where nothing tells, the
    // table as it stands is kept, the picture close to the photo.
    const int ownAc = huffmanTables(own).value(1);
    int copies = 0;
    for (int entry = 0; entry < 12; ++entry) {
        const uchar symbol = uchar(own[ownAc + 17 + entry]);
        for (int bit = 4; bit < 8; ++bit) {
            const uchar made = symbol ^ uchar(1 << bit);
            bool listed = false;
            for (int j = 0; j < 160 && !listed; ++j)
                listed = j != entry && uchar(own[ownAc + 17 + j]) == made;
            if (!listed)
                continue;
            ++copies;
            QTest::newRow(qPrintable(QString("tables of its own: AC luminance symbol %1 made %2, listed twice")
                                         .arg(symbol, 2, 16, QChar('0'))
                                         .arg(made, 2, 16, QChar('0'))))
                << huffmanBitFlipped(own, 1, entry, bit) << own << Outcome::Close;
        }
    }
    QVERIFY(copies > 4);
    // A size bit of a DC symbol of the photo's own tables: the photo, or nothing.
    for (const int symbol : {0, 1, 2})
        QTest::newRow(qPrintable(QString("tables of its own: DC luminance, the size of symbol %1").arg(symbol)))
            << huffmanBitFlipped(own, 0, symbol, 3) << own << Outcome::ExactOrFailed;

    // A progressive photo without the Huffman tables of its header: its first scan reads another's.
    QByteArray noHeaderTables = progressive;
    const QList<int> progressiveHeader = photoHeaderSegments(progressive);
    for (int i = progressiveHeader.size() - 1; i >= 0; --i) {
        const int at = progressiveHeader[i];
        if (uchar(progressive[at + 1]) == 0xC4)
            noHeaderTables.remove(at, 2 + (uchar(progressive[at + 2]) << 8 | uchar(progressive[at + 3])));
    }
    QTest::newRow("progressive, the tables of its header cut out")
        << noHeaderTables << progressive << Outcome::ExactOrFailed;

    // A grey progressive photo: one table in its header, a count bit of it flipped.
    const QByteArray greyProgressive = progressiveJpeg(testImage(320, 240).convertToFormat(QImage::Format_Grayscale8));
    QTest::newRow("grey progressive, a count bit of its table")
        << tableBitFlipped(greyProgressive, laterTables(greyProgressive, 0).first(), 2, 0, 0) << greyProgressive
        << Outcome::Exact;

    // A progressive photo's DC luminance table with its size 1 made 0, which it lists too: its first scan
    // reads wrong, and the mend is found by walks that read every scan, many times the frame's MCUs.
    const QByteArray colourProgressive = cjpegJpeg(testImage(640, 480), {"-progressive"});
    const int dcTable = huffmanTables(colourProgressive).value(0, -1);
    QVERIFY(dcTable > 0);
    int symbols = 0;
    for (int length = 1; length <= 16; ++length)
        symbols += uchar(colourProgressive[dcTable + length]);
    const int sizeOne = colourProgressive.mid(dcTable + 17, symbols).indexOf(char(1));
    QVERIFY(sizeOne >= 0 && colourProgressive.mid(dcTable + 17, symbols).contains(char(0)));
    QTest::newRow("progressive, its DC table's size 1 made 0, listed twice")
        << huffmanBitFlipped(colourProgressive, 0, sizeOne, 0) << colourProgressive << Outcome::Exact;

    // A 4:4:4 photo with tables of its own, a size bit of an AC symbol flipped into one the table does not
    // list: the search walks many a wrong mend before the right one, which must still read the whole stream.
    const QByteArray full444 =
        cjpegJpeg(testImage(640, 480), {"-optimize", "-sample", "1x1", "-quality", "90"});
    for (const auto& [table, symbol, bit] : {std::tuple{1, 24, 2}, std::tuple{3, 32, 3}})
        QTest::newRow(qPrintable(
            QString("4:4:4, tables of its own: table %1, a size bit of symbol %2").arg(table).arg(symbol)))
            << huffmanBitFlipped(full444, table, symbol, bit) << full444 << Outcome::Exact;
}

void TestDamagedTables::restartMarkers_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<Outcome>("expected");
    // Markers renumbered or lost where the data around them reads right are put in order: the photo whole.
    for (const QString options : {"-progressive -restart 1", "-progressive -restart 1B"}) {
        for (const QString damage : {"renumber first", "delete first", "renumber middle", "delete middle"})
            QTest::newRow(qPrintable(options + ", " + damage)) << options << damage << Outcome::Exact;
    }
    for (const QString options : {"-restart 1B", "-restart 4B"}) {
        QTest::newRow(qPrintable(options + ", every tenth deleted")) << options << "delete tenth" << Outcome::Exact;
        QTest::newRow(qPrintable(options + ", a hundred renumbered"))
            << options << "renumber hundred" << Outcome::Exact;
    }
    // A decoder takes a marker one or two numbers off for intervals lost or repeated.
    for (const QString by : {"+1", "-1", "+2", "-2"}) {
        for (const QString options : {"-restart 1", "-restart 1B"})
            QTest::newRow(qPrintable(options + ", the middle one renumbered " + by))
                << options << "renumber middle " + by << Outcome::Exact;
    }
    QTest::newRow("-restart 1B, every hundredth renumbered") << "-restart 1B" << "renumber hundredth" << Outcome::Exact;
    QTest::newRow("-restart 1B, every hundredth deleted") << "-restart 1B" << "delete hundredth" << Outcome::Exact;
    QTest::newRow("-restart 1B, a hundred renumbered at random") << "-restart 1B" << "renumber random" << Outcome::Exact;
    // A size one bit off that ends intervals early reads as junk before the markers; the symbol mended reads
    // the data without it.
    QTest::newRow("-progressive -restart 1B, a size bit that ends intervals early")
        << "-progressive -restart 1B" << "ends early" << Outcome::Exact;
    // Junk before and after a marker: the interval behind it is lost, no more.
    QTest::newRow("-restart 1B, junk around the middle one") << "-restart 1B" << "junk middle" << Outcome::Listed;
    // A marker with nothing in front of it ends no interval, and junk before a marker is skipped as decoders
    // skip it: the photo whole.
    for (const QString options : {"-restart 1", "-restart 1B", "-progressive -restart 1B"}) {
        for (const QString damage : {"marker at data start", "first doubled", "junk before every"})
            QTest::newRow(qPrintable(options + ", " + damage)) << options << damage << Outcome::Exact;
    }
    // Longer runs of stray bytes before markers of real photos, where the interval behind reads right from
    // the marker: skipped as decoders skip them, also where they hold an FF 00 pair (a stuffed zero, which
    // decoders skip as data up to the marker).
    for (const QString options : {"camera-jpeg/orientation-landscape_1.jpg -copy all -restart 2B",
                                  "camera-jpeg/tests-45-gps_ifd.jpg -copy all -restart 8B",
                                  "camera-jpeg/tests-32-lens_data.jpeg -copy all -restart 1B"}) {
        for (const QString damage : {"stray 16 before each tenth", "stray 32 before each hundredth",
                                     "stray 16 with FF 00 before each tenth"})
            QTest::newRow(qPrintable(options + ", " + damage)) << options << damage << Outcome::Exact;
    }
    // Stray bytes before every marker of a progressive copy of a real photo sampled 2 x 1, four MCUs an
    // interval: the intervals of its DC refinement scan take two bytes each, with no padding, and any bytes
    // read as them. The scan's data holds a marker for every interval, so none was lost: the bytes are
    // skipped as decoders skip them, and no marker is put in.
    const QString progressive2x1 = "camera-jpeg/tests-32-lens_data.jpeg -copy all -progressive -restart 4B";
    for (const QString damage : {"stray 16 before each one", "stray 32 before each one"})
        QTest::newRow(qPrintable(progressive2x1 + ", " + damage))
            << progressive2x1 << damage << Outcome::Exact;
    // Where the interval behind does not read right from the marker, stray bytes with an FF 00 pair are
    // damage: the interval is lost, no more.
    QTest::newRow("-restart 1B, junk with FF 00 around the middle one")
        << "-restart 1B"
        << "junk with FF 00 middle" << Outcome::Listed;
    // Eight and sixteen markers lost in a row leave the marker behind them the number due: the intervals
    // between read right up to it, and their markers are put back (they are no stray bytes to skip).
    for (const QString options : {"camera-jpeg/orientation-landscape_1.jpg -copy all -restart 1B",
                                  "camera-jpeg/tests-45-gps_ifd.jpg -copy all -progressive -restart 1B"}) {
        for (const QString damage : {"delete 8 in a row", "delete 16 in a row"})
            QTest::newRow(qPrintable(options + ", " + damage)) << options << damage << Outcome::Exact;
    }
    // Every marker lost: put back where the intervals' data ends, or the photo fails; never noise.
    for (const QString options : {"-restart 1", "-progressive -restart 1", "-restart 1B"})
        QTest::newRow(qPrintable(options + ", every marker lost")) << options << "every lost" << Outcome::ExactOrFailed;
    // A real photo made progressive with a marker behind every block (a DHT segment before each scan, where
    // the walk keeps copies of itself), one marker in forty lost: put back, the photo whole.
    QTest::newRow("camera-jpeg/orientation-landscape_1.jpg -progressive -restart 1B, every fortieth deleted")
        << "camera-jpeg/orientation-landscape_1.jpg -progressive -restart 1B" << "delete fortieth" << Outcome::Exact;
    // A real photo of more intervals than 65,536 (a marker behind every block of its 158,190): the bound
    // follows its bytes, and every marker is put back.
    QTest::newRow("camera-jpeg/tests-45-gps_ifd.jpg -progressive -restart 1B, every marker lost")
        << "camera-jpeg/tests-45-gps_ifd.jpg -progressive -restart 1B" << "every lost" << Outcome::Exact;
    for (const QString options : {"-restart 1", "-restart 4B", "-progressive -restart 1"}) {
        QTest::newRow(qPrintable(options + ", its DRI's low bit flipped"))
            << options << "flip" << Outcome::Exact;
        QTest::newRow(qPrintable(options + ", its DRI removed")) << options << "remove" << Outcome::Exact;
    }
    QTest::newRow("no markers, a DRI put in") << ""
                                              << "add" << Outcome::Exact;
    QTest::newRow("progressive, no markers, a DRI put in") << "-progressive"
                                                           << "add" << Outcome::Exact;
    // A size bit of a refinement scan's table: a new coefficient's size read as 3, which decoders read as
    // 1, in step. With a marker behind every block, no stretch of the scan reads without it; the photo is
    // whole all the same, and none of it is cut.
    QTest::newRow("-progressive -restart 1B, a refinement table's size bit")
        << "-progressive -restart 1B" << "refinement size" << Outcome::Exact;
}

// Restart markers renumbered or lost are damage to the markers: the photo is listed with what decoders make
// of them, never failed for its tables. A restart interval the markers in the data disagree with gives way
// to theirs.
void TestDamagedTables::restartMarkers() {
    QFETCH(QString, options);
    QFETCH(QString, damage);
    QFETCH(Outcome, expected);
    // Options that begin with a file of the test data rewrite that photo with jpegtran.
    QStringList words = options.split(' ', Qt::SkipEmptyParts);
    const bool camera = !words.isEmpty() && words.first().contains('/');
    const QByteArray sound = camera ? jpegtranJpeg(testsupport::sharedTestData(words.takeFirst()), words)
                                    : cjpegJpeg(testImage(320, 240), words << "-optimize");
    if (sound.isEmpty())
        QSKIP(camera ? "jpegtran is not installed, or the test data is missing" : "cjpeg is not installed");
    const QList<int> markers = jpegtest::restartMarkers(sound);
    QByteArray bytes = sound;
    if (damage == "ends early") {
        bytes = intervalsEndingEarly(sound);
    } else if (damage.contains("every") || damage.contains("first doubled") || damage.contains("data start")) {
        bytes = restartMarkersDamaged(sound, damage);
    } else if (damage.startsWith("renumber") || damage.startsWith("delete") || damage.startsWith("junk") ||
               damage.startsWith("stray")) {
        QVERIFY(markers.size() >= 10);
        QList<int> chosen;
        const int every = damage.endsWith("tenth")       ? 10
                          : damage.endsWith("fortieth")  ? 40
                          : damage.endsWith("hundredth") ? 100
                                                         : 0;
        if (damage.endsWith("first"))
            chosen << markers.first();
        else if (damage.endsWith("in a row"))
            chosen = markers.mid(markers.size() / 2, damage.section(' ', 1, 1).toInt());
        else if (damage.endsWith("each one"))
            chosen = markers;
        else if (damage.contains("middle"))
            chosen << markers[markers.size() / 2];
        else if (every > 0)
            for (int i = every - 1; i < markers.size(); i += every)
                chosen << markers[i];
        else if (damage.endsWith("random"))
            for (int i = 0; i < markers.size(); i += 1 + (i * 7919) % 5)
                chosen << markers[i];
        else
            chosen = markers.mid(0, 100);
        // Renumbered by a number given, or by one off each marker's own (random), else by three.
        const int by = damage.endsWith("random") ? 0 : damage.contains(' ') && damage.contains("middle ")
                                                           ? damage.section(' ', 2).toInt()
                                                           : 3;
        bytes = restartMarkersRewritten(sound, chosen, [&](int i, const QByteArray& marker) {
            if (damage.startsWith("delete"))
                return QByteArray();
            if (damage.startsWith("junk with FF 00"))
                return QByteArray("\x27\xff\x00\x44", 4) + marker + QByteArray("\x5a\xff\x00\x71", 4);
            if (damage.startsWith("junk"))
                return QByteArray("\x27\x44", 2) + marker + QByteArray("\x5a\x33\x71", 3);
            if (damage.startsWith("stray")) {
                QByteArray stray(damage.section(' ', 1, 1).toInt(), '\0');
                std::mt19937 random{uint32_t(i)};
                for (char& byte : stray)
                    byte = char(random() % 255); // never FF
                if (damage.contains("FF 00"))
                    stray.replace(int(random() % uint32_t(stray.size() - 1)), 2, QByteArray("\xff\x00", 2));
                return stray + marker;
            }
            return restartMarkerMoved(marker, by ? by : 1 + i % 7);
        });
    } else if (damage == "refinement size") {
        // The table right before the first scan that refines AC coefficients, its first symbol of size 1.
        int table = -1;
        for (const int at : streamSegments(sound)) {
            if (uchar(sound[at + 1]) == 0xC4)
                table = at;
            const bool refinesAc = uchar(sound[at + 1]) == 0xDA && uchar(sound[at + 4]) == 1 &&
                                   uchar(sound[at + 7]) > 0 && (uchar(sound[at + 9]) >> 4) > 0;
            if (refinesAc && table >= 0)
                break;
            if (uchar(sound[at + 1]) == 0xDA)
                table = -1;
        }
        QVERIFY(table >= 0);
        int count = 0;
        for (int k = 1; k <= 16; ++k)
            count += uchar(sound[table + 4 + k]);
        int symbol = table + 4 + 17 + 1;
        while (symbol < table + 4 + 17 + count && (uchar(sound[symbol]) & 0x0F) != 1)
            ++symbol;
        QVERIFY(symbol < table + 4 + 17 + count);
        bytes[symbol] = char(uchar(bytes[symbol]) ^ 0x02);
    } else {
        QVERIFY(damage != "add" || markers.isEmpty());
        bytes = restartIntervalDamaged(sound, damage);
    }
    check(bytes, sound, expected);
    // Stray bytes are skipped where they stand: the photo keeps its markers, no more.
    if (damage.startsWith("stray"))
        QCOMPARE(jpegtest::restartMarkers(testsupport::readFile(work() + "/p.jpg")).size(), markers.size());
}

void TestDamagedTables::anotherFilesData_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<DataOutcome>("expected");
    const QByteArray thumbnail = qtJpeg(testImage(160, 120), 75);
    const QByteArray photo = withApp1(optimizedJpeg(testImage(640, 480)), thumbnail);
    const std::pair<int, int> range = imageDataRange(photo);
    const int start = range.first, end = range.second;
    // Other photos of other pictures, with tables of their own.
    QImage picture = testImage(800, 600).mirrored(true, false);
    const QByteArray other = optimizedJpeg(picture), otherProgressive = progressiveJpeg(picture);
    auto dataOf = [](const QByteArray& jpeg) {
        const auto [from, to] = imageDataRange(jpeg);
        return jpeg.mid(from, to - from);
    };
    auto at = [&](double from) { return start + int((end - start) * from); };
    auto replaced = [&](double from, const QByteArray& data) {
        return photo.left(at(from)) + data + QByteArray("\xFF\xD9", 2);
    };
    QByteArray random(end - start, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 2654435761u) >> 13);
    // Zeroed clusters: the rest of the file zero bytes, its EOI among them. With the standard tables zero
    // bytes read as codes (DC differences of 0, AC values of -1), and a decoder paints them.
    const QByteArray standard = withApp1(qtJpeg(testImage(640, 480)), thumbnail);
    auto zeroed = [](const QByteArray& jpeg, double from) {
        const auto [first, last] = imageDataRange(jpeg);
        const int at = first + int((last - first) * from);
        return jpeg.left(at) + QByteArray(jpeg.size() - at, '\0');
    };
    auto zeroedFrom = [&](double from) { return zeroed(photo, from); };
    QTest::newRow("standard tables, zeroed from its first byte") << zeroed(standard, 0) << standard
                                                                  << DataOutcome::Failed;
    QTest::newRow("standard tables, right up to 50 %, then zeroed") << zeroed(standard, 0.5) << standard
                                                                     << DataOutcome::UpperPart;
    // Another photo written with the same tables reads right: at another width its rows do not go on from
    // one another, and its data ends where the frame does not.
    const QByteArray sameTables = qtJpeg(testImage(800, 600).mirrored(true, false));
    auto standardReplaced = [&](double from, const QByteArray& data) {
        const auto [first, last] = imageDataRange(standard);
        return standard.left(first + int((last - first) * from)) + data + QByteArray("\xFF\xD9", 2);
    };
    QTest::newRow("standard tables, another photo's data of another size from its first byte")
        << standardReplaced(0, dataOf(sameTables)) << standard << DataOutcome::Failed;
    QTest::newRow("standard tables, right up to 50 %, then another photo's data of another size")
        << standardReplaced(0.5, dataOf(sameTables)) << standard << DataOutcome::UpperPart;
    QTest::newRow("another photo's data from its first byte") << replaced(0, dataOf(other)) << photo
                                                              << DataOutcome::Failed;
    QTest::newRow("a progressive photo's scans and tables from its first byte")
        << replaced(0, dataOf(otherProgressive)) << photo << DataOutcome::Failed;
    QTest::newRow("random bytes from its first byte") << replaced(0, random) << photo << DataOutcome::Failed;
    QTest::newRow("zeroed from its first byte") << zeroedFrom(0) << photo << DataOutcome::Failed;

    // What stops being the photo's paints nothing of it: the decoder's grey stands below.
    QTest::newRow("right up to 10 %, then another photo's data")
        << replaced(0.1, dataOf(other)) << photo << DataOutcome::UpperPart;
    QTest::newRow("right up to 50 %, then a progressive photo's scans and tables")
        << replaced(0.5, dataOf(otherProgressive)) << photo << DataOutcome::UpperPart;
    QTest::newRow("right up to 50 %, then random bytes") << replaced(0.5, random) << photo << DataOutcome::UpperPart;
    QTest::newRow("right up to 50 %, then zeroed") << zeroedFrom(0.5) << photo << DataOutcome::UpperPart;
    QTest::newRow("right up to 50 %, its EOI, then another photo's data")
        << photo.left(at(0.5)) + QByteArray("\xFF\xD9", 2) + dataOf(other) + QByteArray("\xFF\xD9", 2) << photo
        << DataOutcome::UpperPart;
    // A bit flipped, and the data comes back into step: the photo's own data paints the rest.
    QByteArray early = photo;
    early[start + 3] = char(uchar(early[start + 3]) ^ (uchar(early[start + 3]) == 0x7F ? 0x02 : 0x80));
    QTest::newRow("one bit flipped 3 bytes into the data") << early << photo << DataOutcome::Whole;
}

// Bytes of another file, or of none, in the image data are damage to the data: where the data reads wrong
// from its start and never comes back into step, no picture of the photo was made and the photo fails so,
// listing the thumbnail it holds; where a stretch of it reads right, the photo is listed as that stretch
// leaves it, with nothing painted from bytes that are not the photo's. Never is a table of the photo blamed.
void TestDamagedTables::anotherFilesData() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, original);
    QFETCH(DataOutcome, expected);
    const QString input = m_tmp.path() + "/in/p.jpg";
    QDir().mkpath(m_tmp.path() + "/in");
    QVERIFY(testsupport::writeFile(input, bytes));
    const RoadResult result = lumivex::runs::RepairOneFile(input);
    const QStringList outputs = lumivex::relativePathsOf(result.outputs);
    QVERIFY(outputs.contains("Thumbnail Repaired/p_[T1].jpg"));
    if (expected == DataOutcome::Failed) {
        QCOMPARE(result.status, RowStatus::Failed);
        QCOMPARE(result.reason.reason, lumivex::Reason::ImageDataDamaged);
        QVERIFY(!outputs.contains("p.jpg"));
        return;
    }
    QCOMPARE(result.status, RowStatus::Outputs);
    QCOMPARE(result.reason.reason, lumivex::Reason::None);
    QVERIFY(outputs.contains("p.jpg"));
    const QImage repaired = decodeFile(work() + "/p.jpg"), sound = decode(original);
    QCOMPARE(repaired.size(), sound.size());
    // The rows above the damage are the photo's; the lowest rows, far below it, are the decoder's grey, or
    // the photo's own where its data came back into step.
    QImage upper = repaired.copy(0, 0, repaired.width(), 32), soundUpper = sound.copy(0, 0, sound.width(), 32);
    QVERIFY(psnr(upper, soundUpper) >= 30);
    QSet<QRgb> lowestRows;
    for (int y = repaired.height() - 16; y < repaired.height(); ++y)
        for (int x = 0; x < repaired.width(); ++x)
            lowestRows.insert(repaired.pixel(x, y));
    if (expected == DataOutcome::UpperPart)
        QCOMPARE(lowestRows.size(), 1);
    else
        QVERIFY(lowestRows.size() > 100);
}

// A stream the rewrite cannot take (no Huffman table segment) goes to the header rebuild, which keeps what
// decodes: a progressive frame whose one scan refines DC coefficients no scan coded, its data random bytes,
// decodes to a grey picture, and is no picture of a photo. It fails so.
void TestDamagedTables::rebuiltHeaderMakesNoPictureOfWrongData() {
    const int width = 1024, height = 2048;
    QByteArray bytes = QByteArray::fromHex("ffd8ffdb004300") + QByteArray(64, '\1');
    bytes += QByteArray::fromHex("ffc2000b08") + char(height >> 8) + char(height & 0xFF) + char(width >> 8) +
             char(width & 0xFF) + QByteArray::fromHex("01011100");
    bytes += QByteArray::fromHex("ffda0008010100000010"); // its one scan: Ss 0, Se 0, Ah 1, Al 0
    QByteArray data(width * height / 64 / 8, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(((i * 2654435761u) >> 13) % 255);
    bytes += data + QByteArray::fromHex("ffd9");
    const QString input = m_tmp.path() + "/in/p.jpg";
    QDir().mkpath(m_tmp.path() + "/in");
    QVERIFY(testsupport::writeFile(input, bytes));
    QVERIFY(decodeAll(bytes).decoded()); // the decoder paints it
    const RoadResult result = lumivex::runs::RepairOneFile(input);
    QCOMPARE(result.status, RowStatus::Failed);
    QCOMPARE(result.reason.reason, lumivex::Reason::ImageDataDamaged);
    QVERIFY(result.outputs.isEmpty());
}

void TestDamagedTables::symbolCopyBetweenScans_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<bool>("finalScans");
    const QByteArray progressive = cjpegJpeg(grainy(640, 480), {"-progressive", "-quality", "90"});
    if (progressive.isEmpty())
        QSKIP("cjpeg is not installed");
    // Every table between the scans (the last is the final scan's, read after nearly all the photo), every
    // third of its symbols made a copy of another by one bit.
    const QList<int> tables = laterTables(progressive, 2);
    for (const int at : tables) {
        const int length = uchar(progressive[at + 2]) << 8 | uchar(progressive[at + 3]);
        const QByteArray symbols = progressive.mid(at + 4 + 17, length - 2 - 17);
        for (int symbol = 0; symbol < symbols.size(); symbol += 3) {
            for (int bit = 0; bit < 8; ++bit) {
                if (!symbols.contains(char(uchar(symbols[symbol]) ^ (1 << bit))))
                    continue;
                QTest::newRow(qPrintable(QString("the table at %1, symbol %2, bit %3").arg(at).arg(symbol).arg(bit)))
                    << tableBitFlipped(progressive, at, 0, symbol, bit) << progressive << (at == tables.last());
                break;
            }
        }
    }
}

// A symbol of a table between progressive scans made a copy of another: the mend that reads the data clean is
// found however late the table stands. Where none is, the data reads wrong for the table, in its scan or in
// the scans that refine what it read: the photo's data does not end there, and the scans behind it stay.
// The picture is never worse than the file as it stands shows.
void TestDamagedTables::symbolCopyBetweenScans() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, original);
    QFETCH(bool, finalScans);
    const QImage photo = decode(original);
    QImage picture;
    checkNoWorseThanAsItStands(bytes, photo, 0.1, &picture);
    if (QTest::currentTestFailed())
        return;
    // The final scan's table, read after nearly all the photo: the mend that reads the data clean is found.
    if (finalScans)
        QVERIFY2(picture == photo, qPrintable(QString("%1 dB").arg(psnr(picture, photo))));
}

void TestDamagedTables::symbolListedTwice_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<bool>("exact"); // the mend is told, and the photo comes back pixel for pixel
    // A grainy photo with tables made for it: every symbol of its AC tables' longest codes (seldom used,
    // their runs and sizes read clean with many a bit changed) made a copy of another of its table by one
    // bit.
    const QByteArray grain = cjpegJpeg(grainy(1600, 1200), {"-optimize", "-quality", "90"});
    if (grain.isEmpty())
        QSKIP("cjpeg is not installed");
    const QList<int> tables = huffmanTables(grain);
    for (const int table : {1, 3}) {
        const int at = tables.value(table);
        int symbols = 0, longest = 0;
        for (int length = 1; length <= 16; ++length) {
            symbols += uchar(grain[at + length]);
            longest = uchar(grain[at + length]) > 0 ? uchar(grain[at + length]) : longest;
        }
        const QByteArray listed = grain.mid(at + 17, symbols);
        for (int symbol = symbols - longest; symbol < symbols; ++symbol) {
            for (int bit = 0; bit < 8; ++bit) {
                if (listed.contains(char(uchar(listed[symbol]) ^ (1 << bit))))
                    QTest::newRow(qPrintable(
                        QString("grain, table %1, symbol %2, bit %3").arg(table).arg(symbol).arg(bit)))
                        << tableBitFlipped(grain, at - 4, 0, symbol, bit) << grain << false;
            }
        }
    }
    // A larger grainy photo, past what the search walks of every candidate: a run bit makes a symbol a copy
    // of one two places on, so neither entry breaks the table's order, and two mends that read the data clean
    // are found. The better of their pictures is still worse than the file as it stands, which stays.
    const QByteArray largeGrain = cjpegJpeg(grainy(2400, 1800), {"-optimize", "-quality", "90"});
    QTest::newRow("a larger grainy photo, a symbol made a copy of one two places on")
        << tableBitFlipped(largeGrain, huffmanTables(largeGrain).value(3) - 4, 0, 26, 4) << largeGrain << false;
    // A camera's own AC table: a run bit makes a symbol a copy of another, and the data reads wrong with both
    // entries; more than one mend of the damaged entry reads it clean, and their pictures tell.
    const char camera[] = "camera-jpeg/orientation-landscape_1.jpg";
    LUMIVEX_REQUIRE_TESTDATA(camera);
    const QByteArray photo = testsupport::readFile(testsupport::sharedTestData(camera));
    QTest::newRow("a camera's own AC table, a run bit, read wrong as it stands")
        << huffmanBitFlipped(photo, 2, 32, 6) << photo << false;
    // The same photo with tables made for it, whose longest codes hold symbols out of ascending order as the
    // encoder shortened them: a run bit makes a symbol of a shorter code a copy of another, out of its code
    // length's order, and the data reads clean with both entries. The one bit that puts that code length
    // back in order is the mend, though its picture steps no less than the file's as it stands.
    // (Where jpegtran is installed.)
    const QByteArray optimized = jpegtranJpeg(testsupport::sharedTestData(camera), {"-optimize"});
    if (!optimized.isEmpty())
        QTest::newRow("tables made for a camera photo, a run bit out of its code length's order")
            << huffmanBitFlipped(optimized, 1, 39, 7) << optimized << true;
    // Real photos' own tables, each with one symbol made a copy of another; none comes out worse than the
    // file as it stands.
    struct CameraRow {
        const char* name;
        const char* photo;
        int table, symbol, bit;
    };
    const CameraRow cameraRows[] = {
        // Another encoder's table, its longest codes out of order: a size bit makes a symbol in order a copy
        // of one that breaks that order (the encoder's own break), and the data reads clean with either
        // entry. The mends the walks leave tied are weighed against the file as it stands.
        {"another encoder's AC table out of order, a size bit, read clean as it stands",
         "camera-jpeg-cmyk/Sony_Cybershot_6-cmyk.jpg", 1, 43, 0},
        // A camera's table that lists E3 F3 among its 16-bit codes, the F3 made E3: the data uses that entry
        // only near its end, and the one mend walked makes the first E3 an F3, the two entries swapped.
        // Weighed by the pictures of the blocks that use it, the file as it stands stays.
        {"a camera's table, the twin's entry used only near the end of the data",
         "camera-jpeg-makes/Canon_EOS_D60.jpg", 2, 72, 5},
        // A small photo's own table, 34 made 14: the data uses the other 14 too late for its mends to be
        // walked, and the three mends found (14 made 34, 54, 94) are all of the healthy entry: the best of
        // them comes out under 30 dB. Made 15 from 35, the order of the table names the entry walked the
        // healthy one.
        {"a small photo's table, the mends found all of the healthy entry",
         "camera-jpeg-makes/FujiFilm_SP-2500.jpg", 1, 31, 5},
        {"a small photo's table, the mends found of the entry its order names healthy",
         "camera-jpeg-makes/FujiFilm_SP-2500.jpg", 1, 32, 5},
    };
    for (const CameraRow& row : cameraRows)
        LUMIVEX_REQUIRE_TESTDATA(row.photo);
    for (const CameraRow& row : cameraRows) {
        const QByteArray original = testsupport::readFile(testsupport::sharedTestData(row.photo));
        QTest::newRow(row.name) << huffmanBitFlipped(original, row.table, row.symbol, row.bit) << original
                                << false;
    }
}

// A symbol made a copy of another of its table, the data reading clean with both entries or not: the mend is
// the damaged entry's, never its twin's that the data reads right, and never one whose picture drifts from a
// place on (a size read a bit off that falls back into step with its DC values off). Where nothing tells
// the damaged entry's mends apart, the picture is the file's as it stands, never worse.
void TestDamagedTables::symbolListedTwice() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, original);
    QFETCH(bool, exact);
    QImage picture;
    const QImage photo = decode(original);
    checkNoWorseThanAsItStands(bytes, photo, 0.05, &picture);
    if (exact && !QTest::currentTestFailed())
        QVERIFY2(picture == photo, qPrintable(QString("%1 dB").arg(psnr(picture, photo))));
}

void TestDamagedTables::symbolListedTwiceInACamerasTable_data() {
    QTest::addColumn<QString>("photo");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<int>("bit");
    const QString olympus = "camera-jpeg-makes/Olympus_C2040Z.jpg";
    // Several mends read the data clean, and their walks read it apart: a wrong one reads a stretch out of
    // step and falls back in with its DC values off, steps less than the photo there, and drifts from there.
    QTest::newRow("a zero run made a size, read wrong as it stands") << olympus << 1 << 28 << 0;
    QTest::newRow("a size made another, read clean as it stands") << olympus << 1 << 36 << 4;
    QTest::newRow("a run made another, the twin's run mend drifts") << olympus << 3 << 4 << 4;
    // The mends the walks leave tied are more than two, the first two found mends of the healthy twin.
    QTest::newRow("a run made another, the mends of one entry found first")
        << "camera-jpeg/orientation-landscape_1.jpg" << 3 << 5 << 4;
    QTest::newRow("a camera's table: its second symbol's run")
        << "camera-jpeg-makes/FujiFilm_FinePixS2Pro.jpg" << 3 << 1 << 4;
    // The rows where the walks part step alike (a few per cent apart), and the one whose DC values step
    // least is the photo's.
    QTest::newRow("a size made another, the rows alike")
        << "camera-jpeg-cmyk/Sony_Cybershot_6-cmyk.jpg" << 1 << 48 << 1;
    // The rows and the DC steps alike too: of the mends left, the pictures of the first found tell.
    QTest::newRow("a run made another, the rows and the DC steps alike")
        << "camera-jpeg-cmyk/Sony_Cybershot_6-cmyk.jpg" << 1 << 52 << 4;
    // A table listed by how often each symbol came, not in ascending order: its order does not tell which
    // entry is damaged, and the mend of the commonest symbol, its healthy twin, reads the data clean too.
    QTest::newRow("a table in an order of its own: a rare symbol made the commonest")
        << "camera-jpeg/orientation-portrait_1.jpg" << 3 << 21 << 6;
    // The data reads clean with both entries, and a mend of either entry to the symbol the table lacks reads
    // it clean too: the table lists each size's shorter runs of zeros first, and only the damaged entry's
    // mend keeps that order (the pictures of the two mends differ by a few blocks' steps).
    QTest::newRow("a run made another, the twins' mends read alike: the order of runs tells")
        << "camera-jpeg/orientation-landscape_1.jpg" << 3 << 24 << 4;
    QTest::newRow("a camera's table: its second symbol's run made another's")
        << "camera-jpeg-makes/FujiFilm_FinePixS2Pro.jpg" << 3 << 1 << 6;
    // The data reads clean with both entries, and so it does with mends of either to more than one symbol:
    // the one the table lost has the most of its neighbours (a run or a size away) in the table.
    QTest::newRow("a run made another, many mends read clean: the table's neighbours tell")
        << "camera-jpeg/orientation-landscape_1.jpg" << 2 << 40 << 6;
    QTest::newRow("a camera's table: a run made another, many mends read clean")
        << "camera-jpeg-makes/FujiFilm_FinePixS2Pro.jpg" << 3 << 3 << 6;
    // A size mend whose symbol has more neighbours reads the data clean too, by falling back into step with
    // its DC values off where the file reads it in step: it is not weighed, and the run's mend is found.
    QTest::newRow("a run made another, a size mend falls back into step by chance")
        << "camera-jpeg-makes/Sanyo_SR662.jpg" << 1 << 38 << 7;
    // The table's longest codes fall out of ascending order where the encoder shortened them, and the copy
    // there is the healthy twin: that order does not tell which entry is damaged. The code lengths do: a
    // common symbol made a rare one (71 made F1 at an 8-bit code), and the rare one fits the longest codes.
    QTest::newRow("a camera's table: a common symbol made a copy of one of its shortened codes")
        << "camera-jpeg-makes/Canon_IXUS_400.jpg" << 1 << 16 << 7;
    // The other way round: the rare symbol at the shortened code made a copy of a common one (F1 made B1 at
    // 16 bits). The one mend found leaves that code length out of order, as the encoder's F1 did; the code
    // lengths and the neighbours in the table vouch for it, and it stands without its pictures weighed.
    QTest::newRow("a camera's table: a shortened code made a copy of a common symbol")
        << "camera-jpeg-makes/Canon_IXUS_400.jpg" << 1 << 45 << 6;
    // The data reads clean with the damaged table as it stands, but for bytes skipped before its restart
    // markers: it read each interval out of step from the damaged entry on.
    QTest::newRow("a size made another, the table as it stands reads up to junk before markers")
        << "camera-jpeg-makes/Issue_125.jpg" << 2 << 27 << 2;
}

// A camera's own AC table with a symbol made a copy of another by one bit: the photo comes back pixel for
// pixel, never a mend whose picture drifts from a row on, nor a mend of the healthy twin.
void TestDamagedTables::symbolListedTwiceInACamerasTable() {
    QFETCH(QString, photo);
    QFETCH(int, table);
    QFETCH(int, symbol);
    QFETCH(int, bit);
    LUMIVEX_REQUIRE_TESTDATA(photo);
    const QByteArray original = testsupport::readFile(testsupport::sharedTestData(photo));
    check(huffmanBitFlipped(original, table, symbol, bit), original, Outcome::Exact);
}

// Repaired, the damaged photo `bytes` is listed, opens in the decoder and is the photo pixel for pixel, or no
// more than `margin` dB under what the file as it stands shows of it; `picture` takes it.
void TestDamagedTables::checkNoWorseThanAsItStands(const QByteArray& bytes, const QImage& photo,
                                                   double margin, QImage* picture) {
    const QString input = m_tmp.path() + "/in/p.jpg";
    QDir().mkpath(m_tmp.path() + "/in");
    QVERIFY(testsupport::writeFile(input, bytes));
    const RoadResult result = lumivex::runs::RepairOneFile(input);
    QCOMPARE(result.status, RowStatus::Outputs);
    const QByteArray repaired = testsupport::readFile(work() + "/p.jpg");
    QVERIFY(decodeAll(repaired).decoded());
    *picture = decode(repaired);
    const double asItStands = psnr(decode(bytes), photo);
    QVERIFY2(*picture == photo || psnr(*picture, photo) >= asItStands - margin,
             qPrintable(QString("%1 dB, as it stands %2 dB").arg(psnr(*picture, photo)).arg(asItStands)));
}

void TestDamagedTables::outcome() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, original);
    QFETCH(Outcome, expected);
    check(bytes, original, expected);
}

void TestDamagedTables::check(const QByteArray& bytes, const QByteArray& original, Outcome expected) {
    QVERIFY(!bytes.isEmpty() && bytes != original);
    const QString input = m_tmp.path() + "/in/p.jpg";
    QDir().mkpath(m_tmp.path() + "/in");
    QVERIFY(testsupport::writeFile(input, bytes));
    const RoadResult result = lumivex::runs::RepairOneFile(input);
    const QStringList listed = lumivex::relativePathsOf(result.outputs);
    const QByteArray repaired = testsupport::readFile(work() + "/p.jpg");
    const bool exact = listed.contains("p.jpg") && decode(repaired) == decode(original);
    // Whatever else it is, a photo listed opens in the decoder.
    if (listed.contains("p.jpg"))
        QVERIFY(decodeAll(repaired).decoded());
    const bool damaged = result.status == RowStatus::Failed &&
                         result.reason.reason == lumivex::Reason::HuffmanTableDamaged &&
                         !listed.contains("p.jpg");
    switch (expected) {
    case Outcome::Exact:
        QVERIFY2(exact, qPrintable(QString("status %1, reason %2, listed %3, %4 dB")
                                       .arg(int(result.status))
                                       .arg(int(result.reason.reason))
                                       .arg(listed.join(','))
                                       .arg(psnr(decode(repaired), decode(original)))));
        QCOMPARE(result.status, RowStatus::Outputs);
        // A photo of the standard tables holds them, each whole.
        QCOMPARE(holdsStandardTables(repaired), holdsStandardTables(original));
        break;
    case Outcome::ExactOrDamaged:
        QVERIFY2(exact || damaged,
                 qPrintable(
                     QString("status %1, reason %2").arg(int(result.status)).arg(int(result.reason.reason))));
        break;
    case Outcome::ExactOrFailed:
        QVERIFY2(exact || (result.status == RowStatus::Failed && !listed.contains("p.jpg")),
                 qPrintable(QString("listed at %1 dB").arg(psnr(decode(repaired), decode(original)))));
        break;
    case Outcome::Close:
        QVERIFY2(result.status == RowStatus::Outputs,
                 qPrintable(QString("status %1, reason %2").arg(int(result.status)).arg(int(result.reason.reason))));
        QVERIFY2(psnr(decode(repaired), decode(original)) >= 30,
                 qPrintable(QString("%1 dB").arg(psnr(decode(repaired), decode(original)))));
        break;
    case Outcome::Listed:
        QCOMPARE(result.status, RowStatus::Outputs);
        QVERIFY(listed.contains("p.jpg"));
        QVERIFY(decodeAll(repaired).decoded());
        break;
    }
}

QTEST_GUILESS_MAIN(TestDamagedTables)
#include "tst_damaged_tables.moc"
