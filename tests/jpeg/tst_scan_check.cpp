// The walk of a stream's entropy-coded data, code by code and restart interval by restart interval: whether
// it reads right with the stream's tables, and what it shows of the restart markers.
#include "support/JpegFixtures.h"
#include "support/RequireTestData.h"
#include "support/TestData.h"

#include "common/Limits.h"
#include "jpeg/PhotoEvidence.h"
#include "jpeg/RestartOrder.h"
#include "jpeg/ScanCheck.h"
#include "jpeg/ScanScript.h"
#include "jpeg/StreamWriter.h"
#include "jpeg/TableEvidence.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace jpegtest;
using lumivex::jpeg::judgePhotosData;
using lumivex::jpeg::ScanCheck;

namespace {

ScanCheck walk(const QByteArray& jpeg, bool dataWhole = false) {
    return lumivex::jpeg::checkScans(
        lumivex::ByteReader(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size())),
        dataWhole);
}

// The stream with its restart markers put in order as `order` says, passed in pieces of `piece` bytes.
QByteArray putInOrder(const QByteArray& jpeg, const lumivex::jpeg::RestartOrder& order, int piece) {
    lumivex::jpeg::VectorSink sink;
    lumivex::jpeg::RestartSequence sequence(sink);
    sequence.choose(order);
    for (int at = 0; at < jpeg.size(); at += piece) {
        const int size = std::min(piece, int(jpeg.size()) - at);
        if (!sequence.write(reinterpret_cast<const uint8_t*>(jpeg.constData()) + at, size))
            return QByteArray();
    }
    sequence.finish();
    return QByteArray(reinterpret_cast<const char*>(sink.bytes.data()), int(sink.bytes.size()));
}

QImage grey(int width, int height) {
    return testImage(width, height).convertToFormat(QImage::Format_Grayscale8);
}

// The photo with a bit of the size of one of its table's commonest symbols (its first) flipped such that
// the table still reads as sound: nothing but the data can tell. Empty where no such bit is found.
QByteArray commonestSymbolChanged(const QByteArray& jpeg, int table) {
    for (int flip = 0; flip < 12; ++flip) {
        const QByteArray flipped = huffmanBitFlipped(jpeg, table, flip / 4, flip % 4);
        for (const int at : photoHeaderSegments(flipped)) {
            const int end = at + 2 + (uchar(flipped[at + 2]) << 8 | uchar(flipped[at + 3]));
            const int tableAt = huffmanTables(flipped).value(table);
            if (uchar(flipped[at + 1]) != 0xC4 || tableAt < at || tableAt >= end)
                continue;
            if (!lumivex::jpeg::readHuffmanTables(reinterpret_cast<const uint8_t*>(flipped.constData()) + at,
                                                  end - at)
                     .damaged)
                return flipped;
        }
    }
    return QByteArray();
}

// A progressive grey stream whose first scan refines the DC coefficients: one bit a block and no code, so
// that the reader stands less than a byte from where it started after every block. `dataBytes` of data
// with one restart marker 16 bytes before its end (and a DRI of `interval` where it is not 0).
QByteArray dcRefinementStream(int dataBytes, int interval = 0) {
    const int width = 2048, blocks = dataBytes * 8;
    const int height = 8 * ((blocks + width / 8 - 1) / (width / 8));
    QByteArray jpeg("\xFF\xD8\xFF\xC2\x00\x0B\x08", 7);
    jpeg += char(height >> 8);
    jpeg += char(height & 0xFF);
    jpeg += char(width >> 8);
    jpeg += char(width & 0xFF);
    jpeg += QByteArray("\x01\x01\x11\x00", 4);
    if (interval > 0)
        jpeg += QByteArray("\xFF\xDD\x00\x04", 4) + char(interval >> 8) + char(interval & 0xFF);
    jpeg += QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x10", 10);
    QByteArray data(dataBytes, '\x55');
    data.insert(dataBytes - 16, QByteArray("\xFF\xD0", 2));
    return jpeg + data + QByteArray("\xFF\xD9", 2);
}

// A photo of cjpeg's; the test is skipped where cjpeg is not installed.
#define CJPEG(var, image, ...)                                                                               \
    const QByteArray var = cjpegJpeg(image, QStringList{__VA_ARGS__});                                       \
    if (var.isEmpty())                                                                                       \
        QSKIP("cjpeg is not installed");

} // namespace

class TestScanCheck : public QObject {
    Q_OBJECT
private slots:
    void soundStreamsReadThrough_data();
    void soundStreamsReadThrough();
    void whereTheDataGoesWrong_data();
    void whereTheDataGoesWrong();
    void dataThatIsAllThereCannotEndEarly();
    void restartMarkersOutOfPlace_data();
    void restartMarkersOutOfPlace();
    void theIntervalTheDataShows_data();
    void theIntervalTheDataShows();
    void damagedEntries_data();
    void damagedEntries();
    void aSymbolOneBitOff_data();
    void aSymbolOneBitOff();
    void workFollowsTheBytes_data();
    void workFollowsTheBytes();
    void restartOrderPutsMarkersInOrder_data();
    void restartOrderPutsMarkersInOrder();
    void keptMarksDoNotGrowWithTheMarkers();
    void copiesOfTheMarksKeepTheirOwn_data();
    void copiesOfTheMarksKeepTheirOwn();
    void theDensestLostMarkersAreAllPutBack();
    void passesOutOfOrder_data();
    void passesOutOfOrder();
    void walkGoneOnFromACopy_data();
    void walkGoneOnFromACopy();
    void aScanHeaderOneBitOff_data();
    void aScanHeaderOneBitOff();
};

void TestScanCheck::soundStreamsReadThrough_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("walked");
    QTest::addColumn<qint64>("mcus");
    const QImage image = testImage(320, 240);
    QTest::newRow("4:2:0, standard tables") << qtJpeg(image) << true << qint64(20 * 15);
    QTest::newRow("4:2:0, tables of its own") << optimizedJpeg(image) << true << qint64(20 * 15);
    QTest::newRow("grey, a size no MCU fits") << qtJpeg(grey(101, 37)) << true << qint64(13 * 5);
    QTest::newRow("two stray bytes before the EOI")
        << qtJpeg(testImage(64, 48)).insert(qtJpeg(testImage(64, 48)).size() - 2, QByteArray("\x12\x34", 2))
        << true << qint64(4 * 3);
    // Qt's progressive writer: a DC scan of all three components, then AC bands and refinements, each
    // component's blocks one an MCU (40 x 30 luminance, 20 x 15 of each chrominance).
    const QByteArray progressive = progressiveJpeg(image);
    int scans = 0;
    qint64 mcus = 0;
    for (const int at : streamSegments(progressive)) {
        if (uchar(progressive[at + 1]) != 0xDA)
            continue;
        ++scans;
        const int components = uchar(progressive[at + 4]);
        const int id = uchar(progressive[at + 5]);
        mcus += components > 1 ? 20 * 15 : id == 1 ? 40 * 30 : 20 * 15;
    }
    QVERIFY(scans > 3);
    QTest::newRow("progressive") << progressive << true << mcus;
    QTest::newRow("progressive, grey") << progressiveJpeg(grey(101, 37)) << true << qint64(-1);
    QTest::newRow("no JPEG") << QByteArray("not a photo") << false << qint64(0);
}

// A sound stream reads through without a wrong place, whatever its tables, kind and size.
void TestScanCheck::soundStreamsReadThrough() {
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, walked);
    QFETCH(qint64, mcus);
    for (const bool dataWhole : {false, true}) {
        const ScanCheck check = walk(jpeg, dataWhole);
        QCOMPARE(check.walked, walked);
        if (mcus >= 0)
            QCOMPARE(check.mcus, mcus);
        QCOMPARE(check.firstWrong, qint64(-1));
        QVERIFY(!check.endedEarly);
        QCOMPARE(check.markersOutOfPlace, 0);
        QVERIFY(!check.damagedEntryUsed);
        QCOMPARE(check.restartIntervalShown, qint64(-1));
        QCOMPARE(check.readsClean(), walked);
    }
}

void TestScanCheck::whereTheDataGoesWrong_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<int>(
        "wrong"); // reads wrong; -1: either (a hit in the data may leave every code readable)
    QTest::addColumn<int>("endedEarly"); // -1: either (a table read wrong may run out of data)
    const QByteArray own = optimizedJpeg(testImage(320, 240));
    // Tables: 0 DC luminance, 1 AC luminance, 2 DC chrominance, 3 AC chrominance (Qt's writer's order).
    QTest::newRow("a size category of the luminance DC table") << huffmanBitFlipped(own, 0, 2, 0) << 1 << -1;
    QTest::newRow("an AC size of the luminance table") << huffmanBitFlipped(own, 1, 3, 1) << 1 << -1;
    QTest::newRow("an AC size of the chrominance table") << huffmanBitFlipped(own, 3, 1, 0) << 1 << -1;
    // The table still looks sound: only the data tells.
    for (const int table : {1, 3}) {
        const QByteArray changed = commonestSymbolChanged(own, table);
        QVERIFY(!changed.isEmpty());
        QTest::newRow(
            qPrintable(QString("table %1 sound to the eye, its commonest symbol changed").arg(table)))
            << changed << 1 << -1;
    }
    for (const double at : {0.1, 0.5, 0.9}) {
        QTest::newRow(qPrintable(QString("a bit of the data at %1 %").arg(int(at * 100))))
            << scanBitFlipped(own, at, 2) << -1 << 0;
    }
    QByteArray cut = own.left(own.size() / 2) + eoi();
    QTest::newRow("cut short, its EOI put back") << cut << 0 << 1;
    QTest::newRow("forty bytes left before the EOI")
        << QByteArray(own).insert(own.size() - 2, QByteArray(40, '\x11')) << 1 << 0;
    // 16384 x 16384 declared over a few bytes of data: the walk ends where the data does.
    QByteArray claims = qtJpeg(testImage(16, 16));
    const int sof = findMarker(claims, 0xC0);
    claims.replace(sof + 5, 4, be16(16384) + be16(16384));
    QTest::newRow("a frame far larger than its data") << claims << 0 << 1;

    const QByteArray progressive = progressiveJpeg(testImage(320, 240));
    const QList<int> scans = streamSegmentsOf(progressive, 0xDA);
    QTest::newRow("progressive, cut short in its last scan")
        << progressive.left(scans.last() + (progressive.size() - scans.last()) / 2) + eoi() << 0 << 1;
    // A middle scan whose data ends early while more scans follow was read wrong, not cut short: half of a
    // middle scan's data gone.
    const int middle = scans[scans.size() / 2], next = scans[scans.size() / 2 + 1];
    const int data = middle + 2 + (uchar(progressive[middle + 2]) << 8 | uchar(progressive[middle + 3]));
    QTest::newRow("progressive, a middle scan short of half its data")
        << QByteArray(progressive).remove(data + (next - data) / 2, (next - data) / 2 - 2) << 1 << 1;
}

// Where the data reads wrong with the stream's tables the walk says so; a hit in the data may read wrong or
// not; a photo cut short ends early without reading wrong.
void TestScanCheck::whereTheDataGoesWrong() {
    QFETCH(QByteArray, jpeg);
    QFETCH(int, wrong);
    QFETCH(int, endedEarly);
    QVERIFY(!jpeg.isEmpty());
    const ScanCheck check = walk(jpeg);
    QVERIFY(check.walked);
    // A table that no encoder writes shows where the data uses a damaged entry of it, before it reads wrong.
    if (wrong >= 0)
        QCOMPARE(check.firstWrong >= 0 || check.damagedEntryUsed, wrong == 1);
    if (endedEarly >= 0)
        QCOMPARE(check.endedEarly, endedEarly == 1);
}

// Where the file's own EOI ends the data, data that runs out before the image does was read wrong; where
// the writer put the EOI back, the photo was cut short.
void TestScanCheck::dataThatIsAllThereCannotEndEarly() {
    const QByteArray own = optimizedJpeg(testImage(320, 240));
    const QByteArray cut = own.left(own.size() / 2) + eoi();
    QVERIFY(walk(cut).endedEarly && walk(cut).firstWrong < 0);
    QVERIFY(walk(cut, true).endedEarly && walk(cut, true).firstWrong >= 0);
    QVERIFY(!walk(own, true).endedEarly && walk(own, true).firstWrong < 0);
}

void TestScanCheck::restartMarkersOutOfPlace_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("outOfPlace"); // -1: the data reads wrong there
    for (const QString options :
         {"-restart 1", "-restart 1B", "-progressive -restart 1", "-progressive -restart 2B"}) {
        QTest::newRow(qPrintable(options + ", sound")) << options << "" << 0;
        QTest::newRow(qPrintable(options + ", the first marker renumbered"))
            << options << "renumber first" << 1;
        QTest::newRow(qPrintable(options + ", the middle marker renumbered"))
            << options << "renumber middle" << 1;
        QTest::newRow(qPrintable(options + ", the first marker deleted")) << options << "delete first" << 1;
        QTest::newRow(qPrintable(options + ", the middle marker deleted")) << options << "delete middle" << 1;
        QTest::newRow(qPrintable(options + ", every tenth marker deleted"))
            << options << "delete tenth" << -2;
        QTest::newRow(qPrintable(options + ", junk before the middle marker")) << options << "junk middle" << 0;
        // Behind the marker, junk is read as the interval's data; an interval of a block or two may read
        // right from it (and the data it stands for is then skipped as junk before the next marker).
        if (!options.endsWith('B'))
            QTest::newRow(qPrintable(options + ", junk behind the middle marker"))
                << options << "junk behind middle" << -1;
    }
    // Sampled 2 x 1, four MCUs an interval: the intervals of the DC refinement scan take two bytes each, and
    // 16 stray bytes before every marker read as eight intervals. The scan holds all its markers: none was
    // lost, and the bytes are skipped.
    QTest::newRow("-progressive -sample 2x1 -restart 4B, 16 stray bytes before every marker")
        << "-progressive -sample 2x1 -restart 4B"
        << "stray before every" << 0;
}

// A restart marker renumbered or lost is damage to the markers: the data around it reads right, the walk
// goes on and counts it. A few bytes of junk between an interval's data and its marker are skipped, as a
// decoder skips them; junk at the start of an interval's data is damage to that interval's data.
void TestScanCheck::restartMarkersOutOfPlace() {
    QFETCH(QString, options);
    QFETCH(QString, damage);
    QFETCH(int, outOfPlace);
    CJPEG(sound, testImage(320, 240), options.split(' ') << "-optimize");
    const QList<int> markers = restartMarkers(sound);
    QVERIFY(markers.size() >= 10);
    const int first = markers.first(), middle = markers[markers.size() / 2];
    QByteArray jpeg = sound;
    if (damage == "renumber first")
        jpeg = restartRenumbered(sound, {first});
    else if (damage == "renumber middle")
        jpeg = restartRenumbered(sound, {middle});
    else if (damage == "delete first")
        jpeg.remove(first, 2);
    else if (damage == "delete middle")
        jpeg.remove(middle, 2);
    else if (damage == "junk middle")
        jpeg.insert(middle, QByteArray("\x5a\x33\x71", 3));
    else if (damage == "junk behind middle")
        jpeg.insert(middle + 2, QByteArray("\x5a\x33\x71", 3));
    else if (damage == "stray before every")
        jpeg = restartMarkersRewritten(sound, markers, [](int i, const QByteArray& marker) {
            QByteArray stray(16, '\0');
            for (int k = 0; k < stray.size(); ++k)
                stray[k] = char((i * 37 + k * 101) % 255); // never FF
            return stray + marker;
        });
    else if (damage == "delete tenth") {
        jpeg = restartMarkersRewritten(sound, markers, [](int i, const QByteArray& marker) {
            return i % 10 == 9 ? QByteArray() : marker;
        });
        outOfPlace = markers.size() / 10;
    }
    const ScanCheck check = walk(jpeg, true);
    QVERIFY(check.walked);
    QCOMPARE(check.restartIntervalShown, qint64(-1));
    if (outOfPlace < 0) {
        QVERIFY(check.firstWrong >= 0);
        return;
    }
    QVERIFY2(check.readsClean(), qPrintable(QString("wrong at MCU %1").arg(check.firstWrong)));
    QCOMPARE(check.markersOutOfPlace, outOfPlace);
}

void TestScanCheck::theIntervalTheDataShows_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<qint64>("shown");
    // 320 x 240 at 4:2:0: 20 MCUs a row.
    for (const QString options : {"-restart 1", "-restart 4B", "-progressive -restart 1"}) {
        const qint64 interval = options.endsWith("4B") ? 4 : 20;
        QTest::newRow(qPrintable(options + ", as declared")) << options << "" << qint64(-1);
        QTest::newRow(qPrintable(options + ", its interval's low bit flipped"))
            << options << "flip" << interval;
        QTest::newRow(qPrintable(options + ", its DRI gone")) << options << "remove" << interval;
    }
    QTest::newRow("no markers, a DRI put in") << ""
                                              << "add" << qint64(0);
    QTest::newRow("progressive, no markers, a DRI put in") << "-progressive"
                                                           << "add" << qint64(0);
}

// Where the declared restart interval disagrees with the markers in the data, the walk tells the interval
// the data shows; where they agree it tells nothing.
void TestScanCheck::theIntervalTheDataShows() {
    QFETCH(QString, options);
    QFETCH(QString, damage);
    QFETCH(qint64, shown);
    CJPEG(sound, testImage(320, 240), options.split(' ', Qt::SkipEmptyParts) << "-optimize");
    const QByteArray jpeg = damage.isEmpty() ? sound : restartIntervalDamaged(sound, damage);
    QVERIFY(!jpeg.isEmpty());
    const ScanCheck check = walk(jpeg, true);
    QVERIFY(check.walked);
    QCOMPARE(check.restartIntervalShown, shown);
    QCOMPARE(check.readsClean(), damage.isEmpty());
}

void TestScanCheck::damagedEntries_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("refused"); // decoders refuse a table the stream's scans read
    const QByteArray standard = qtJpeg(testImage(320, 240));
    // The standard luminance DC table lists categories 0 to 11; this picture uses neither 10 nor 11.
    QByteArray unusedTwice = standard;
    const int dc = huffmanTables(standard).value(0);
    unusedTwice[dc + 17 + 11] = char(10);
    QTest::newRow("a DC category no block uses, listed twice") << unusedTwice << false << false;
    // The standard luminance AC table's last symbol (FA: a run of 15 and size 10) made FB: a size no
    // 8-bit sample needs, on a code this picture never uses.
    QByteArray outOfRange = standard;
    const int ac = huffmanTables(standard).value(1);
    QCOMPARE(uchar(outOfRange[ac + 17 + 161]), uchar(0xFA));
    outOfRange[ac + 17 + 161] = char(0xFB);
    QTest::newRow("an AC symbol out of range on a code no block uses") << outOfRange << false << false;
    // Category 0 (the commonest difference) listed twice, in place of categories the picture uses: the
    // data reads both entries, one of them meaning another category.
    for (const int category : {2, 3}) {
        QByteArray usedTwice = standard;
        usedTwice[dc + 17 + category] = char(0);
        QTest::newRow(qPrintable(QString("category 0 listed twice, in place of %1").arg(category)))
            << usedTwice << true << false;
    }
    // Listed twice where the picture uses one of the entries only: that one is the encoder's, and the data
    // reads right with it.
    QByteArray oneUsed = standard;
    oneUsed[dc + 17 + 1] = char(0);
    QTest::newRow("category 0 listed twice, in place of 1, which no block uses") << oneUsed << false << false;
    // Category 11, which no block uses, made 20: decoders take no DC category above 15, used or not, so the
    // data reading right vouches for nothing.
    QByteArray refused = standard;
    refused[dc + 17 + 11] = char(20);
    QTest::newRow("a DC category no block uses made one no decoder takes") << refused << false << true;
}

// A table with damaged entries reads its data as the undamaged table would wherever the data never uses
// them; the walk tells whether it did.
void TestScanCheck::damagedEntries() {
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, used);
    QFETCH(bool, refused);
    const ScanCheck check = walk(jpeg, true);
    QVERIFY(check.walked);
    QCOMPARE(check.damagedEntryUsed, used);
    QCOMPARE(check.tableDecodersRefuse, refused);
    if (!used)
        QCOMPARE(check.firstWrong, qint64(-1));
    QCOMPARE(check.readsClean(), !used && !refused);
}

void TestScanCheck::aSymbolOneBitOff_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QByteArray>("original"); // the stream the mend must give back; empty: no mend
    const QByteArray own = optimizedJpeg(testImage(320, 240));
    QTest::newRow("sound") << own << QByteArray();
    for (const int table : {1, 3}) {
        QTest::newRow(
            qPrintable(QString("table %1, its commonest symbol's size, sound to the eye").arg(table)))
            << commonestSymbolChanged(own, table) << own;
    }
    // A run made longer carries blocks past their end.
    QTest::newRow("a run of the luminance AC table made longer") << huffmanBitFlipped(own, 1, 6, 6) << own;
    const QByteArray progressive = progressiveJpeg(testImage(320, 240));
    const QList<int> tables = streamSegmentsOf(progressive, 0xC4);
    // A table between the scans of a progressive photo: the size of its first symbol.
    QByteArray between = progressive;
    between[tables[tables.size() / 2] + 4 + 17] =
        char(uchar(between[tables[tables.size() / 2] + 4 + 17]) ^ 1);
    QTest::newRow("progressive, a size of a table between scans") << between << progressive;
    // A bit of the data is no table's: nothing mended makes the rest read clean.
    QTest::newRow("a bit of the data") << scanBitFlipped(own, 0.5, 2) << QByteArray();
    // A photo of one MCU with bytes no code read behind its data: a bit off in a table could read them, and
    // tells nothing.
    const QByteArray tiny = optimizedJpeg(testImage(8, 8));
    QTest::newRow("one MCU and junk behind it")
        << QByteArray(tiny).insert(tiny.size() - 2,
                                   QByteArray("\x12\x34\x56\x78\x9a\xbc\xde\xf1\x23\x45", 10))
        << QByteArray();
}

// Where a table that looks sound reads its data wrong, the one symbol a bit away with which the data reads
// clean gives the photo's own table back; damage to the data gives nothing to mend.
void TestScanCheck::aSymbolOneBitOff() {
    QFETCH(QByteArray, jpeg);
    QFETCH(QByteArray, original);
    QVERIFY(!jpeg.isEmpty());
    const lumivex::jpeg::BytePatch mend = lumivex::jpeg::symbolOneBitOff(
        lumivex::ByteReader(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size())), true);
    if (original.isEmpty()) {
        QCOMPARE(mend.at, qint64(-1));
        return;
    }
    QVERIFY(mend.at >= 0);
    QByteArray mended = jpeg;
    mended[int(mend.at)] = char(mend.value);
    QCOMPARE(mended, original);
}

void TestScanCheck::walkGoneOnFromACopy_data() {
    QTest::addColumn<QByteArray>("jpeg");
    // A real photo turned progressive, a table before each of its scans and a restart marker behind every
    // block: the walk takes a copy of itself before each table, after trial readings of the markers went wrong.
    const char camera[] = "camera-jpeg/orientation-landscape_1.jpg";
    LUMIVEX_REQUIRE_TESTDATA(camera);
    const QByteArray sound = jpegtranJpeg(testsupport::sharedTestData(camera), {"-progressive", "-restart", "1B"});
    if (sound.isEmpty())
        QSKIP("jpegtran is not installed");
    const QList<int> scans = streamSegmentsOf(sound, 0xDA);
    QVERIFY(scans.size() >= 4);
    const QList<int> markers = restartMarkers(sound);
    QList<int> everyFortieth;
    for (int i = 39; i < markers.size(); i += 40)
        everyFortieth << markers[i];
    const QByteArray lost = restartMarkersRewritten(sound, everyFortieth, [](int, const QByteArray&) {
        return QByteArray();
    });
    const int lastScan = streamSegmentsOf(lost, 0xDA).last();
    QTest::newRow("one marker in forty lost") << lost;
    QTest::newRow("one marker in forty lost, cut short in its last scan")
        << lost.left(lastScan + (lost.size() - lastScan) / 2) + eoi();
    QTest::newRow("cut short in its last scan") << sound.left(scans.last() + (sound.size() - scans.last()) / 2);
}

// A walk that goes on from a copy another walk kept (which is gone by then) is the whole walk.
void TestScanCheck::walkGoneOnFromACopy() {
    QFETCH(QByteArray, jpeg);
    const lumivex::ByteReader bytes(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size()));
    const ScanCheck whole = lumivex::jpeg::checkScans(bytes);
    const ScanCheck quick = lumivex::jpeg::checkScans(bytes, false, {}, false);
    const ScanCheck resumed = lumivex::jpeg::checkScans(bytes, false, {}, true, &quick);
    const ScanCheck on = lumivex::jpeg::checkScansOn(bytes, false, {}, quick);
    for (const ScanCheck* check : {&resumed, &on}) {
        QCOMPARE(check->walked, whole.walked);
        QCOMPARE(check->firstWrong, whole.firstWrong);
        QCOMPARE(check->readRight, whole.readRight);
        QCOMPARE(check->markersOutOfPlace, whole.markersOutOfPlace);
        QCOMPARE(check->restartOrder.markCount(), whole.restartOrder.markCount());
        QCOMPARE(check->tablesWhereWrongAt[0], whole.tablesWhereWrongAt[0]);
    }
}

// A progressive photo's scans as libjpeg's script writes them: 1 the DC of all three components, 2 the
// luminance band 1 to 5, 3 and 4 the chrominance bands 1 to 63, 5 the luminance band 6 to 63, 6 the
// luminance refined a bit, 7 the DC refined, 8 to 10 the last bit of each component's AC.
void TestScanCheck::aScanHeaderOneBitOff_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QByteArray>("original"); // the stream the mend must give back; empty: no mend
    QTest::addColumn<int>("candidates");      // at least so many bits restore the script's rules
    const QByteArray sound = progressiveJpeg(testImage(320, 240));
    QCOMPARE(streamSegmentsOf(sound, 0xDA).size(), 10);
    QTest::newRow("sound") << sound << QByteArray() << 0;
    QTest::newRow("a chrominance band's end 63 read as 59")
        << scanHeaderBitFlipped(sound, 4, kSpectralEnd, 2) << sound << 1;
    QTest::newRow("the last refinement's band end 63 read as 59")
        << scanHeaderBitFlipped(sound, 10, kSpectralEnd, 2) << sound << 1;
    // Read as 2 to 63, the band overlaps the one before; that one read as 1 to 1 would restore the rules too.
    QTest::newRow("a luminance band's start 6 read as 2")
        << scanHeaderBitFlipped(sound, 5, kSpectralStart, 2) << sound << 2;
    QTest::newRow("a first pass's point transform one bit off")
        << scanHeaderBitFlipped(sound, 4, kApproximation, 0) << sound << 1;
    QTest::newRow("a refinement of two bits, which decoders refuse")
        << scanHeaderBitFlipped(sound, 8, kApproximation, 0) << sound << 1;
    QTest::newRow("a component named twice") << scanHeaderBitFlipped(sound, 1, -2, 0) << sound << 1;
    QTest::newRow("an AC table selector naming a table not yet defined")
        << scanHeaderBitFlipped(sound, 2, 1, 0) << sound << 1;
    // The rules hold: only the data shows it.
    QTest::newRow("an AC table selector naming another table")
        << scanHeaderBitFlipped(sound, 3, 1, 0) << sound << 0;
    QTest::newRow("the first scan's DC table selector naming another table")
        << scanHeaderBitFlipped(sound, 1, 1, 4) << sound << 0;
    QTest::newRow("a bit of the data") << scanBitFlipped(sound, 0.5, 2) << QByteArray() << 0;
    // Scripts made by hand break the rules and are sound: the luminance's AC here ends a bit above its DC.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString script = folder.filePath("scans.txt");
    QVERIFY(testsupport::writeFile(script, "0 1 2: 0 0 0 0;\n0: 1 63 0 1;\n1: 1 63 0 0;\n2: 1 63 0 0;\n"));
    CJPEG(handMade, testImage(320, 240), "-scans", script);
    QTest::newRow("sound, a hand-made script whose bands end at different bits")
        << handMade << QByteArray() << 1;
}

// Where a scan header breaks the rules every encoder's script keeps, or a table selector names another table
// of the stream, the one bit with which the data reads clean gives the photo's own header back; a sound
// stream, whatever its script, and damage to the data give nothing to mend.
void TestScanCheck::aScanHeaderOneBitOff() {
    QFETCH(QByteArray, jpeg);
    QFETCH(QByteArray, original);
    QFETCH(int, candidates);
    QVERIFY(!jpeg.isEmpty());
    const lumivex::ByteReader stream(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size()));
    QVERIFY(int(lumivex::jpeg::scanHeaderBitMends(stream, true).size()) >= candidates);
    const ScanCheck walked = walk(jpeg, true);
    // The bits that break the script first, a table selector where none does.
    lumivex::jpeg::ScanHeaderMend mend = lumivex::jpeg::scanHeaderOneBitOff(
        stream, lumivex::jpeg::HeaderBits::BreakingTheScript, true, {}, {}, &walked);
    if (mend.scan == 0)
        mend = lumivex::jpeg::scanHeaderOneBitOff(stream, lumivex::jpeg::HeaderBits::TableSelectors, true, {},
                                                  {}, &walked);
    if (original.isEmpty()) {
        QCOMPARE(mend.scan, 0);
        return;
    }
    QVERIFY(mend.scan > 0);
    QCOMPARE(int(mend.at), streamSegmentsOf(jpeg, 0xDA)[mend.scan - 1] + 4 + mend.offset);
    QByteArray mended = jpeg;
    mended[int(mend.at)] = char(mend.value);
    QCOMPARE(mended, original);
}

QTEST_GUILESS_MAIN(TestScanCheck)
#include "tst_scan_check.moc"

void TestScanCheck::workFollowsTheBytes_data() {
    QTest::addColumn<QByteArray>("jpeg");
    for (const int kb : {8, 32}) {
        QTest::newRow(qPrintable(QString("DC refinement, a marker near its end, %1 KB").arg(kb)))
            << dcRefinementStream(kb * 1024);
        QTest::newRow(qPrintable(QString("the same with a DRI the marker disagrees with, %1 KB").arg(kb)))
            << dcRefinementStream(kb * 1024, 3);
    }
    QByteArray fill = dcRefinementStream(8 * 1024);
    fill.insert(fill.size() - 2 - 16 - 8 * 1024 / 2, QByteArray(4096, '\xFF'));
    QTest::newRow("a run of fill bytes in the data") << fill;
}

// The walk costs a few readings of the data, whatever its blocks: where the reader stands less than a byte
// from a marker after every block, what lies between them is not counted again and again.
void TestScanCheck::workFollowsTheBytes() {
    QFETCH(QByteArray, jpeg);
    for (const bool dataWhole : {false, true}) {
        const ScanCheck check = walk(jpeg, dataWhole);
        QVERIFY(check.walked);
        QVERIFY2(check.bytesLookedAt <= 8 * jpeg.size(),
                 qPrintable(QString("%1 bytes looked at of %2").arg(check.bytesLookedAt).arg(jpeg.size())));
    }
}

void TestScanCheck::restartOrderPutsMarkersInOrder_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("piece"); // the stream passes the sequence in pieces of this many bytes
    for (const QString options : {"-restart 1B", "-restart 1", "-progressive -restart 1B"}) {
        for (const QString damage : {"renumber +1", "renumber +2", "renumber -1", "delete", "renumber all",
                                     "delete every third", "delete 8 in a row", "delete 16 in a row",
                                     "marker at data start", "first doubled", "every lost"})
            QTest::newRow(qPrintable(options + ", " + damage)) << options << damage << 4096;
    }
    QTest::newRow("-progressive -restart 1B, renumber all, a byte at a time")
        << "-progressive -restart 1B" << "renumber all" << 1;
    QTest::newRow("-restart 1B, every lost, a byte at a time") << "-restart 1B" << "every lost" << 1;
    QTest::newRow("-restart 1B, first doubled, a byte at a time") << "-restart 1B" << "first doubled" << 1;
}

// The walk says how to put the markers in order where the data around them reads right: put in order as the
// bytes pass, the stream is the encoder's, byte for byte. A marker with nothing in front of it is no
// interval: it goes, and the markers behind it keep their numbers. Only lost markers are kept by position.
// Eight lost in a row leave the marker behind them the number due: the intervals between are put back, not
// skipped as stray bytes.
void TestScanCheck::restartOrderPutsMarkersInOrder() {
    QFETCH(QString, options);
    QFETCH(QString, damage);
    QFETCH(int, piece);
    CJPEG(sound, testImage(320, 240), options.split(' ') << "-optimize");
    const QList<int> markers = restartMarkers(sound);
    QVERIFY(markers.size() >= 10);
    QByteArray jpeg = sound;
    int lost = 0;
    if (damage.startsWith("renumber") || damage.startsWith("delete")) {
        jpeg = restartMarkersRewritten(sound, markers, [&](int i, const QByteArray& marker) {
            const int middle = markers.size() / 2;
            const bool chosen = damage.endsWith("all")     ? true
                                : damage.endsWith("third") ? i % 3 == 1
                                : damage.endsWith("in a row")
                                    ? i >= middle && i < middle + damage.section(' ', 1, 1).toInt()
                                    : i == middle;
            if (!chosen)
                return marker;
            if (damage.startsWith("delete")) {
                ++lost;
                return QByteArray();
            }
            return restartMarkerMoved(marker, damage.endsWith("all") ? 1 + i % 7 : damage.section(' ', 1).toInt());
        });
    } else {
        jpeg = restartMarkersDamaged(sound, damage);
        lost = damage == "every lost" ? markers.size() : 0;
    }
    const ScanCheck check = walk(jpeg, true);
    QVERIFY2(check.readsClean(), qPrintable(QString("wrong at %1 of %2, %3 out of place, interval shown %4")
                                                .arg(check.firstWrong)
                                                .arg(check.mcus)
                                                .arg(check.markersOutOfPlace)
                                                .arg(check.restartIntervalShown)));
    QVERIFY(check.markersOutOfPlace > 0);
    QCOMPARE(int(check.restartOrder.markCount()), lost);
    QCOMPARE(putInOrder(jpeg, check.restartOrder, piece), sound);
    // Behind every interval whose marker was lost the walk looks for the marker due: the bytes up to the one
    // it finds are looked at once, not again from each interval on the way to it.
    QVERIFY2(check.bytesLookedAt <= 8 * jpeg.size(),
             qPrintable(QString("%1 bytes looked at of %2").arg(check.bytesLookedAt).arg(jpeg.size())));
}

void TestScanCheck::copiesOfTheMarksKeepTheirOwn_data() {
    QTest::addColumn<int>("before"); // marks before the copy is taken
    QTest::addColumn<int>("kept");   // of those, the ones the copy keeps (the rest cut off)
    const int block = int(lumivex::jpeg::RestartMarks::kBlockMarks);
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("in a block's middle") << block + block / 2 << block + block / 2;
    QTest::newRow("at a block's end") << 2 * block << 2 * block;
    QTest::newRow("cut back into the block before") << 2 * block + 5 << block - 3;
}

// A walk's copies share the blocks of its marks: what one adds after the copy was taken, the other never
// sees, whichever adds first; and each reads back position and kind as they were put.
void TestScanCheck::copiesOfTheMarksKeepTheirOwn() {
    QFETCH(int, before);
    QFETCH(int, kept);
    using lumivex::jpeg::RestartMark;
    using lumivex::jpeg::RestartMarks;
    auto kindOf = [](int64_t at) {
        return at % 3 == 0 ? RestartMark::Kind::KeepsItsNumber : RestartMark::Kind::PutBack;
    };
    RestartMarks marks;
    for (int i = 0; i < before; ++i)
        QVERIFY(marks.push(2 * int64_t(i), kindOf(2 * int64_t(i))));
    RestartMarks copy = marks;
    copy.truncate(size_t(kept));
    // The highest position a mark holds, then the copy's own after it, then the first's.
    const int more = int(RestartMarks::kBlockMarks) + 7;
    for (int i = 0; i < more; ++i)
        QVERIFY(copy.push(RestartMarks::kPositionsHeld - 1 - 2 * int64_t(i), RestartMark::Kind::PutBack));
    for (int i = 0; i < more; ++i)
        QVERIFY(marks.push(2 * int64_t(before + i) + 1, RestartMark::Kind::KeepsItsNumber));
    QVERIFY(!marks.push(RestartMarks::kPositionsHeld, RestartMark::Kind::PutBack));
    QVERIFY(!marks.push(-1, RestartMark::Kind::PutBack));
    QCOMPARE(int(marks.size()), before + more);
    QCOMPARE(int(copy.size()), kept + more);
    for (int i = 0; i < before + more; ++i) {
        const int64_t at = i < before ? 2 * int64_t(i) : 2 * int64_t(i) + 1;
        const RestartMark mark = marks[size_t(i)];
        QCOMPARE(mark.at, at);
        QVERIFY(mark.kind == (i < before ? kindOf(at) : RestartMark::Kind::KeepsItsNumber));
    }
    for (int i = 0; i < kept + more; ++i) {
        const int64_t at =
            i < kept ? 2 * int64_t(i) : RestartMarks::kPositionsHeld - 1 - 2 * int64_t(i - kept);
        const RestartMark mark = copy[size_t(i)];
        QCOMPARE(mark.at, at);
        QVERIFY(mark.kind == (i < kept ? kindOf(at) : RestartMark::Kind::PutBack));
    }
}

// Markers renumbered cost the order nothing: the marks kept stay none however many there are.
void TestScanCheck::keptMarksDoNotGrowWithTheMarkers() {
    int fewer = 0;
    for (const int width : {320, 1280}) {
        CJPEG(sound, grey(width, width * 3 / 4), {"-progressive", "-restart", "1B"});
        const QList<int> markers = restartMarkers(sound);
        const QByteArray jpeg = restartRenumbered(sound, markers);
        const ScanCheck check = walk(jpeg, true);
        QVERIFY(check.readsClean());
        QCOMPARE(check.markersOutOfPlace, markers.size());
        QVERIFY(markers.size() > 4 * fewer);
        fewer = markers.size();
        QCOMPARE(int(check.restartOrder.markCount()), 0);
        QCOMPARE(putInOrder(jpeg, check.restartOrder, 65536), sound);
    }
}

// The marks of the restart order are bounded by the stream's bytes, and a lost marker takes an interval of a
// byte at the least: the densest stream there is, a flat photo whose intervals of one block take a byte each,
// more of them than 65,536, every marker lost, has every one put back within the bound.
void TestScanCheck::theDensestLostMarkersAreAllPutBack() {
    const int fewest = int(lumivex::limits::Jpeg::kFewestRestartMarks);
    QImage flat(2048, 8 * (fewest / 256 + 8), QImage::Format_Grayscale8);
    flat.fill(128);
    CJPEG(sound, flat, {"-grayscale", "-restart", "1B"});
    const int markers = restartMarkers(sound).size();
    QVERIFY(markers > fewest);
    const QByteArray jpeg = restartMarkersDamaged(sound, "every lost");
    const ScanCheck check = walk(jpeg, true);
    QVERIFY(check.walked);
    QVERIFY(check.readsClean());
    QCOMPARE(check.restartOrder.scans, 1);
    QCOMPARE(int(check.restartOrder.markCount()), markers);
    QVERIFY(int64_t(check.restartOrder.markCount()) <= lumivex::limits::Jpeg::mostRestartMarks(jpeg.size()));
    QCOMPARE(putInOrder(jpeg, check.restartOrder, 4096), sound);
}

void TestScanCheck::passesOutOfOrder_data() {
    QTest::addColumn<QByteArray>("jpeg");
    // Qt's progressive photo with its first AC band moved (with the tables before it) in front of its DC scan.
    const QByteArray progressive = progressiveJpeg(grey(160, 120));
    QList<int> scans;
    for (const int at : streamSegments(progressive))
        if (uchar(progressive[at + 1]) == 0xDA)
            scans << at;
    QVERIFY(scans.size() >= 3);
    int firstBand = scans[1];
    while (uchar(progressive[firstBand - 1]) != 0xFF || uchar(progressive[firstBand]) != 0xFF) {
        const int before = progressive.lastIndexOf("\xFF\xC4", firstBand - 1);
        if (before < scans[0] || before + 2 + (uchar(progressive[before + 2]) << 8 | uchar(progressive[before + 3])) != firstBand)
            break;
        firstBand = before;
    }
    const QByteArray band = progressive.mid(firstBand, scans[2] - firstBand);
    QByteArray bandFirst = progressive;
    bandFirst.remove(firstBand, band.size()).insert(scans[0], band);
    QTest::newRow("an AC band before its DC scan") << bandFirst;
    QTest::newRow("a DC refinement first") << dcRefinementStream(1024);
}

// Scans whose pass the scans before them did not prepare read as a decoder reads them, to a picture that is
// not the photo's: the walk never calls them clean.
void TestScanCheck::passesOutOfOrder() {
    QFETCH(QByteArray, jpeg);
    const ScanCheck check = walk(jpeg, true);
    QVERIFY(check.walked);
    QVERIFY(!check.readsClean());
    QCOMPARE(check.firstWrong, qint64(0));
}
