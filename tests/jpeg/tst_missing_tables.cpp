// The filter every output passes: a stream whose scans read a Huffman table it never defines gets the
// standard table put in before that scan, and nothing else changes; a stream that defines what it reads
// passes byte for byte, whatever the pieces it comes in.
#include "support/JpegFixtures.h"

#include "jpeg/JpegDecode.h"
#include "jpeg/MissingTables.h"
#include "support/RequireTestData.h"
#include "support/TestData.h"

#include <QtTest>

using namespace jpegtest;
using lumivex::jpeg::MissingTableFill;

namespace {

constexpr uint8_t kDc0 = 0x00, kAc0 = 0x10, kAc1 = 0x11;

// The stream after the filter, written in pieces of `piece` bytes.
QByteArray filled(const QByteArray& stream, int piece, unsigned* added = nullptr) {
    lumivex::jpeg::VectorSink sink;
    MissingTableFill fill(sink);
    const auto* bytes = reinterpret_cast<const uint8_t*>(stream.constData());
    for (int at = 0; at < stream.size(); at += piece) {
        if (!fill.write(bytes + at, std::min(piece, int(stream.size()) - at)))
            return QByteArray();
    }
    if (!fill.finish())
        return QByteArray();
    if (added)
        *added = fill.tablesAdded();
    return QByteArray(reinterpret_cast<const char*>(sink.bytes.data()), int(sink.bytes.size()));
}

// The stream without the header's DHT segments whose first table is `classId` (-1: all of them).
QByteArray withoutTables(const QByteArray& jpeg, int classId) {
    QByteArray out = jpeg;
    const QList<int> starts = photoHeaderSegments(jpeg);
    for (int i = starts.size() - 1; i >= 0; --i) {
        const int at = starts[i];
        if (uchar(jpeg[at + 1]) == 0xC4 && (classId < 0 || uchar(jpeg[at + 4]) == classId))
            out.remove(at, 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3])));
    }
    return out;
}

// The class/id bytes of the tables a DHT segment at `at` defines.
QByteArray tablesOfSegment(const QByteArray& jpeg, int at) {
    QByteArray ids;
    const int end = at + 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    for (int t = at + 4; t + 17 <= end;) {
        ids += jpeg[t];
        int symbols = 0;
        for (int k = 1; k <= 16; ++k)
            symbols += uchar(jpeg[t + k]);
        t += 17 + symbols;
    }
    return ids;
}

// Where `out` differs from `in` by DHT segments put in: their positions in `in` (each before a scan
// header) and the tables each defines. Empty positions when `out` is not `in` with such segments.
struct Insertions {
    QList<int> before;
    QList<QByteArray> tables;
};
Insertions insertionsOf(const QByteArray& in, const QByteArray& out) {
    Insertions found;
    int i = 0, o = 0;
    while (o < out.size()) {
        if (out.mid(o, 2) == QByteArray::fromHex("ffc4") && in.mid(i, 2) == QByteArray::fromHex("ffda")) {
            found.before << i;
            found.tables << tablesOfSegment(out, o);
            o += 2 + (uchar(out[o + 2]) << 8 | uchar(out[o + 3]));
            continue;
        }
        if (i >= in.size() || in[i] != out[o])
            return {};
        ++i;
        ++o;
    }
    return i == in.size() ? found : Insertions();
}

lumivex::jpeg::JpegDecode decodeAll(const QByteArray& jpeg) {
    lumivex::jpeg::DecodeLimits limits;
    limits.maxPixels = int64_t(1) << 28;
    limits.fullSizeUpTo = int64_t(1) << 28;
    return lumivex::jpeg::decodeJpeg(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size()),
                                     limits);
}

} // namespace

class TestMissingTables : public QObject {
    Q_OBJECT
private slots:
    void streamsThatDefineTheirTablesPass_data();
    void streamsThatDefineTheirTablesPass();
    void standardTablesGoBeforeTheScanThatReadsThem_data();
    void standardTablesGoBeforeTheScanThatReadsThem();
    void aScanHeaderCutShortIsPassedOnAsItIs();
    void tablesWhoseMarkerBrokeArePutRight_data();
    void tablesWhoseMarkerBrokeArePutRight();
    void tablesBehindTheScansAreLoose();
};

void TestMissingTables::streamsThatDefineTheirTablesPass_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("piece");
    QList<QPair<QString, QByteArray>> streams = {
        {"baseline", qtJpeg(48, 32)},
        {"progressive", progressiveJpeg(testImage(48, 32))},
        {"optimized tables", optimizedJpeg(testImage(48, 32))},
        {"progressive, empty scans", emptyProgressive(64, 64, 3, 8)},
        {"tables behind garbage and fill bytes",
         soi() + QByteArray("junk\xff\x00", 6) +
             qtJpeg(16, 16).mid(2).replace(QByteArray::fromHex("ffda"), QByteArray::fromHex("ffffffda"))},
    };
    for (const char* real :
         {"exiftool/Canon1DmkIII.jpg", "exiftool/ExifTool.jpg", "gdk-pixbuf-tests/valid.1.jpeg"}) {
        if (testsupport::missingTestData(real).isEmpty())
            streams.append({real, testsupport::readFile(testsupport::sharedTestData(real))});
    }
    for (const auto& stream : streams) {
        for (const int piece : {1, 3, 4096, 1 << 30}) {
            QTest::newRow(qPrintable(stream.first + QStringLiteral(", pieces of %1").arg(piece)))
                << stream.second << piece;
        }
    }
}

void TestMissingTables::streamsThatDefineTheirTablesPass() {
    QFETCH(QByteArray, stream);
    QFETCH(int, piece);
    unsigned added = ~0u;
    QCOMPARE(filled(stream, piece, &added), stream);
    QCOMPARE(added, 0u);
}

void TestMissingTables::standardTablesGoBeforeTheScanThatReadsThem_data() {
    QTest::addColumn<QByteArray>("original"); // the stream with its tables
    QTest::addColumn<QByteArray>("stream");   // the same without some of them
    QTest::addColumn<QList<int>>("before");   // in `stream`, the scan headers the tables go before
    QTest::addColumn<QList<QByteArray>>("tables");
    QTest::addColumn<bool>("samePixels"); // the original used the standard tables

    const QByteArray colour = qtJpeg(48, 32);
    const int scan = findMarker(withoutTables(colour, kDc0), 0xDA);
    QTest::newRow("baseline without its luminance DC table")
        << colour << withoutTables(colour, kDc0) << QList<int>{scan} << QList<QByteArray>{QByteArray(1, kDc0)}
        << true;
    const QByteArray bare = withoutTables(colour, -1);
    QTest::newRow("baseline without any table") << colour << bare << QList<int>{findMarker(bare, 0xDA)}
                                                << QList<QByteArray>{QByteArray::fromHex("00011011")} << true;
    const QByteArray grey = qtJpeg(testImage(40, 24).convertToFormat(QImage::Format_Grayscale8));
    const QByteArray greyBare = withoutTables(grey, -1);
    QTest::newRow("grey without any table: one DC and one AC table")
        << grey << greyBare << QList<int>{findMarker(greyBare, 0xDA)}
        << QList<QByteArray>{QByteArray::fromHex("0010")} << true;

    // A progressive frame reads its DC tables in the first DC scan, none in a DC refinement, and its AC
    // tables only in the AC scans: each goes before the first scan that reads it.
    const QByteArray head = progressiveHead(16, 16, 1);
    const QByteArray refinement = segment(0xDA, QByteArray::fromHex("010100000010"));
    const QByteArray progressive = withoutTables(head, -1) + progressiveDcScan(1, QByteArray(4, '\0')) +
                                   refinement + QByteArray(2, '\0') + progressiveAcScan(1) + eoi();
    const int acScan = progressive.lastIndexOf(QByteArray::fromHex("ffda"));
    QTest::newRow("progressive: DC before the DC scan, AC before the AC scan")
        << QByteArray() << progressive << QList<int>{findMarker(progressive, 0xDA), acScan}
        << QList<QByteArray>{QByteArray(1, kDc0), QByteArray(1, kAc0)} << false;
    const QByteArray noChromaAc = withoutTables(colour, kAc1);
    QTest::newRow("baseline without its chrominance AC table")
        << colour << noChromaAc << QList<int>{findMarker(noChromaAc, 0xDA)}
        << QList<QByteArray>{QByteArray(1, kAc1)} << true;
}

void TestMissingTables::standardTablesGoBeforeTheScanThatReadsThem() {
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, stream);
    QFETCH(QList<int>, before);
    QFETCH(QList<QByteArray>, tables);
    QFETCH(bool, samePixels);
    unsigned added = 0;
    const QByteArray out = filled(stream, 4096, &added);
    const Insertions found = insertionsOf(stream, out);
    QCOMPARE(found.before, before);
    QCOMPARE(found.tables, tables);
    unsigned expected = 0;
    for (const QByteArray& ids : tables) {
        for (const char id : ids)
            expected |= MissingTableFill::bit(uchar(id) >> 4, uchar(id) & 0x0F);
    }
    QCOMPARE(added, expected);
    // The pieces the stream comes in change nothing.
    QCOMPARE(filled(stream, 1), out);
    QCOMPARE(filled(stream, 7), out);
    // A stream that defines every table it reads passes unchanged.
    QCOMPARE(filled(out, 5), out);
    if (samePixels) {
        const lumivex::jpeg::JpegDecode decoded = decodeAll(out);
        QVERIFY(decoded.decoded());
        QCOMPARE(decoded.corruptData, int64_t(0));
        QCOMPARE(decode(out), decode(original));
    }
}

void TestMissingTables::aScanHeaderCutShortIsPassedOnAsItIs() {
    const QByteArray bare = withoutTables(qtJpeg(16, 16), -1);
    const int scan = findMarker(bare, 0xDA);
    for (const int cut : {scan + 1, scan + 3, scan + 9}) {
        unsigned added = ~0u;
        QCOMPARE(filled(bare.left(cut), 2, &added), bare.left(cut));
        QCOMPARE(added, 0u);
    }
}

void TestMissingTables::tablesWhoseMarkerBrokeArePutRight_data() {
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("piece");
    const QByteArray progressive = progressiveJpeg(testImage(96, 64));
    QList<int> tables;
    for (const int at : streamSegments(progressive)) {
        if (uchar(progressive[at + 1]) == 0xC4 && at > findMarker(progressive, 0xDA))
            tables << at;
    }
    QVERIFY(tables.size() >= 2);
    for (const int at : {tables.first(), tables.last()}) {
        for (const int piece : {1, 7, 100000}) {
            QTest::newRow(qPrintable(QString("FF FE at %1, pieces of %2").arg(at).arg(piece)))
                << QByteArray(progressive).replace(at + 1, 1, "\xfe") << progressive << piece;
            QTest::newRow(qPrintable(QString("FE C4 at %1, pieces of %2").arg(at).arg(piece)))
                << QByteArray(progressive).replace(at, 1, "\xfe") << progressive << piece;
        }
    }
    // A comment of other bytes, and data that merely ends in what could be a length, stay as they are.
    const QByteArray comment = segment(0xFE, "not a table at all");
    const int scan = findMarker(progressive, 0xDA, findMarker(progressive, 0xDA) + 2);
    const QByteArray withComment = QByteArray(progressive).insert(scan, comment);
    QTest::newRow("a comment between scans") << withComment << withComment << 3;
}

// Between scans, a DHT segment whose marker was damaged (read as a comment's, or as data) comes back as it
// was, whatever the pieces the stream comes in.
void TestMissingTables::tablesWhoseMarkerBrokeArePutRight() {
    QFETCH(QByteArray, damaged);
    QFETCH(QByteArray, stream);
    QFETCH(int, piece);
    unsigned added = ~0u;
    QCOMPARE(filled(damaged, piece, &added), stream);
    QCOMPARE(added, 0u);
}

// A table that stands behind the last scan is one no scan reads: the filter names it, and puts it in
// before the scan it is told, where that scan reads it.
void TestMissingTables::tablesBehindTheScansAreLoose() {
    const QByteArray progressive = progressiveJpeg(testImage(96, 64));
    const QList<int> segments = streamSegments(progressive);
    int moved = -1, scansBefore = 0;
    for (const int at : segments) {
        if (uchar(progressive[at + 1]) == 0xDA)
            ++scansBefore;
        if (uchar(progressive[at + 1]) == 0xC4 && scansBefore >= 2) {
            moved = at;
            break;
        }
    }
    QVERIFY(moved > 0);
    const int length = 2 + (uchar(progressive[moved + 2]) << 8 | uchar(progressive[moved + 3]));
    const QByteArray table = progressive.mid(moved, length);
    QByteArray behind = progressive;
    behind.remove(moved, length);
    behind.insert(behind.size() - 2, table);

    lumivex::jpeg::VectorSink sink;
    MissingTableFill fill(sink);
    const auto* bytes = reinterpret_cast<const uint8_t*>(behind.constData());
    QVERIFY(fill.write(bytes, behind.size()) && fill.finish());
    QCOMPARE(fill.looseTables(), 1);
    QCOMPARE(fill.looseSegments().size(), size_t(1));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(fill.looseSegments()[0].data()), length), table);

    // Put before the scan that follows where it stood, the stream reads as the healthy one.
    fill.putBeforeScan(scansBefore + 1, fill.looseSegments()[0]);
    fill.restart();
    sink.bytes.clear();
    QVERIFY(fill.write(bytes, behind.size()) && fill.finish());
    const QByteArray out(reinterpret_cast<const char*>(sink.bytes.data()), int(sink.bytes.size()));
    QCOMPARE(decode(out), decode(progressive));
    QCOMPARE(decodeAll(out).corruptData, int64_t(0));
}

QTEST_GUILESS_MAIN(TestMissingTables)
#include "tst_missing_tables.moc"
