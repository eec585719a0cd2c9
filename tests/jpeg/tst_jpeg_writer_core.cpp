// The order check and the stream writer on bytes and values alone: links only the JPEG core.
#include "NaiveSegmentWalk.h"
#include "jpeg/StreamWriter.h"

#include <QtTest/QtTest>

#include <algorithm>

using namespace lumivex::jpeg;

namespace {

// An 8x8 grey baseline JPEG (cjpeg -quality 90) without its JFIF segment: SOI, DQT, SOF0, two DHT, SOS,
// scan data and EOI, so the repaired stream of this healthy image is the image itself.
QByteArray healthyJpeg() {
    return QByteArray::fromHex("ffd8ffdb004300030202030202030303030403030405080505040405"
                               "0a070706080c0a0c0c0b0a0b0b0d0e12100d0e110e0b0b1016101113"
                               "141515150c0f171816141812141514ffc0000b080008000801011100"
                               "ffc4001f0000010501010101010100000000000000000102030405060708"
                               "090a0bffc400b5100002010303020403050504040000017d010203000411"
                               "05122131410613516107227114328191a1082342b1c11552d1f024336272"
                               "82090a161718191a25262728292a3435363738393a434445464748494a53"
                               "5455565758595a636465666768696a737475767778797a83848586878889"
                               "8a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3"
                               "c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4"
                               "f5f6f7f8f9faffda0008010100003f00f993e1ff00c09ff57fe8fe9dabffd9");
}

lumivex::ByteReader readerOf(const QByteArray& bytes) {
    return lumivex::ByteReader(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

// Catalogues that know nothing: every table stays as the file holds it.
class EmptyCatalogues : public TableCatalogues {
public:
    bool lookupQuant(TableState& state) override {
        state.quantLookupPending = 1;
        return false;
    }
    void lookupHuffman(TableState& state, const uint8_t*, int64_t, uint16_t) override {
        state.dhtReplacementLength = 0;
    }
};

// Takes `limit` bytes and refuses the rest.
class FailingSink : public ByteSink {
public:
    explicit FailingSink(int64_t limit) : m_left(limit) {}
    bool write(const uint8_t*, int64_t size) override {
        if (size > m_left) {
            ++refusals;
            return false;
        }
        m_left -= size;
        return true;
    }
    int refusals = 0;

private:
    int64_t m_left;
};

QByteArray bytesOf(const VectorSink& sink) {
    return QByteArray(reinterpret_cast<const char*>(sink.bytes.data()), int(sink.bytes.size()));
}

} // namespace

class TestJpegWriterCore : public QObject {
    Q_OBJECT
private slots:
    void healthyImageWrittenUnchanged();
    void refusedWriteFailsTheStream_data();
    void refusedWriteFailsTheStream();
    void bytesOutsideTheInputWrittenAsZero();
    void strayMarkersPatchedOnlyInTheirOwnScan();
    void adobeSegmentKeptOnlyWhereSound_data();
    void adobeSegmentKeptOnlyWhereSound();
    void adobeSegmentCutShortLeftOut();
};

void TestJpegWriterCore::healthyImageWrittenUnchanged() {
    const QByteArray jpeg = healthyJpeg();
    const jpegtest::WalkedImage image = jpegtest::walkSegments(readerOf(jpeg));
    QCOMPARE(int(image.segments.size()), 7);
    QVERIFY(image.strays.empty());
    RecordedTables recorded;
    recorded.dqtSegmentCount = 1;
    QCOMPARE(validateOrder(wholeList(image.segments), recorded), 1u);
    // Nothing follows the first image.
    QVERIFY(afterFirstImage(wholeList(image.segments)).empty());

    TableState tables;
    EmptyCatalogues catalogues;
    VectorSink sink;
    const StreamResult result = writeRepairedStream(readerOf(jpeg), wholeList(image.segments), image.strays,
                                                    tables, catalogues, sink);
    QVERIFY(result.written);
    QCOMPARE(bytesOf(sink), jpeg);
    QCOMPARE(result.firstScanAt, int64_t(jpeg.indexOf(QByteArray::fromHex("ffda"))));
    QCOMPARE(tables.dqtSegmentCount, 1);
    QCOMPARE(tables.dhtSegmentCount, 2);
}

void TestJpegWriterCore::refusedWriteFailsTheStream_data() {
    QTest::addColumn<int>("limit");
    QTest::newRow("at SOI") << 0;
    QTest::newRow("in the tables") << 100;
    QTest::newRow("at EOI") << healthyJpeg().size() - 1;
}

void TestJpegWriterCore::refusedWriteFailsTheStream() {
    QFETCH(int, limit);
    const QByteArray jpeg = healthyJpeg();
    const jpegtest::WalkedImage image = jpegtest::walkSegments(readerOf(jpeg));
    TableState tables;
    EmptyCatalogues catalogues;
    FailingSink sink(limit);
    const StreamResult result = writeRepairedStream(readerOf(jpeg), wholeList(image.segments), image.strays,
                                                    tables, catalogues, sink);
    QVERIFY(!result.written);
    // The writer stops at the refusal instead of offering the rest.
    QCOMPARE(sink.refusals, 1);
}

// A list may name bytes the input does not hold (a segment recorded near its end, a list from another
// file): they are written as zero, never read.
void TestJpegWriterCore::bytesOutsideTheInputWrittenAsZero() {
    const QByteArray input = QByteArray::fromHex("ffd8ffc0");
    SegmentList list(2);
    list[0].m_nMarker = kSof0;
    list[0].m_nOffset = 2 + 2; // FF C0 at 2, length 17 past the end
    list[0].m_nLength = 17;
    list[1].m_nMarker = kDri;
    list[1].m_nOffset = -40; // before the start
    list[1].m_nLength = 4;
    TableState tables;
    EmptyCatalogues catalogues;
    VectorSink sink;
    const StreamResult result =
        writeRepairedStream(readerOf(input), wholeList(list), {}, tables, catalogues, sink);
    QVERIFY(result.written);
    const QByteArray expected = QByteArray::fromHex("ffd8") + QByteArray::fromHex("ffc0") +
                                QByteArray(17, '\0') + QByteArray(6, '\0') + QByteArray::fromHex("ffd9");
    QCOMPARE(bytesOf(sink), expected);
}

void TestJpegWriterCore::strayMarkersPatchedOnlyInTheirOwnScan() {
    QByteArray jpeg = healthyJpeg();
    const int sos = jpeg.indexOf(QByteArray::fromHex("ffda"));
    const int at = sos + 12; // inside the scan data
    jpeg[at] = char(0xFF);
    jpeg[at + 1] = char(0x12);
    const jpegtest::WalkedImage image = jpegtest::walkSegments(readerOf(jpeg));
    QCOMPARE(int(image.strays.size()), 1);
    QCOMPARE(image.strays[0].m_nSosRelOffset, int64_t(at - sos));

    TableState tables;
    EmptyCatalogues catalogues;
    VectorSink own;
    writeRepairedStream(readerOf(jpeg), wholeList(image.segments), image.strays, tables, catalogues, own);
    QByteArray expected = jpeg;
    expected[at] = '\0';
    QCOMPARE(bytesOf(own), expected);

    StrayMarkerList otherScan = image.strays;
    otherScan[0].m_nScanId += 1;
    VectorSink other;
    writeRepairedStream(readerOf(jpeg), wholeList(image.segments), otherScan, tables, catalogues, other);
    QCOMPARE(bytesOf(other), jpeg);
}

// An Adobe segment as its writers make it: length 14, "Adobe", version 100, two flag words, the transform.
QByteArray adobe(int transform, const char* identifier = "Adobe", int length = 14) {
    QByteArray segment = QByteArray::fromHex("ffee") + char(length >> 8) + char(length & 0xFF) +
                         QByteArray(identifier, 5) + QByteArray::fromHex("0064000000000000");
    segment[15] = char(transform);
    return segment.left(2 + length) + QByteArray(std::max(0, length - 14), '\x11');
}

void TestJpegWriterCore::adobeSegmentKeptOnlyWhereSound_data() {
    QTest::addColumn<QByteArray>("segments"); // put behind the image's SOI, after a JFIF segment
    QTest::addColumn<QByteArray>("kept");     // what the stream holds of them, behind its SOI
    QTest::newRow("YCCK") << adobe(2) << adobe(2);
    QTest::newRow("RGB or CMYK") << adobe(0) << adobe(0);
    QTest::newRow("YCbCr") << adobe(1) << adobe(1);
    QTest::newRow("two: the first") << adobe(2) + adobe(1) << adobe(2);
    QTest::newRow("a damaged one, then a sound one") << adobe(2, "Adobf") + adobe(1) << adobe(1);
    QTest::newRow("length 16") << adobe(2, "Adobe", 16) << QByteArray();
    QTest::newRow("length 12") << adobe(2, "Adobe", 12) << QByteArray();
    QTest::newRow("another identifier") << adobe(2, "Adobf") << QByteArray();
    QTest::newRow("no known transform") << adobe(3) << QByteArray();
    QTest::newRow("another APP14 segment") << QByteArray::fromHex("ffee000631323334") << QByteArray();
}

// The image's colours travel with its tables: a sound Adobe segment, the first one, is written, and nothing
// else of the APP segments.
void TestJpegWriterCore::adobeSegmentKeptOnlyWhereSound() {
    QFETCH(QByteArray, segments);
    QFETCH(QByteArray, kept);
    const QByteArray healthy = healthyJpeg();
    const QByteArray jfif = QByteArray::fromHex("ffe000104a46494600010100000100010000");
    const QByteArray jpeg = healthy.left(2) + jfif + segments + healthy.mid(2);
    const jpegtest::WalkedImage image = jpegtest::walkSegments(readerOf(jpeg));
    TableState tables;
    EmptyCatalogues catalogues;
    VectorSink sink;
    QVERIFY(
        writeRepairedStream(readerOf(jpeg), wholeList(image.segments), image.strays, tables, catalogues, sink)
            .written);
    QCOMPARE(bytesOf(sink), healthy.left(2) + kept + healthy.mid(2));
}

// An Adobe segment cut by the end of the input is no Adobe segment: nothing is read past the input.
void TestJpegWriterCore::adobeSegmentCutShortLeftOut() {
    const QByteArray healthy = healthyJpeg();
    for (int cut = 1; cut < adobe(2).size(); ++cut) {
        const QByteArray jpeg = healthy.left(2) + adobe(2).left(cut);
        SegmentList list(1);
        list[0].m_nMarker = kApp14;
        list[0].m_nOffset = 4;
        list[0].m_nLength = 14;
        TableState tables;
        EmptyCatalogues catalogues;
        VectorSink sink;
        QVERIFY(writeRepairedStream(readerOf(jpeg), wholeList(list), {}, tables, catalogues, sink).written);
        QCOMPARE(bytesOf(sink), QByteArray::fromHex("ffd8ffd9"));
    }
}

QTEST_GUILESS_MAIN(TestJpegWriterCore)
#include "tst_jpeg_writer_core.moc"
