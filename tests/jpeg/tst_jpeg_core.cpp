// Marker scan, order validation, the repaired-stream writers and the known Huffman table catalogue.
#include "JpegEngineRun.h"

#include "jpeg/Hoffmann.h"
#include "jpeg/SaveFile.h"
#include "support/TestData.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace jpegtest;

// Drives the JPEG repair engine from marker scan to written file and compares its results with
// hand-built or Qt-encoded fixtures. Tests write a fixture into one temporary folder, then either
// run the whole repair and read its output from the work folder, or scan the file and call a
// single writer on the result. Scan results travel through the global state record g_data, so a
// test reads the lists there before ReleaseAnalysis empties them. Some tests fill that record by
// hand to reach one stage alone, such as marker validation or the Huffman lookup. The last one
// regenerates the catalogue include and compares it with the one in the source tree.
class TestJpegCore : public QObject {
    Q_OBJECT
private:
    // Holds the fixtures, the work folder and the engine's scratch folder, and removes them all
    // when the test object is destroyed.
    QTemporaryDir m_tmp;
    QString path(const QString& name) const { return m_tmp.path() + "/" + name; }
    // Truncate lets a name be reused from row to row without leftovers of a longer fixture. The
    // local QFile closes on return, so the bytes are on disk before the caller opens the path.
    QString writeFixture(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path(name);
    }
    QString work() const { return m_tmp.path() + "/work"; }

private slots:
    // Runs once, before the other slots. TMPDIR has to be set before the engine asks for its
    // scratch folder; m_tmp already exists by then and is not moved by the change.
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // The engine's scratch folder lives under the temp folder: keep it inside this test's folder.
        qputenv("TMPDIR", m_tmp.path().toLocal8Bit());
        prepareRun(work());
    }
    // QtTest calls this before every test function and again before every data row, so no row sees
    // the outputs or counters of the one before.
    void init() { prepareRun(work()); }

    // QtTest pairs a slot with the one of the same name plus _data and runs it once for each row
    // added there.
    void scanner_data();
    void scanner();
    void validation_data();
    void validation();
    void soundJpegRoundTrip_data();
    void soundJpegRoundTrip();
    void damagedTablesRestored_data();
    void damagedTablesRestored();
    void replacedQuantizationTablesKeepTheirNumbers();
    void strayMarkerNeutralisedAtItsOffset();
    void thumbnailPassesOverMainImage();
    void entryRepairsTheFileItIsGiven();
    void embeddedImagesStopAtTheLimit();
    void hostileInputStaysBounded_data();
    void hostileInputStaysBounded();
    void huffmanLookup_data();
    void huffmanLookup();
    void catalogueGeneratorOutputIsFresh();
};

// Stray offsets count from the FF of the SOS marker, not from the start of the file. With
// dataStart 14, a pair beginning at the second scan byte is expected at 15.
void TestJpegCore::scanner_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("markers");
    QTest::addColumn<QString>("strays");
    QTest::addColumn<int>("scanEmbedded");

    const QByteArray image = baseline("\x11\x22\x33");
    const int dataStart = 14; // SOS marker and a 12-byte header
    QTest::newRow("baseline") << image << "D8 E0 DB C0 C4 DA"
                              << "" << 0;
    QTest::newRow("no EOI") << baseline("\x11\x22\x33", false) << "D8 E0 DB C0 C4 DA"
                            << "" << 0;
    QTest::newRow("stray FF 12") << baseline("\x11\xFF\x12\x13") << "D8 E0 DB C0 C4 DA"
                                 << QString::number(dataStart + 1) << 0;
    // The explicit length 5 is needed because a plain literal would end at its zero byte. The
    // stray is the first FF, at offset 15; the second FF is followed by 00, which is ordinary byte
    // stuffing, and adds no entry.
    QTest::newRow("FF FF 00") << baseline(QByteArray("\x11\xFF\xFF\x00\x13", 5)) << "D8 E0 DB C0 C4 DA"
                              << QString::number(dataStart + 1) << 0;
    // D0 and D7 are the two ends of the restart marker range, so both limits are covered.
    QTest::newRow("restart markers and FF 00 are not strays")
        << baseline(QByteArray("\xFF\x00\xFF\xD0\x12\xFF\xD7", 7)) << "D8 E0 DB C0 C4 DA"
        << "" << 0;
    // The second image's SOI lies behind the first one's EOI, which ends the image: it is no stray, and
    // the appended image is left as it is.
    QTest::newRow("two images") << image + image << "D8 E0 DB C0 C4 DA"
                                << "" << 0;
    // The image count passes over the byte right after an EOI, so an image that follows directly is not
    // counted: three adjacent images still take the sequential walk.
    QTest::newRow("three adjacent images") << image + image + image << "D8 E0 DB C0 C4 DA"
                                           << "" << 0;
    // These fixtures' Huffman tables cannot be read, so their MCUs cannot be counted: an EOI followed by
    // more bytes is not known to end the image, and a pair behind it counts as stray as before.
    QTest::newRow("a stray pair behind the EOI, scan not countable")
        << image + QByteArray("\x11\xFF\x12", 3) << "D8 E0 DB C0 C4 DA"
        << QString::number(image.size() + 1 - findMarker(image, 0xDA)) << 0;
    // One byte between the images is enough for the image count to see the next SOI. Three images
    // counted this way set m_bScanEmbedded, and the list then holds one SOI node per image instead
    // of the segments.
    const QByteArray gap(1, char(0));
    QTest::newRow("three images apart") << image + gap + image + gap + image << "D8 D8 D8"
                                        << "" << 1;
    // The thumbnails are kept apart by the gap byte too, so a count that looked inside APP
    // segments would reach three and switch to the embedded scan.
    const QByteArray twoThumbnails = withApp1(image, image + gap + image);
    // Thumbnails inside the main image's APP segments are never counted as further images of the file,
    // also when the file lacks its final EOI.
    QTest::newRow("two thumbnails, file cut short")
        << twoThumbnails.left(twoThumbnails.size() - 2) << "D8 E1 E0 DB C0 C4 DA"
        << "" << 0;
    QTest::newRow("two thumbnails, file complete") << twoThumbnails << "D8 E1 E0 DB C0 C4 DA"
                                                   << "" << 0;
    // The APP1 claims 65535 bytes but only two follow its length field. It still gets its node,
    // and the walk ends there.
    QTest::newRow("length past the end") << soi() + QByteArray::fromHex("ffe1ffff0102") << "D8 E1"
                                         << "" << 0;
    // After the second SOI the segments in between get no nodes: the DQT is missing from the
    // expected list, while the closing EOI is in it.
    QTest::newRow("second SOI") << soi() + app0() + QByteArray::fromHex("0001") + soi() + dqt67(0, 2) + eoi()
                                << "D8 E0 D8 D9"
                                << "" << 0;
    QTest::newRow("not a JPEG") << QByteArray::fromHex("00d8ffdb") << ""
                                << "" << 0;
    QTest::newRow("empty") << QByteArray() << ""
                           << "" << 0;
    QTest::newRow("SOI only") << soi() << "D8"
                              << "" << 0;
}

// The list comparisons come before ReleaseAnalysis, since that call frees the nodes they walk.
void TestJpegCore::scanner() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, markers);
    QFETCH(QString, strays);
    QFETCH(int, scanEmbedded);
    const QString file = writeFixture("scan.jpg", bytes);
    jpg_repair engine;
    lumivex::InputFile input;
    scanFile(engine, input, file);
    QCOMPARE(markerList(g_data.m_pMarkerList.head), markers);
    QCOMPARE(strayList(), strays);
    QCOMPARE(g_data.m_bScanEmbedded, scanEmbedded);
    QCOMPARE(g_data.m_nOriginalFileSize, int64_t(bytes.size()));
    engine.ReleaseAnalysis();
}

// Lists are written as marker codes; "DB:0" gives a node a length field of 0, "DB:43" of 0x43.
void TestJpegCore::validation_data() {
    // sofTq3 and dqtCount matter only where a DQT has length 0x43, that is 67 = 2 length bytes, 1
    // table byte and 64 values. The other rows use 5 and 0, which would not pass as a matching
    // pair.
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("sofTq3");
    QTest::addColumn<int>("dqtCount");
    QTest::addColumn<int>("selector");
    QTest::addColumn<uint>("expected");
    QTest::newRow("complete") << "D8 E0 DB C0 C4 DA D9" << 5 << 0 << 0 << 1u;
    QTest::newRow("without SOI and EOI") << "DB C0 C4 DA" << 5 << 0 << 0 << 1u;
    QTest::newRow("COM among tables") << "D8 DB C0 C4 FE DA" << 5 << 0 << 0 << 1u;
    QTest::newRow("APP1 between tables") << "D8 DB E1 C0 C4 DA" << 5 << 0 << 0 << 1u;
    QTest::newRow("RST before the scan") << "D8 DB C0 C4 D0 DA D9" << 5 << 0 << 0 << 1u;
    // Every needed marker is present here, so the row fails on order alone.
    QTest::newRow("scan before the tables") << "D8 DA DB C0 C4 D9" << 5 << 0 << 0 << 0u;
    QTest::newRow("SOF3 is no frame header") << "D8 DB C3 C4 DA" << 5 << 0 << 0 << 0u;
    // An empty DHT counts as no table at all, whereas the empty COM in the next row does no harm
    // because comments are not required.
    QTest::newRow("zero-length DHT") << "D8 DB C0 C4:0 DA" << 5 << 0 << 0 << 0u;
    QTest::newRow("zero-length COM") << "D8 DB C0 FE:0 C4 DA" << 5 << 0 << 0 << 1u;
    // With 1 in sofTq3 the frame refers to tables 0 and 1, so two one-table segments are needed.
    // One segment, as in the next row, is rejected.
    QTest::newRow("one-table DQTs match the frame") << "D8 DB:43 DB:43 C0 C4 DA" << 1 << 2 << 0 << 1u;
    QTest::newRow("one-table DQTs short of the frame") << "D8 DB:43 DB:43 C0 C4 DA" << 1 << 1 << 0 << 0u;
    QTest::newRow("selector above 2 is not tested") << "D8 DB:43 C0 C4 DA" << 5 << 1 << 0 << 1u;
    QTest::newRow("empty") << "" << 0 << 0 << 0 << 0u;
    // Selector 1 asks for the second image; with a single image in the list there is nothing to
    // validate and the result is 0.
    QTest::newRow("second image of one") << "D8 DB C0 C4 DA D9" << 5 << 0 << 1 << 0u;
    QTest::newRow("second image") << "D8 DB C0 C4 DA D9 D8 DB C0 C4 DA D9" << 5 << 0 << 1 << 1u;
    // A rescan appends the thumbnail right behind the main image, whose scan has no EOI node.
    QTest::newRow("second image after a scan without EOI")
        << "D8 DB C0 C4 DA D8 DB C0 C4 DA D9" << 5 << 0 << 1 << 1u;
}

void TestJpegCore::validation() {
    QFETCH(QString, list);
    QFETCH(int, sofTq3);
    QFETCH(int, dqtCount);
    QFETCH(int, selector);
    QFETCH(uint, expected);
    // Empties the global lists first, because the head and tail pointers are overwritten below and
    // nodes still hanging there would be lost.
    jpg_repair().ReleaseAnalysis();
    std::vector<SegmentNode*> nodes;
    for (const QString& item : list.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(':');
        auto* node = new SegmentNode;
        // Both parts are hexadecimal: "DB:43" becomes marker 0xFFDB with length 67.
        node->m_nMarker = uint16_t(0xFF00 | parts[0].toUInt(nullptr, 16));
        // The default length 10 is neither 0 nor 0x43, so a plain code triggers neither the
        // empty-segment rule nor the one-table rule.
        node->m_nLength = parts.size() > 1 ? uint16_t(parts[1].toUInt(nullptr, 16)) : 10;
        if (!nodes.empty())
            nodes.back()->m_pNext = node;
        nodes.push_back(node);
    }
    // The empty row yields no nodes, and head and tail must then both be null.
    g_data.m_pMarkerList.head = nodes.empty() ? nullptr : nodes.front();
    g_data.m_pMarkerList.tail = nodes.empty() ? nullptr : nodes.back();
    g_data.m_nSofTq3 = uint8_t(sofTq3);
    g_data.m_nDqtSegmentCount = dqtCount;
    QCOMPARE(SaveFile().ValidateMarkers(selector), expected);
    // The nodes were made with new but belong to the global list by now, so the engine frees them
    // as it does those of a real scan.
    jpg_repair().ReleaseAnalysis();
}

void TestJpegCore::soundJpegRoundTrip_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("quality");
    // 97 and 61 are not multiples of 8, so the last blocks in both directions are only partly
    // covered by the picture.
    QTest::newRow("97x61 q85") << 97 << 61 << 85;
    QTest::newRow("16x16 q100") << 16 << 16 << 100;
    QTest::newRow("300x200 q20") << 300 << 200 << 20;
}

void TestJpegCore::soundJpegRoundTrip() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, quality);
    const QByteArray sound = qtJpeg(width, height, quality);
    const QString file = writeFixture("sound.jpg", sound);
    repairFile(file);
    QCOMPARE(g_data.m_listRepairOutputs, QStringList{"/sound.jpg"});
    QCOMPARE(g_data.m_nInvalidFiles, 0);
    // Pixels are compared rather than bytes, since the output leaves out the application segments
    // and so differs from the input file.
    const QImage repaired = decodeFile(work() + "/sound.jpg");
    QCOMPARE(repaired, decode(sound));
    // Application segments are not carried over.
    QCOMPARE(findMarker(testsupport::readFile(work() + "/sound.jpg"), 0xE0), -1);
    QVERIFY(QDir(lumivex::jpeg::scratchFolder()).entryList(QDir::Files).isEmpty());
}

namespace {

// The DHT segments of a Qt-encoded JPEG: the example tables of the JPEG standard, K.3, K.5, K.4, K.6.
QList<QByteArray> qtHuffmanSegments() {
    const QByteArray jpeg = qtJpeg(16, 16);
    QList<QByteArray> segments;
    // The length field counts itself but not the two marker bytes, hence length + 2 to cut out a
    // whole segment.
    for (int at = findMarker(jpeg, 0xC4); at >= 0; at = findMarker(jpeg, 0xC4, at + 2)) {
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        segments << jpeg.mid(at, length + 2);
    }
    return segments;
}

// One DHT segment holding the tables of the given single-table segments, in order.
QByteArray combined(const QList<QByteArray>& singles) {
    // Dropping four bytes removes each marker and length field, leaving the table itself. The four
    // standard tables give 29 + 179 + 29 + 179 = 416 bytes, so the joint segment has a length
    // field of 418.
    QByteArray body;
    for (const QByteArray& s : singles)
        body += s.mid(4);
    return segment(0xC4, body);
}

} // namespace

void TestJpegCore::damagedTablesRestored_data() {
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("damageHuffman");
    QTest::addColumn<bool>("damageQuantization");
    QTest::newRow("Huffman symbols, q85") << 85 << true << false;
    QTest::newRow("quantization values, q85") << 85 << false << true;
    QTest::newRow("quantization values, q50") << 50 << false << true;
    QTest::newRow("both, q75") << 75 << true << true;
}

// A table damaged after the bytes the catalogues compare comes back as the catalogue's entry, which for
// an encoder's standard tables is the table the encoder wrote.
void TestJpegCore::damagedTablesRestored() {
    QFETCH(int, quality);
    QFETCH(bool, damageHuffman);
    QFETCH(bool, damageQuantization);
    const QByteArray sound = qtJpeg(120, 80, quality);
    // The repaired sound file is the reference. It is read into memory before the second run
    // starts.
    repairFile(writeFixture("a.jpg", sound));
    const QByteArray repairedSound = testsupport::readFile(work() + "/a.jpg");
    QVERIFY(!repairedSound.isEmpty());

    QByteArray damaged = sound;
    if (damageHuffman) {
        // Length 0x00B5 is 181, a single AC table with 162 symbols. Symbols start 21 bytes into
        // the segment, so bytes 40 to 59 hit symbols 19 to 38 and leave the code counts as they
        // were.
        const int ac = damaged.indexOf(QByteArray::fromHex("ffc400b5"));
        QVERIFY(ac > 0);
        for (int i = ac + 40; i < ac + 60; ++i)
            damaged[i] = char(0x00);
    }
    if (damageQuantization) {
        // The values start 5 bytes in, behind marker, length and table byte. The first 30 stay
        // intact for the lookup and the remaining 34 become 1.
        const int dqt = findMarker(damaged, 0xDB);
        QVERIFY(dqt > 0);
        for (int i = dqt + 5 + 30; i < dqt + 5 + 64; ++i)
            damaged[i] = char(0x01);
    }
    // Starts a fresh run in the middle of the test, so the output list checked below names b.jpg
    // alone.
    prepareRun(work());
    repairFile(writeFixture("b.jpg", damaged));
    QCOMPARE(g_data.m_listRepairOutputs, QStringList{"/b.jpg"});
    QCOMPARE(testsupport::readFile(work() + "/b.jpg"), repairedSound);
    QCOMPARE(decodeFile(work() + "/b.jpg"), decode(sound));
}

// Quantization tables replaced from the catalogue keep the numbers the frame header refers to, and a
// fourth replacement in one stream is written like the others.
void TestJpegCore::replacedQuantizationTablesKeepTheirNumbers() {
    const QByteArray jpeg = qtJpeg(32, 32, 75);
    const int first = findMarker(jpeg, 0xDB);
    const int second = findMarker(jpeg, 0xDB, first + 2);
    const QByteArray luminance = jpeg.mid(first + 5, 64), chrominance = jpeg.mid(second + 5, 64);
    // The first segment carries tables 0 and 1 together (length 2 + 2 * 65 = 132); the three after
    // it carry one table each, numbered 2, 1 and 3. Everything from the frame header on is taken
    // over from the encoded image.
    const QByteArray bytes = soi() + segment(0xDB, '\0' + luminance + '\1' + chrominance) +
                             segment(0xDB, '\2' + luminance) + segment(0xDB, '\1' + chrominance) +
                             segment(0xDB, '\3' + chrominance) + jpeg.mid(findMarker(jpeg, 0xC0));
    const QString file = writeFixture("tables.jpg", bytes);
    jpg_repair engine;
    lumivex::InputFile input;
    scanFile(engine, input, file);
    QFile out(path("tables-out.jpg"));
    QVERIFY(out.open(QIODevice::ReadWrite | QIODevice::Truncate));
    QVERIFY(SaveFile().WriteRepairedJpeg(out, 0));
    out.close();
    engine.ReleaseAnalysis();
    const QByteArray written = testsupport::readFile(path("tables-out.jpg"));
    QList<int> oneTableNumbers;
    int segments = 0;
    // Stops at the frame header, so bytes in later segments cannot be taken for a DQT.
    for (int at = findMarker(written, 0xDB); at >= 0 && at < findMarker(written, 0xC0);
         at = findMarker(written, 0xDB, at + 2)) {
        ++segments;
        // Only the low length byte is tested: 0x43 marks a one-table segment, while the joint one
        // has 0x84. The byte after it holds the table number.
        if (uchar(written[at + 3]) == 0x43)
            oneTableNumbers << int(written[at + 4]);
    }
    QCOMPARE(segments, 4);
    QCOMPARE(oneTableNumbers, (QList<int>{2, 1, 3}));
}

void TestJpegCore::strayMarkerNeutralisedAtItsOffset() {
    QByteArray bytes = qtJpeg(64, 64);
    const int sos = findMarker(bytes, 0xDA);
    const int dataStart = sos + 2 + ((uchar(bytes[sos + 2]) << 8) | uchar(bytes[sos + 3]));
    // Aims at the middle of the scan data; the 2 taken off is the EOI marker.
    int at = dataStart + (bytes.size() - 2 - dataStart) / 2;
    // Moves on until neither neighbour of the planted pair is FF. An FF in front would form a
    // stray of its own one byte earlier and spoil the expected offset.
    while (uchar(bytes[at - 1]) == 0xFF || uchar(bytes[at + 2]) == 0xFF)
        ++at;
    bytes[at] = char(0xFF);
    bytes[at + 1] = char(0x12);
    const QString file = writeFixture("stray.jpg", bytes);

    jpg_repair engine;
    lumivex::InputFile input;
    scanFile(engine, input, file);
    QCOMPARE(strayList(), QString::number(at - sos));
    QFile out(path("stray-out.jpg"));
    QVERIFY(out.open(QIODevice::ReadWrite | QIODevice::Truncate));
    QVERIFY(SaveFile().WriteRepairedJpeg(out, 0));
    out.close();
    engine.ReleaseAnalysis();

    const QByteArray written = testsupport::readFile(path("stray-out.jpg"));
    // Read after ReleaseAnalysis, so the writer's record of where SOS lies in the output has to
    // outlive that call.
    const int outSos = int(g_data.m_nOutSosOffset);
    QByteArray expectedScan = bytes.mid(sos, bytes.size() - 2 - sos);
    // Neutralising replaces only the FF, turning FF 12 into 00 12. The scan keeps its length and
    // every later byte its place.
    expectedScan[at - sos] = char(0x00);
    QCOMPARE(written.mid(outSos), expectedScan + eoi());
}

void TestJpegCore::thumbnailPassesOverMainImage() {
    // A stray marker in the main image's scan data must not be patched into the thumbnail.
    QByteArray main = qtJpeg(200, 150);
    // SOS marker and header take 14 bytes, so 40 lands inside the scan data.
    const int at = findMarker(main, 0xDA) + 40;
    main[at] = char(0xFF);
    main[at + 1] = char(0x12);
    const QByteArray thumbnail = qtJpeg(32, 24);
    const QString file = writeFixture("exif.jpg", withApp1(main, thumbnail));
    repairFile(file);
    QCOMPARE(g_data.m_listRepairOutputs, (QStringList{"/exif.jpg", "/exif_[T1].jpg"}));
    QByteArray expectedThumbnail = thumbnail;
    expectedThumbnail.remove(2, findMarker(thumbnail, 0xDB) - 2); // the thumbnail's APP0 is left out
    // The thumbnail is compared byte for byte, which would expose a patch meant for the main
    // image. The main image is checked by size only, as the planted pair has altered its data.
    QCOMPARE(testsupport::readFile(work() + "/Thumbnail Repaired/exif_[T1].jpg"), expectedThumbnail);
    QCOMPARE(decodeFile(work() + "/exif.jpg").size(), QSize(200, 150));
}

// The engine entry opens the path it is handed, and the save stage (main image and thumbnail) reads
// that input as the entry holds it; the source path of the state record is not opened again.
void TestJpegCore::entryRepairsTheFileItIsGiven() {
    const QByteArray main = qtJpeg(120, 90), thumbnail = qtJpeg(32, 24);
    const QString file = writeFixture("given.jpg", withApp1(main, thumbnail));
    // No such file exists, so a stage that opened the source path again would fail here instead of
    // quietly reading the same bytes.
    g_data.m_strSourcePath = path("absent.jpg");
    g_data.m_strFileName = "/given.jpg";
    g_data.m_strCurrentSuffix = "jpg";
    jpg_repair().RepairFileBySuffix(file);
    QCOMPARE(g_data.m_listRepairOutputs, (QStringList{"/given.jpg", "/given_[T1].jpg"}));
    QCOMPARE(decodeFile(work() + "/given.jpg"), decode(main));
    QCOMPARE(decodeFile(work() + "/Thumbnail Repaired/given_[T1].jpg"), decode(thumbnail));
}

void TestJpegCore::embeddedImagesStopAtTheLimit() {
    // An APP1 segment packed with 3000 tiny complete images: entries stop at 1024, and the hit count
    // still says two per complete entry.
    QByteArray images;
    // Each image takes 8 bytes: SOI, an empty APP1 of length 2, and EOI. 3000 of them make 24000
    // bytes, which still fits one segment.
    for (int i = 0; i < 3000; ++i)
        images += QByteArray::fromHex("ffd8ffe10002ffd9");
    const QByteArray bytes = soi() + segment(0xE1, images) + eoi();
    const QString file = writeFixture("many.jpg", bytes);
    lumivex::InputFile input;
    QVERIFY(input.open(file) == lumivex::InputFile::OpenResult::Ok);
    // The node is built directly, without a full scan, so the fields a scan would set are filled
    // in by hand.
    g_data.m_nAnalysedFileSize = input.size();
    g_data.m_bScanEmbedded = 0;
    jpg_repair engine;
    engine.ReleaseAnalysis();
    uint8_t block[71];
    // Offset 2 is the APP1 marker right behind the SOI; the same position goes to AddMarkerNode.
    jpg_repair::ReadBlock(input.reader(), 2, block, sizeof block);
    engine.AddMarkerNode(g_data.m_pMarkerList.head, g_data.m_pMarkerList.tail, block, 2, input.reader());
    const SegmentNode* node = g_data.m_pMarkerList.head;
    QVERIFY(node);
    QCOMPARE(int(node->m_nEmbeddedStart.size()), 1024);
    QCOMPARE(int(node->m_nApp1Hits), 2048);
    // Index 1023 is the last stored entry and must still have its full length of 8. Index 1024
    // lies past the end and must give 0 rather than read outside the list.
    QCOMPARE(node->embeddedLength(1023), 8);
    QCOMPARE(node->embeddedStart(1024), 0);
    engine.ReleaseAnalysis();
}

void TestJpegCore::hostileInputStaysBounded_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray tables = soi() + dqt67(0, 1) + sof0(8, 8);
    const QList<QByteArray> k = qtHuffmanSegments();
    QTest::newRow("DHT of length 2000") << tables + k[0] + segment(0xC4, QByteArray(1998, char(0x10))) +
                                               sos3() + QByteArray(100, char(0x55)) + eoi();
    // Sixteen counts of 255 announce 4080 symbols where 399 exist. The length field is 418, the
    // same as for the standard four-table set, so length alone does not rule it out; a second
    // table would start at 21 + 4080 = 4101, far behind the segment's 420 bytes.
    QTest::newRow("single DHT with counts past its end")
        << tables +
               segment(0xC4,
                       QByteArray(1, char(0x00)) + QByteArray(16, char(0xFF)) + QByteArray(399, char(1))) +
               sos3() + QByteArray(100, char(0x55)) + eoi();
    QByteArray comments = soi();
    // Each comment is 4 bytes, which gives about 2.6 million segments in one file.
    while (comments.size() < 10 * 1024 * 1024)
        comments += QByteArray::fromHex("fffe0002");
    QTest::newRow("10 MB of empty comments") << comments;
    QByteArray tiny = soi() + app0() + QByteArray::fromHex("0000");
    for (int i = 0; i < 3000; ++i)
        tiny += soi() + dqt67(0, 1) + eoi();
    QTest::newRow("many tiny images behind a second SOI") << tiny + eoi();
    QByteArray open = soi() + app0() + soi();
    for (int i = 0; i < 20000; ++i)
        open += QByteArray::fromHex("ffd8ffdb");
    QTest::newRow("images that never close") << open;
    QByteArray strays = tables + k[0] + sos3();
    for (int i = 0; i < 300000; ++i)
        strays += QByteArray::fromHex("ff12");
    QTest::newRow("scan data full of stray markers") << strays + eoi();
}

// The rows prescribe no repair result. What counts is that the run returns, frees both global
// lists and leaves no scratch file behind.
void TestJpegCore::hostileInputStaysBounded() {
    QFETCH(QByteArray, bytes);
    const QString file = writeFixture("hostile.jpg", bytes);
    repairFile(file);
    QVERIFY(g_data.m_pMarkerList.head == nullptr && g_data.m_pStrayMarkerList.head == nullptr);
    QVERIFY(QDir(lumivex::jpeg::scratchFolder()).entryList(QDir::Files).isEmpty());
}

void TestJpegCore::huffmanLookup_data() {
    QTest::addColumn<QByteArray>("segmentBytes");
    QTest::addColumn<int>("dhtCount");
    QTest::addColumn<QByteArray>("expected"); // empty: no match

    const QList<QByteArray> k = qtHuffmanSegments(); // K.3, K.5, K.4, K.6
    // Stops before k is indexed below if the encoder did not write its four tables as separate
    // segments.
    QVERIFY(k.size() == 4);
    const QByteArray k3546 = combined({k[0], k[1], k[2], k[3]});
    const QByteArray k3456 = combined({k[0], k[2], k[1], k[3]});
    QTest::newRow("standard set, one DHT") << k3546 << 1 << k3546;
    QTest::newRow("standard set, four DHTs") << k3546 << 4 << k3546;
    QTest::newRow("other order, one DHT") << k3456 << 1 << k3456;
    // Both orders have the same length and start with K.3, so the leading bytes cannot tell them
    // apart. With a count other than 1 the table headers are not compared, and the Qt order is
    // what comes back.
    QTest::newRow("other order without the header check") << k3456 << 2 << k3546;
    QByteArray otherCounts = k3456;
    // Index 64 skips 4 bytes of marker and length, two DC tables of 29 bytes, then the class byte
    // and the first count of K.5. Its number of 2-bit codes goes from 2 to 3, which only the
    // header check can notice.
    otherCounts[4 + 29 + 29 + 2] = char(0x03); // a code count of the third table
    QTest::newRow("third table differs, one DHT") << otherCounts << 1 << QByteArray();
    for (int i = 0; i < 4; ++i) {
        QByteArray damaged = k[i];
        // Symbols start at byte 21, so the first three survive. A match therefore must not depend
        // on anything from byte 24 on.
        for (int j = 24; j < damaged.size(); ++j)
            damaged[j] = char(0xEE);
        QTest::newRow(qPrintable(QString("single table %1 with damaged symbols").arg(i)))
            << damaged << 4 << k[i];
    }
    QTest::newRow("length no group serves") << dhtOfLength(24) << 4 << QByteArray();
    QTest::newRow("length 420") << dhtOfLength(420) << 4 << QByteArray();
    // 31 is the length field of a standard DC table (2 + 29), so a group exists for it but no
    // entry in it fits.
    QTest::newRow("unknown table of a served length") << dhtOfLength(31) << 4 << QByteArray();
}

void TestJpegCore::huffmanLookup() {
    QFETCH(QByteArray, segmentBytes);
    QFETCH(int, dhtCount);
    QFETCH(QByteArray, expected);
    const unsigned length = (uchar(segmentBytes[2]) << 8) | uchar(segmentBytes[3]);
    g_data.m_nDhtSegmentCount = dhtCount;
    // The table headers as the writer supplies them for a single DHT segment.
    int offset = 21;
    // Adds the 16 code counts to find the end of the first table. For K.3 that is 21 + 12 = 33,
    // where the second table's header begins.
    for (int i = 5; i < 21; ++i)
        offset += uchar(segmentBytes[i]);
    for (int t = 0; t < 3; ++t) {
        // A header needs its full 17 bytes inside the segment; otherwise -1 marks the table as
        // absent and the bytes past the end are stored as zero.
        g_data.m_nDhtTableOffsets[t] = offset + 17 <= segmentBytes.size() ? offset : -1;
        for (int i = 0; i < 17; ++i)
            g_data.m_bufDhtTableHeaders[t][i] =
                offset + i < segmentBytes.size() ? uchar(segmentBytes[offset + i]) : 0;
        int sum = 0;
        for (int i = 1; i <= 16 && offset + i < segmentBytes.size(); ++i)
            sum += uchar(segmentBytes[offset + i]);
        // Steps over the header and its symbols to the next table. Once past the end, the sum
        // stays 0 and the remaining tables come out as absent too.
        offset += 17 + sum;
    }
    uint8_t prefix[29] = {};
    // PrefixSize must not exceed the 29 bytes of the buffer; the qMin only guards against reading
    // past a short segment.
    memcpy(prefix, segmentBytes.constData(),
           size_t(qMin(Hoffmann::PrefixSize(length), int(segmentBytes.size()))));
    // The 0xAB fill makes an untouched buffer recognisable: without a match the length must be 0
    // and the first byte still 0xAB.
    memset(g_data.m_bufDhtReplacement, 0xAB, sizeof g_data.m_bufDhtReplacement);
    Hoffmann().FixHuffmanTable(prefix, length);
    if (expected.isEmpty()) {
        QCOMPARE(g_data.m_nDhtReplacementLength, 0);
        QCOMPARE(uchar(g_data.m_bufDhtReplacement[0]), uchar(0xAB));
    } else {
        QCOMPARE(g_data.m_nDhtReplacementLength, int(expected.size()));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(g_data.m_bufDhtReplacement), expected.size()),
                 expected);
    }
}

// Needs LUMIVEX_SOURCE_DIR in the environment and python3 on the path. The generator writes into
// the temporary folder, so the source tree stays unchanged.
void TestJpegCore::catalogueGeneratorOutputIsFresh() {
    const QString source = QString::fromLocal8Bit(qgetenv("LUMIVEX_SOURCE_DIR"));
    const QString fresh = path("KnownDhtCatalogue.inc");
    QProcess generator;
    generator.start("python3", {source + "/tools/gen_known_dht_catalogue.py", fresh});
    QVERIFY(generator.waitForFinished(60000));
    QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
    QCOMPARE(testsupport::readFile(fresh), testsupport::readFile(source + "/jpeg/KnownDhtCatalogue.inc"));
    int total = 0;
    for (int i = 0; i < Hoffmann::EntryCount(); ++i) {
        int size = 0;
        Hoffmann::EntryBytes(i, &size);
        total += size;
    }
    // Entry count and byte total are fixed numbers. A deliberate change to the catalogue has to
    // update them here as well as the generated include.
    QCOMPARE(Hoffmann::EntryCount(), 141);
    QCOMPARE(total, 16526);
}

// The guiless main creates a QCoreApplication only, which is enough because QImage needs no
// display.
QTEST_GUILESS_MAIN(TestJpegCore)
#include "tst_jpeg_core.moc"
