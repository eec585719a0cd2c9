// A damaged header told from damaged image data, end to end on real cameras' photos. A frame header whose
// height or width is one bit off leaves data that reads right from its first byte and ends out of place
// against the frame: the size one bit away that the data fills is put back, or the photo fails for its
// header, and is never listed at a size its data does not fill. Huffman tables whose symbols are damaged read
// the data wrong from its first MCU on: the photo fails for its tables. Either way the row leads to a repair
// with a sample, and the photo's own original as the sample brings it back. (Another photo's data and data
// damaged midway fail as damaged image data, with no sample tried: tst_photo_data.)
#include "support/JpegFixtures.h"
#include "support/RequireTestData.h"
#include "support/TestData.h"

#include "common/RowReason.h"
#include "runs/RepairRoad.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace jpegtest;
using lumivex::Reason;
using lumivex::runs::RoadResult;
using lumivex::runs::RowStatus;

namespace {

QByteArray testFile(const QString& relative) {
    return testsupport::readFile(testsupport::sharedTestData(relative));
}

// The photo with `bits` of its frame header's height (or width) flipped.
QByteArray frameSizeFlipped(const QByteArray& jpeg, bool height, int bits) {
    QByteArray out = jpeg;
    for (const int at : photoHeaderSegments(jpeg)) {
        const int marker = uchar(jpeg[at + 1]);
        if (marker != 0xC0 && marker != 0xC1 && marker != 0xC2)
            continue;
        const int field = at + (height ? 5 : 7);
        const int value = (uchar(jpeg[field]) << 8 | uchar(jpeg[field + 1])) ^ bits;
        out[field] = char(value >> 8);
        out[field + 1] = char(value & 0xFF);
        return out;
    }
    return QByteArray();
}

// The photo with `mask` XORed into the byte at `offset` of its `nth` header segment of `marker`.
QByteArray segmentByteFlipped(QByteArray jpeg, int marker, int nth, int offset, int mask) {
    for (const int at : photoHeaderSegments(jpeg)) {
        if (uchar(jpeg[at + 1]) == marker && nth-- == 0) {
            jpeg[at + offset] = char(uchar(jpeg[at + offset]) ^ mask);
            return jpeg;
        }
    }
    return QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(lumivex::Reason)

class TestHeaderFault : public QObject {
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
    void damagedHeader_data();
    void damagedHeader();
    void tablesNearTheSamples_data();
    void tablesNearTheSamples();
};

void TestHeaderFault::damagedHeader_data() {
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QByteArray>("bytes");
    // Reason::None: the photo comes back as it was without a sample; else the reason its row fails with.
    QTest::addColumn<Reason>("withoutSample");

    // 1600x900 sampled 2x1 with an Exif thumbnail; 600x450 sampled 2x2 and 1x1 without; a small progressive
    // photo; a 60x60 photo padded behind its EOI that the header rebuild repairs; a 120x90 photo padded with
    // zeros behind its EOI.
    const QString withThumbnail = "camera-jpeg/tests-45-gps_ifd.jpg";
    const QString sampled22 = "camera-jpeg/orientation-landscape_3.jpg";
    const QString sampled11 = "camera-jpeg/orientation-landscape_1.jpg";
    const QString progressive = "camera-jpeg/tests-32-lens_data.jpeg";
    const QString rebuilt = "camera-jpeg-makes/Pentax_Optio_S4.jpg";
    const QString padded = "camera-jpeg-makes/Olympus_C2040Z.jpg";
    for (const QString& photo : {withThumbnail, sampled22, sampled11, progressive, rebuilt, padded})
        LUMIVEX_REQUIRE_TESTDATA(photo);
    constexpr int kBit9 = 1 << 9;

    // The data fills the frame one bit of the height or width away: it reads on past the stated frame, or
    // ends as a stream ends before it.
    for (const QString& photo : {withThumbnail, sampled22, progressive, rebuilt, padded}) {
        for (const bool height : {true, false}) {
            const QByteArray bytes = frameSizeFlipped(testFile(photo), height, kBit9);
            QTest::newRow(
                qPrintable(QString("%1, its %2 one bit off").arg(photo, height ? "height" : "width")))
                << photo << bytes << Reason::None;
        }
    }
    // Two bits off: no size one bit away fits the data. A thumbnail laid over the frame as stated does not
    // show the photo; laid over the size the data fills, it does.
    QTest::newRow("its height two bits off")
        << withThumbnail << frameSizeFlipped(testFile(withThumbnail), true, 3 * kBit9)
        << Reason::FrameSizeUnfit;
    QTest::newRow("its height two bits off, no thumbnail")
        << sampled11 << frameSizeFlipped(testFile(sampled11), true, 3 * kBit9) << Reason::FrameSizeUnfit;
    // Every table's first 32 symbols XOR 0x5A: the data reads wrong from its first MCU, with entries no
    // encoder writes.
    QTest::newRow("the Huffman symbols XOR 0x5A")
        << rebuilt << huffmanSymbolsDamaged(testFile(rebuilt)) << Reason::HuffmanTableDamaged;
}

void TestHeaderFault::damagedHeader() {
    QFETCH(QString, photo);
    QFETCH(QByteArray, bytes);
    QFETCH(Reason, withoutSample);
    QVERIFY(!bytes.isEmpty());
    QDir().mkpath(m_tmp.path() + "/in");
    const QString input = m_tmp.path() + "/in/p.jpg", sample = m_tmp.path() + "/in/sample.jpg";
    QVERIFY(testsupport::writeFile(input, bytes));
    const QImage sound = decode(testFile(photo));
    QVERIFY(!sound.isNull());

    const RoadResult result = lumivex::runs::RepairOneFile(input);
    const QStringList listed = lumivex::relativePathsOf(result.outputs);
    if (withoutSample == Reason::None) {
        QCOMPARE(result.status, RowStatus::Outputs);
        QVERIFY(listed.contains("p.jpg"));
        QCOMPARE(decodeFile(work() + "/p.jpg"), sound);
    } else {
        // Failed for its header, never listed at the size it states; the row leads to a repair with a sample.
        QCOMPARE(result.status, RowStatus::Failed);
        QVERIFY2(!listed.contains("p.jpg"), qPrintable(QString("listed at %1 x %2")
                                                           .arg(decodeFile(work() + "/p.jpg").width())
                                                           .arg(decodeFile(work() + "/p.jpg").height())));
        QCOMPARE(result.reason.reason, withoutSample);
        QVERIFY(lumivex::sampleMayHelp(result.reason.reason));
    }

    // The photo's own original as the sample brings it back.
    QVERIFY(testsupport::writeFile(sample, testFile(photo)));
    lumivex::runs::EndRun();
    lumivex::runs::BeginRun(work());
    const RoadResult withSample = lumivex::runs::RepairOneFile(input, sample);
    QCOMPARE(withSample.status, RowStatus::Outputs);
    QVERIFY(lumivex::relativePathsOf(withSample.outputs).contains("p.jpg"));
    QCOMPARE(decodeFile(work() + "/p.jpg"), sound);
}

void TestHeaderFault::tablesNearTheSamples_data() {
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("sample");
    // Whether the sample brings back the photo's own pixels; else the row comes out as it does without it.
    QTest::addColumn<bool>("photoBack");
    // A quantization table: the data reads as cleanly with the damaged one, and only the sample tells.
    QTest::addColumn<bool>("onlyTheSampleTells");

    const QString olympus = "camera-jpeg-makes/Olympus_C2040Z.jpg"; // 120x90, small tables of its own
    const QString pentax = "camera-jpeg-makes/Pentax_Optio_S4.jpg"; // 60x60, tables of its own
    const QString landscape = "camera-jpeg/orientation-landscape_3.jpg";
    const QString gps = "camera-jpeg/tests-45-gps_ifd.jpg"; // one DQT segment of two tables
    for (const QString& photo : {olympus, pentax, landscape, gps})
        LUMIVEX_REQUIRE_TESTDATA(photo);
    constexpr int kDqt = 0xDB, kDht = 0xC4;

    // A quantization table off by a bit or two reads the data as cleanly as the photo's own: only the
    // sample tells. Huffman tables off by a bit whose mends fall short of the photo's own pixels.
    QTest::newRow("a quantization table one bit off")
        << landscape << segmentByteFlipped(testFile(landscape), kDqt, 1, 68, 0x10) << testFile(landscape)
        << true << true;
    QTest::newRow("two bits of a segment of two quantization tables")
        << gps << segmentByteFlipped(segmentByteFlipped(testFile(gps), kDqt, 0, 10, 0x01), kDqt, 0, 40, 0x02)
        << testFile(gps) << true << true;
    QTest::newRow("a DC symbol one bit off")
        << pentax << segmentByteFlipped(testFile(pentax), kDht, 0, 23, 0x04) << testFile(pentax) << true
        << false;
    QTest::newRow("an AC symbol one bit off")
        << olympus << segmentByteFlipped(testFile(olympus), kDht, 2, 27, 0x04) << testFile(olympus) << true
        << false;
    QTest::newRow("an AC symbol made a copy of another")
        << olympus << segmentByteFlipped(testFile(olympus), kDht, 3, 33, 0x80) << testFile(olympus) << true
        << false;
    // Tables far from the sample's are the file's own; so is a Huffman table that reads the data clean.
    QTest::newRow("another camera's sample")
        << landscape << segmentByteFlipped(testFile(landscape), kDqt, 1, 68, 0x10) << testFile(gps) << false
        << false;
    QByteArray threeBitsOff = testFile(landscape);
    for (const int offset : {20, 30, 40})
        threeBitsOff = segmentByteFlipped(threeBitsOff, kDqt, 1, offset, 0x01);
    QTest::newRow("three bits of a quantization table")
        << landscape << threeBitsOff << testFile(landscape) << false << false;
    QTest::newRow("a healthy photo, its sample's Huffman symbol one bit off")
        << olympus << testFile(olympus) << segmentByteFlipped(testFile(olympus), kDht, 2, 27, 0x04) << false
        << false;
}

// A table of the photo's header that the sample holds a bit or two off was damaged: the sample's is taken.
void TestHeaderFault::tablesNearTheSamples() {
    QFETCH(QString, photo);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, sample);
    QFETCH(bool, photoBack);
    QFETCH(bool, onlyTheSampleTells);
    QVERIFY(!bytes.isEmpty() && !sample.isEmpty());
    QDir().mkpath(m_tmp.path() + "/in");
    const QString input = m_tmp.path() + "/in/p.jpg", samplePath = m_tmp.path() + "/in/sample.jpg";
    QVERIFY(testsupport::writeFile(input, bytes));
    QVERIFY(testsupport::writeFile(samplePath, sample));

    const RoadResult alone = lumivex::runs::RepairOneFile(input);
    QCOMPARE(alone.status, RowStatus::Outputs);
    const QImage withoutSample = decodeFile(work() + "/p.jpg");
    lumivex::runs::EndRun();
    lumivex::runs::BeginRun(work());
    const RoadResult withSample = lumivex::runs::RepairOneFile(input, samplePath);
    QCOMPARE(withSample.status, RowStatus::Outputs);
    const QImage repaired = decodeFile(work() + "/p.jpg");
    QVERIFY(!repaired.isNull());
    if (onlyTheSampleTells)
        QVERIFY(withoutSample != repaired);
    if (photoBack) {
        QCOMPARE(repaired, decode(testFile(photo)));
    } else {
        QCOMPARE(repaired, withoutSample);
    }
    QCOMPARE(testsupport::readFile(input), bytes); // the input as it was
}

QTEST_GUILESS_MAIN(TestHeaderFault)
#include "tst_header_fault.moc"
