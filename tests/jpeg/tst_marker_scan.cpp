// The marker scan on bytes, without files or the state record: what each scan kind records, and what
// travels (and what must not) in the per-file context from one scan to the next.
#include "jpeg/JpegMarkers.h"
#include "jpeg/MarkerScan.h"
#include "support/JpegBytes.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest>

using namespace lumivex::jpeg;
using jpegtest::be16;
using jpegtest::segment;

namespace {

const QByteArray kSoiBytes = jpegtest::soi();
const QByteArray kEoiBytes = jpegtest::eoi();
// A DQT segment of table 0 whose values are all `value`.
QByteArray dqt67(uint8_t value) {
    return jpegtest::dqt67(0, value);
}
QByteArray sof0() {
    return segment(0xC0, QByteArray::fromHex("080008000803012200021101031101"));
}
QByteArray dht(int length) {
    return segment(0xC4, QByteArray(length - 2, char(0x01)));
}
const QByteArray kSosHeader = QByteArray::fromHex("ffda000c03010002110311003f00");

// SOI APP0 DQT SOF0 DHT SOS, scan data, EOI.
QByteArray baseline(const QByteArray& scanData) {
    return kSoiBytes + segment(0xE0, QByteArray(14, 'j')) + dqt67(7) + sof0() + dht(418) + kSosHeader +
           scanData + kEoiBytes;
}

QByteArray threeImages(const QByteArray& image) {
    return image + '\0' + image + '\0' + image;
}

lumivex::ByteReader reader(const QByteArray& bytes) {
    return lumivex::ByteReader(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

MarkerScan scan(ScanKind kind, const QByteArray& bytes, ScanContext& ctx) {
    ScanInputs in;
    in.fileSize = bytes.size();
    return scanMarkers(kind, reader(bytes), 0, ctx, in);
}

// "D8@0 E0@2 ..." : marker code and position of its FF.
QString markers(const MarkerScan& s) {
    QStringList out;
    for (const Segment& seg : s.segments)
        out << QString::number(seg.m_nMarker & 0xFF, 16).toUpper() + "@" + QString::number(seg.m_nOffset - 2);
    return out.join(' ');
}

QString strays(const MarkerScan& s) {
    QStringList out;
    for (const StrayMarker& m : s.strays)
        out << QString::number(m.m_nSosRelOffset);
    return out.join(' ');
}

// A photo of the given size from cjpeg, whose scan data is that of a real encoder; empty without cjpeg.
QByteArray encoderPhoto(int width, int height, const QStringList& options) {
    QByteArray ppm = QString("P6 %1 %2 255\n").arg(width).arg(height).toLatin1();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ppm += QByteArray(1, char(x * 3 + y)) + char((x ^ y) * 5) + char((x * y) / 7);
    const QString cjpeg = QStandardPaths::findExecutable("cjpeg");
    if (cjpeg.isEmpty())
        return {};
    QProcess process;
    process.start(cjpeg, QStringList{"-quality", "85"} + options);
    process.write(ppm);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

// A position at about `fraction` of the first scan's data with no FF next to it.
int insideScan(const QByteArray& jpeg, double fraction) {
    const int data = jpeg.indexOf(QByteArray::fromHex("ffda")) + 14;
    int p = data + int((jpeg.lastIndexOf(kEoiBytes) - data) * fraction);
    while (uchar(jpeg[p - 1]) == 0xFF || uchar(jpeg[p]) == 0xFF || uchar(jpeg[p + 1]) == 0xFF)
        ++p;
    return p;
}

} // namespace

class TestMarkerScan : public QObject {
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void tableFacts();
    void refusedListStillCollectsStrays();
    void contextsDoNotLeak();
    void thumbnailScansShareTheFileBudget();
    void eoiInsideTheScanData_data();
    void eoiInsideTheScanData();
};

void TestMarkerScan::kinds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("markers");
    QTest::addColumn<QString>("strays");
    QTest::addColumn<bool>("scanEmbedded");

    const QByteArray plain = baseline(QByteArray::fromHex("1234ff00ff12ffd05678"));
    auto at = [&](const QByteArray& part) { return QString::number(plain.indexOf(part)); };
    const int sos = plain.indexOf(kSosHeader);
    const QString head = "D8@0 E0@2 DB@" + at(dqt67(7)) + " C0@" + at(sof0()) + " C4@" + at(dht(418)) +
                         " DA@" + QString::number(sos);
    // FF 12 is stray; FF 00 and RST0 belong in scan data. Offsets count from the SOS marker.
    const QString stray = QString::number(plain.indexOf(QByteArray::fromHex("ff12")) - sos);
    const QString eoiAt = QString::number(plain.size() - 2);
    const int full = int(ScanKind::Full), rescan = int(ScanKind::Rescan), thumb = int(ScanKind::Thumbnail);

    QTest::newRow("empty") << QByteArray() << full << ""
                           << "" << false;
    QTest::newRow("SOI only") << kSoiBytes << full << "D8@0"
                              << "" << false;
    QTest::newRow("no SOI at the start") << plain.mid(1) << full << ""
                                         << "" << false;
    QTest::newRow("baseline, full") << plain << full << head << stray << false;
    QTest::newRow("baseline, rescan records the closing EOI")
        << plain << rescan << head + " D9@" + eoiAt << stray << false;
    QTest::newRow("baseline, thumbnail") << plain << thumb << head << stray << false;
    // Three images, each after a byte of its own (the image count steps one byte past every EOI, so an
    // image right behind one is not counted): only their SOIs are recorded, each searched for its end.
    const QString n1 = QString::number(plain.size() + 1), n2 = QString::number(2 * plain.size() + 2);
    QTest::newRow("three images") << threeImages(plain) << full << "D8@0 D8@" + n1 + " D8@" + n2 << ""
                                  << true;
    // Before any DQT or SOF, a DHT longer than 418 bytes is stepped over unrecorded. The full scan's gate
    // opens at an SOF; the rescan's needs a DQT or a short DHT, so it passes the SOF by too.
    const QByteArray longDhtFirst = kSoiBytes + dht(500) + sof0() + kEoiBytes;
    const QString sofAt = QString::number(2 + 502), endAt = QString::number(longDhtFirst.size() - 2);
    QTest::newRow("long DHT first, full")
        << longDhtFirst << full << "D8@0 C0@" + sofAt + " D9@" + endAt << "" << false;
    QTest::newRow("long DHT first, rescan") << longDhtFirst << rescan << "D8@0 D9@" + endAt << "" << false;
}

void TestMarkerScan::kinds() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QString, markers);
    QFETCH(QString, strays);
    QFETCH(bool, scanEmbedded);
    ScanContext ctx;
    const MarkerScan s = scan(ScanKind(kind), bytes, ctx);
    QCOMPARE(::markers(s), markers);
    QCOMPARE(::strays(s), strays);
    QCOMPARE(s.scanEmbedded, scanEmbedded);
    QCOMPARE(ctx.mainNodes + ctx.thumbNodes, int(s.segments.size()));
    QCOMPARE(ctx.strayMarkers, int(s.strays.size()));
}

void TestMarkerScan::tableFacts() {
    // Four one-table DQTs fill the three prefixes from the first three; two short DHTs count; the SOF's
    // 18th byte after its FF is the third component's table selector; an APP1 holds a complete image.
    const QByteArray thumbnail = kSoiBytes + segment(0xE1, QByteArray()) + kEoiBytes;
    const QByteArray bytes = kSoiBytes + segment(0xE1, QByteArray("Exif\0\0", 6) + thumbnail) + dqt67(1) +
                             dqt67(2) + dqt67(3) + dqt67(4) +
                             segment(0xC0, QByteArray::fromHex("080008000803012200021101031102")) + dht(418) +
                             dht(418) + kSosHeader + QByteArray(16, char(0x55)) + kEoiBytes;
    ScanContext ctx;
    const MarkerScan s = scan(ScanKind::Full, bytes, ctx);
    QCOMPARE(s.tables.dqtSegmentCount, 4);
    for (int t = 0; t < 3; ++t)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(s.tables.dqtPrefixes[t]), 25),
                 QByteArray(25, char(t + 1)));
    QCOMPARE(s.tables.dhtSegmentCount, 2);
    QVERIFY(s.tables.sofTq3Set);
    QCOMPARE(int(s.tables.sofTq3), 2);
    QVERIFY(s.tables.thumbnailsFound);
    const Segment& app1 = s.segments.at(1);
    QCOMPARE(app1.m_nMarker, kApp1);
    QCOMPARE(app1.m_nApp1Hits, uint16_t(2));
    QCOMPARE(app1.embeddedStart(0), int32_t(bytes.indexOf(thumbnail)));
    QCOMPARE(app1.embeddedLength(0), int32_t(thumbnail.size()));
    QVERIFY(s.shortDht && s.dqtSeen && !s.secondSoi);
}

void TestMarkerScan::refusedListStillCollectsStrays() {
    // A list that holds nodes and takes no more (the main list outside a repair run): the scan records
    // no segment and counts no table, but still walks the scan data.
    const QByteArray bytes = baseline(QByteArray::fromHex("ff01ff02"));
    ScanContext ctx;
    ScanInputs in;
    in.fileSize = bytes.size();
    in.listHasNodes = true;
    in.appendsAllowed = false;
    const MarkerScan s = scanMarkers(ScanKind::Rescan, reader(bytes), 0, ctx, in);
    QVERIFY(s.segments.empty());
    QCOMPARE(s.tables.dqtSegmentCount, 0);
    QVERIFY(s.sosFound);
    QCOMPARE(s.sosOffset, int64_t(bytes.indexOf(kSosHeader)));
    QCOMPARE(int(s.strays.size()), 2);
    QVERIFY(s.recorderCalled);
    QCOMPARE(ctx.mainNodes, 0);
}

void TestMarkerScan::contextsDoNotLeak() {
    const QByteArray plain = baseline(QByteArray::fromHex("ff12"));
    ScanContext first;
    const MarkerScan before = scan(ScanKind::Full, plain, first);
    // Another file in a context of its own, then the first file again in a fresh one: the same result,
    // numbered as the first scan of its file.
    ScanContext other;
    QVERIFY(scan(ScanKind::Full, threeImages(plain), other).scanEmbedded);
    scan(ScanKind::Rescan, plain, other);
    QCOMPARE(other.scanId, 2u);
    QCOMPARE(other.mainNodes, 3 + 7);
    ScanContext again;
    const MarkerScan after = scan(ScanKind::Full, plain, again);
    QCOMPARE(markers(after), markers(before));
    QCOMPARE(strays(after), strays(before));
    QCOMPARE(again.scanId, 1u);
    QCOMPARE(after.segments.front().m_nScanId, 1u);
    QCOMPARE(after.strays.front().m_nScanId, 1u);
    QCOMPARE(again.mainNodes, first.mainNodes);
    QCOMPARE(again.searchSteps, first.searchSteps);

    // Within one file's context a list that went over its limit stays so for the later scans.
    ScanContext cut;
    cut.mainOverLimit = true;
    QVERIFY(scan(ScanKind::Rescan, plain, cut).segments.empty());
    QVERIFY(!scan(ScanKind::Thumbnail, plain, cut).segments.empty());
}

void TestMarkerScan::thumbnailScansShareTheFileBudget() {
    const QByteArray thumbnail = kSoiBytes + segment(0xE1, QByteArray()) + kEoiBytes;
    const QByteArray bytes = kSoiBytes + segment(0xE1, QByteArray(64, 'x') + thumbnail) + kEoiBytes;
    ScanContext ctx;
    scan(ScanKind::Full, bytes, ctx);
    QVERIFY(ctx.searchBudget > 0);
    // Earlier scans of the file used up its budget: a cut-out image's scan does not start a new one.
    ctx.searchSteps = ctx.searchBudget;
    const MarkerScan cutOut = scan(ScanKind::Thumbnail, bytes, ctx);
    QVERIFY(cutOut.overLimit);
    QVERIFY(ctx.thumbOverLimit);
    QVERIFY(!ctx.mainOverLimit);
    // The next damaged file's full scan starts afresh.
    ctx.thumbOverLimit = false;
    const MarkerScan next = scan(ScanKind::Full, bytes, ctx);
    QVERIFY(!next.overLimit);
    QCOMPARE(next.segments.at(1).m_nApp1Hits, uint16_t(2));
}

void TestMarkerScan::eoiInsideTheScanData_data() {
    QTest::addColumn<QStringList>("cjpeg");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("stray"); // the FF D9 (or the first of them) is a stray marker
    const QStringList baseline{"-baseline"};
    QTest::newRow("inserted mid-scan") << baseline << "insert" << true;
    QTest::newRow("written over two bytes mid-scan") << baseline << "overwrite" << true;
    QTest::newRow("inserted near the start") << baseline << "insert early" << true;
    QTest::newRow("inserted, restart markers every row") << QStringList{"-restart", "1"} << "insert" << true;
    QTest::newRow("inserted before a restart marker")
        << QStringList{"-restart", "1"} << "insert before restart" << true;
    QTest::newRow("inserted, optimised tables") << QStringList{"-optimize"} << "insert" << true;
    QTest::newRow("inserted, one component") << QStringList{"-grayscale"} << "insert" << true;
    QTest::newRow("inserted, then a stray FF 01 further on") << baseline << "insert, stray" << true;
    // The image's own EOI stays the end of the image, whatever follows it.
    QTest::newRow("the image's EOI, an image appended") << baseline << "append image" << false;
    QTest::newRow("the image's EOI, other bytes appended") << baseline << "append bytes" << false;
    QTest::newRow("the image's EOI, zeros appended") << baseline << "append zeros" << false;
    // A progressive image's scans are not counted: an FF D9 inside them stays as it was.
    QTest::newRow("inserted into a progressive scan") << QStringList{"-progressive"} << "insert" << false;
}

// An FF D9 in the scan data before the frame's MCUs are complete, with more data of the scan behind it,
// is a stray marker; an FF D9 that ends the image is not.
void TestMarkerScan::eoiInsideTheScanData() {
    QFETCH(QStringList, cjpeg);
    QFETCH(QString, damage);
    QFETCH(bool, stray);
    const QByteArray photo = encoderPhoto(160, 120, cjpeg);
    if (photo.isEmpty())
        QSKIP("cjpeg is not installed");
    QByteArray bytes = photo;
    int eoi = photo.size() - 2;
    QStringList expected;
    if (damage == "insert before restart") {
        eoi = photo.indexOf(QByteArray::fromHex("ffd3"), insideScan(photo, 0.4));
        bytes.insert(eoi, kEoiBytes);
    } else if (damage.startsWith("insert") || damage == "overwrite") {
        eoi = insideScan(photo, damage == "insert early" ? 0.05 : 0.4);
        bytes.replace(eoi, damage == "overwrite" ? 2 : 0, kEoiBytes);
    } else if (damage == "append image") {
        bytes += photo;
    } else {
        // A trailer with a marker pair of its own, which is no scan data and stays as it is.
        bytes += damage == "append zeros" ? QByteArray(300, '\0')
                                          : QByteArray("SEFH").repeated(40) + "\xFF\x12" + QByteArray("SEFT");
    }
    const int sos = bytes.indexOf(QByteArray::fromHex("ffda"));
    if (stray)
        expected << QString::number(eoi - sos);
    if (damage == "insert, stray") {
        const int later = insideScan(bytes, 0.7);
        bytes.replace(later, 0, QByteArray::fromHex("ff01"));
        expected << QString::number(later - sos);
    }
    ScanContext ctx;
    const MarkerScan s = scan(ScanKind::Full, bytes, ctx);
    QVERIFY(s.sosFound);
    QCOMPARE(strays(s), expected.join(' '));
}

QTEST_APPLESS_MAIN(TestMarkerScan)
#include "tst_marker_scan.moc"
