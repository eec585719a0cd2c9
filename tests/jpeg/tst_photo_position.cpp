// Where the photo lies, on bytes built in the test: the starts the header rebuild takes, the table
// segments the repair with a sample takes from the sample, and the scan data it takes from the damaged
// file; never an embedded thumbnail's or an appended image's.
#include "common/InputFile.h"
#include "jpeg/ExifImages.h"
#include "jpeg/PhotoPosition.h"
#include "support/CameraExif.h"
#include "support/JpegBytes.h"
#include "support/RequireTestData.h"

#include <QByteArray>
#include <QtTest>

#include <atomic>

using namespace lumivex::jpeg;
using jpegtest::be16;
using jpegtest::dqt67;
using jpegtest::makerNote;
using jpegtest::makerNoteReaching;
using jpegtest::segment;

namespace {

const QByteArray kSoi = jpegtest::soi();
const QByteArray kEoi = jpegtest::eoi();
QByteArray sof0(int width, int height) {
    return segment(0xC0, QByteArray::fromHex("08") + be16(height) + be16(width) +
                             QByteArray::fromHex("03012200021101031101"));
}
QByteArray dht() {
    return segment(0xC4, QByteArray::fromHex("00") + QByteArray::fromHex("00010000000000000000000000000000") +
                             QByteArray::fromHex("00"));
}
QByteArray sos() {
    return QByteArray::fromHex("ffda000c03010002110311003f00");
}
QByteArray app(uint8_t code, const QByteArray& payload) {
    return segment(code, payload);
}
QByteArray exif(const QByteArray& thumbnail) {
    return app(0xE1,
               QByteArray("Exif\0\0MM\0*", 10) + QByteArray(20, '\0') + thumbnail + QByteArray(8, '\0'));
}
// An Exif segment whose body holds `thumbnail` and ends in `tail`, as FF D8 in some cameras' files.
QByteArray exifEndingIn(const QByteArray& thumbnail, const QByteArray& tail) {
    return app(0xE1, QByteArray("Exif\0\0MM\0*", 10) + QByteArray(20, '\0') + thumbnail + tail);
}
constexpr int kExifThumbnail = 2 + 4 + 30; // where exifEndingIn() puts the thumbnail, behind an SOI
// A multi-picture index whose body ends in FF D8, and the APP3 segment behind it.
QByteArray indexEndingInSoi() {
    return app(0xE2, QByteArray("MPF\0", 4) + QByteArray(20, '\0') + kSoi) +
           app(0xE3, QByteArray("Meta", 4) + QByteArray(10, 'm'));
}

// An image's table segments, scan header, scan data and EOI (no SOI), told apart by `mark`.
QByteArray tablesAndScan(uint8_t mark, int width, int height) {
    return dqt67(0, mark) + dqt67(1, mark) + sof0(width, height) + dht() + sos() +
           QByteArray(40, char(mark)) + kEoi;
}
QByteArray image(uint8_t mark, int width, int height) {
    return kSoi + tablesAndScan(mark, width, height);
}

// The file with its first APP segment's length (behind the SOI) set to FF FF.
QByteArray lengthFfff(QByteArray bytes) {
    return bytes.replace(4, 2, QByteArray::fromHex("ffff"));
}

// An image whose scan data is longer than an APP segment can be: a length of FF FF there reaches into it.
QByteArray longTablesAndScan(uint8_t mark, int width, int height) {
    return dqt67(0, mark) + dqt67(1, mark) + sof0(width, height) + dht() + sos() +
           QByteArray(0x12000, char(mark)) + kEoi;
}

QByteArray zeroed(QByteArray bytes, int from, int to) {
    for (int i = from; i < to && i < bytes.size(); ++i)
        bytes[i] = '\0';
    return bytes;
}

lumivex::ByteReader reader(const QByteArray& bytes) {
    return lumivex::ByteReader(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

// Begin and end of each image the bytes show to be embedded, in order.
QList<qint64> shownRuns(const PhotoPosition& photo) {
    QList<qint64> found;
    for (const ImageRun& run : photo.shownEmbeddedRuns())
        found << run.begin << run.end;
    return found;
}

QList<qint64> starts(const QByteArray& bytes) {
    QList<qint64> out;
    for (int64_t s : headerRebuildStarts(reader(bytes)))
        out << s;
    return out;
}

} // namespace

class TestPhotoPosition : public QObject {
    Q_OBJECT
private slots:
    void embeddedRuns_data();
    void embeddedRuns();
    void fileEndingBeforeThePhoto_data();
    void fileEndingBeforeThePhoto();
    void rebuildStarts_data();
    void rebuildStarts();
    void chainedTables_data();
    void chainedTables();
    void manyImagesPlaceNothing();
    void stopPlacesNothing_data();
    void stopPlacesNothing();
    void hostileFilesTakeBoundedTime_data();
    void hostileFilesTakeBoundedTime();
    void sampleTakesThePhotosTables_data();
    void sampleTakesThePhotosTables();
    void sampleFileGivesWhatItsBytesGive_data();
    void sampleFileGivesWhatItsBytesGive();
    void damagedScanData_data();
    void damagedScanData();
    void scanDataOfAnUnplacedPhoto();
    void embeddedImagesShown_data();
    void embeddedImagesShown();
    void realFileWithFlashPixImages();
    void exifPlacesItsImages_data();
    void exifPlacesItsImages();
    void cameraFileWithTwoImagesInItsExif_data();
    void cameraFileWithTwoImagesInItsExif();
};

void TestPhotoPosition::embeddedRuns_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<qint64>>("runs"); // begin and end of each embedded image, in order

    const QByteArray thumbnail = image(0x55, 160, 120);
    const QByteArray photoTables = tablesAndScan(0x77, 150, 91);
    const QList<qint64> theThumbnail{kExifThumbnail, kExifThumbnail + thumbnail.size()};
    const QByteArray ending = kSoi + exifEndingIn(thumbnail, kSoi) + photoTables;
    QTest::newRow("APP1 ending in FF D8: the thumbnail alone") << ending << theThumbnail;
    QTest::newRow("APP1 ending in FF D8, SOI zeroed") << zeroed(ending, 0, 2) << theThumbnail;
    QTest::newRow("APP2 ending in FF D8, APP3 behind it")
        << kSoi + indexEndingInSoi() + photoTables << QList<qint64>{};
    const QByteArray lead = kSoi + app(0xE1, QByteArray(60, 'x'));
    QTest::newRow("APP2 ending in FF D8 behind a zeroed header")
        << zeroed(lead + indexEndingInSoi() + photoTables, 0, lead.size()) << QList<qint64>{};
    const QByteArray photo = kSoi + photoTables;
    const QByteArray appended = image(0x99, 1920, 1080);
    QTest::newRow("an image appended behind the photo")
        << photo + appended << QList<qint64>{photo.size(), photo.size() + appended.size()};
    QTest::newRow("an FF D8 whose table chains to nothing")
        << kSoi + exifEndingIn(kSoi + dqt67(0, 1) + QByteArray(30, 'x'), {}) + photoTables << QList<qint64>{};
    QTest::newRow("an FF D8 before tables without a frame header")
        << kSoi + exifEndingIn(kSoi + dqt67(0, 1) + dht() + sos() + QByteArray(20, 'd') + kEoi, {}) +
               photoTables
        << QList<qint64>{};
    // A thumbnail cut short ends with its segment, not at the photo's EOI.
    const QByteArray cut = thumbnail.left(thumbnail.size() - 10);
    QTest::newRow("a thumbnail cut short inside its segment")
        << kSoi + exifEndingIn(cut, QByteArray(8, '\0')) + photoTables
        << QList<qint64>{kExifThumbnail, kExifThumbnail + cut.size() + 8};
    QByteArray broken = kSoi + exif(thumbnail) + photoTables;
    broken.replace(4, 2, QByteArray::fromHex("ffff"));
    QTest::newRow("APP1 length FF FF: the bytes alone") << broken << theThumbnail;
    // The segment's length is broken, so its FF D8 is not seen as its last two bytes: the photo behind it
    // is the last image, which runs to the end of the file within the segment's greatest reach.
    QTest::newRow("APP1 ending in FF D8, length FF FF past the end") << lengthFfff(ending) << theThumbnail;
    QTest::newRow("APP1 ending in FF D8, length FF FF into the photo's scan data")
        << lengthFfff(kSoi + exifEndingIn(thumbnail, kSoi) + longTablesAndScan(0x77, 150, 91))
        << theThumbnail;
    QTest::newRow("APP1 ending in FF D8, length FF FF, SOI zeroed")
        << zeroed(lengthFfff(ending), 0, 2) << theThumbnail;
    // Bytes of a maker note behind the thumbnail read as an APP segment whose body runs past the photo's
    // SOI. Where the Exif segment's length is broken they are as likely its data as a segment of the file:
    // they hide no image, and the thumbnail is not taken for the photo.
    for (const uint8_t code : {0xEF, 0xE1, 0xE2, 0xED}) {
        const QByteArray laidOut = kSoi + exifEndingIn(thumbnail, makerNote(code) + kSoi) + photoTables;
        const QByteArray file = makerNoteReaching(laidOut, laidOut.size() - photoTables.size() + 40);
        const QString name = QString("APP1 ending in FF D8, a maker note's FF %1 reaching into the photo")
                                 .arg(QString::number(code, 16).toUpper());
        QTest::newRow(qPrintable(name)) << file << theThumbnail;
        QTest::newRow(qPrintable(name + ", length FF FF")) << lengthFfff(file) << theThumbnail;
    }
}

void TestPhotoPosition::embeddedRuns() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<qint64>, runs);
    const PhotoPosition photo(reader(bytes));
    QList<qint64> found;
    for (const ImageRun& run : photo.embeddedRuns())
        found << run.begin << run.end;
    QCOMPARE(found, runs);
}

void TestPhotoPosition::fileEndingBeforeThePhoto_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cutOff");        // the file ends before the photo
    QTest::addColumn<QList<qint64>>("runs"); // begin and end of each image shown to be embedded

    const QByteArray thumbnail = image(0x55, 160, 120);
    const QByteArray jfifThumbnail =
        kSoi + app(0xE0, QByteArray("JFIF\0", 5) + QByteArray(9, '\1')) + tablesAndScan(0x55, 160, 120);
    const QByteArray photoTables = tablesAndScan(0x77, 150, 91);
    const QByteArray file = kSoi + exif(thumbnail) + photoTables;
    const qint64 begin = kExifThumbnail, end = kExifThumbnail + thumbnail.size();
    QTest::newRow("whole") << file << false << QList<qint64>{begin, end};
    QTest::newRow("cut inside the thumbnail's scan data")
        << file.left(int(end) - 10) << true << QList<qint64>{begin, end - 10};
    QTest::newRow("cut right behind the thumbnail")
        << file.left(int(end)) << true << QList<qint64>{begin, end};
    QTest::newRow("cut between the photo's tables")
        << file.left(file.indexOf(photoTables) + 70) << true << QList<qint64>{begin, end};
    QTest::newRow("cut inside the photo's scan header")
        << file.left(file.indexOf(sos(), end) + 6) << true << QList<qint64>{begin, end};
    // No image opens inside a thumbnail cut in its own tables: nothing is left of the photo all the same.
    const QByteArray jfif = kSoi + exif(jfifThumbnail) + photoTables;
    QTest::newRow("cut inside the tables of a thumbnail with its own APP0")
        << jfif.left(kExifThumbnail + 40) << true << QList<qint64>{};
    // The photo's tables and scan behind the thumbnail, outside it: a length broken, not a file cut.
    QTest::newRow("APP1 length FF FF past the end") << lengthFfff(file) << false << QList<qint64>{begin, end};
    QByteArray scanLength = file;
    scanLength.replace(file.indexOf(sos(), end) + 2, 2, QByteArray::fromHex("f00c"));
    QTest::newRow("scan header length past the end, the photo's EOI behind it")
        << scanLength << false << QList<qint64>{begin, end};
    // Bytes of a maker note that read as an APP segment whose body takes in the thumbnail and the photo
    // behind the FF D8 that ends the Exif segment; the header is gone, so nothing shows the photo's image
    // to be any other than embedded, nor shows either image to be embedded for sure.
    const QByteArray noted = kSoi + exifEndingIn(makerNote(0xE0) + thumbnail, kSoi);
    const QByteArray swallowed =
        makerNoteReaching(noted + photoTables, noted.size() + photoTables.size() - 4);
    QTest::newRow("header zeroed, a maker note's FF E0 reaching over the photo")
        << zeroed(swallowed, 0, 30) << false << QList<qint64>{};
}

// A file that ends inside the photo's header holds no photo: every image in it is embedded, the header
// rebuild has no start and the repair with a sample no scan data. Where the photo is neither found nor
// cut off, an image is shown embedded only inside an APP segment that the walk from the start passed.
void TestPhotoPosition::fileEndingBeforeThePhoto() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cutOff);
    QFETCH(QList<qint64>, runs);
    const PhotoPosition photo(reader(bytes));
    QCOMPARE(photo.photoCutOff(), cutOff);
    QCOMPARE(shownRuns(photo), runs);
    if (cutOff) {
        QVERIFY(photo.placed());
        QCOMPARE(::starts(bytes), QList<qint64>{});
        QVERIFY(photoScanDataStarts(reader(bytes), 12).starts.empty());
    }
}

void TestPhotoPosition::rebuildStarts_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<qint64>>("starts");

    const QByteArray thumbnail = image(0x55, 160, 120);
    const QByteArray jfifThumbnail =
        kSoi + app(0xE0, QByteArray("JFIF\0", 5) + QByteArray(9, '\1')) + tablesAndScan(0x55, 160, 120);
    const QByteArray photoTables = tablesAndScan(0x77, 150, 91);
    {
        const QByteArray head = kSoi + exif(thumbnail);
        const QByteArray file = zeroed(head + photoTables, 0, 2);
        QTest::newRow("SOI zeroed: the table behind the Exif segment") << file << QList<qint64>{head.size()};
    }
    {
        // The APP1 length claims more than the file: the walk steps through the Exif data and meets the
        // thumbnail's APP0, whose table is the thumbnail's; the search from the end finds the photo's.
        QByteArray head = kSoi + exif(jfifThumbnail);
        head.replace(4, 2, QByteArray::fromHex("ffff"));
        QTest::newRow("APP1 length FF FF, thumbnail with its own APP0")
            << head + photoTables << QList<qint64>{head.size()};
    }
    {
        // Everything up to the thumbnail's SOI is gone, its FF too; its APP0 is not, nor its EOI.
        const QByteArray head = kSoi + exif(jfifThumbnail);
        const int thumbnailSoi = head.indexOf(jfifThumbnail);
        const QByteArray file = zeroed(head + photoTables, 0, thumbnailSoi + 1);
        QTest::newRow("header zeroed into the thumbnail with its own APP0")
            << file << QList<qint64>{head.size()};
    }
    {
        const QByteArray jfxx =
            app(0xE0, QByteArray("JFXX\0\x10", 6) + image(0x55, 96, 72)); // larger than the 8x8 photo
        const QByteArray head = kSoi + app(0xE0, QByteArray("JFIF\0", 5) + QByteArray(9, '\1'));
        const QByteArray file = zeroed(head + jfxx + tablesAndScan(0x77, 8, 8), 0, 2);
        QTest::newRow("SOI zeroed: the JFXX segment behind the JFIF one")
            << file << QList<qint64>{head.size()};
    }
    {
        // The appended image's tables come last in the file; they are not the photo's.
        const QByteArray photo =
            kSoi + app(0xE2, QByteArray("MPF\0", 4) + QByteArray(40, '\0')) + photoTables;
        const QByteArray file = zeroed(photo + image(0x99, 1920, 1080), 0, 10);
        QTest::newRow("header zeroed, an image appended behind the photo")
            << file << QList<qint64>{photo.indexOf(photoTables)};
    }
    {
        const QByteArray photo = kSoi + photoTables + image(0x99, 1920, 1080);
        QTest::newRow("SOI whole, an image appended behind the photo") << photo << QList<qint64>{2};
    }
    {
        const QByteArray head = kSoi + exif(thumbnail) + app(0xE1, QByteArray(30, 'x'));
        const QByteArray file = zeroed(head + photoTables, 0, 60);
        QTest::newRow("no APP segment before the tables: the first of them")
            << file << QList<qint64>{head.size()};
    }
    {
        // Two bytes of Exif data that read as an APP marker do not stop the search from the end.
        const QByteArray head = kSoi + exif(QByteArray::fromHex("ffe10300") + thumbnail);
        const QByteArray file = zeroed(head + photoTables, 0, 20);
        QTest::newRow("an APP marker inside the Exif data") << file << QList<qint64>{head.size()};
    }
    {
        const QByteArray head = kSoi + exifEndingIn(thumbnail, kSoi);
        QTest::newRow("SOI zeroed, APP1 ending in FF D8 before the photo's table")
            << zeroed(head + photoTables, 0, 2) << QList<qint64>{head.size()};
        // Both read two ways: a thumbnail and the photo behind an FF D8, or a photo with an image appended.
        QTest::newRow("APP1 ending in FF D8, header zeroed up to the thumbnail")
            << zeroed(head + photoTables, 0, kExifThumbnail) << QList<qint64>{};
        const QByteArray behindExifData = kSoi + exifEndingIn(thumbnail, QByteArray(8, 'e') + kSoi);
        QTest::newRow("APP1 ending in FF D8 behind Exif data, header zeroed into the thumbnail")
            << zeroed(behindExifData + photoTables, 0, kExifThumbnail + 1) << QList<qint64>{};
    }
    {
        const QByteArray head = kSoi + app(0xE1, QByteArray(60, 'x')) + indexEndingInSoi();
        QTest::newRow("APP2 ending in FF D8, header zeroed up to it")
            << zeroed(head + photoTables, 0, 60) << QList<qint64>{head.size()};
    }
    {
        const QByteArray head = kSoi + exifEndingIn(thumbnail, kSoi);
        QTest::newRow("APP1 ending in FF D8, length FF FF: the photo's table")
            << lengthFfff(head + photoTables) << QList<qint64>{head.size()};
        // An index of images appended behind the photo: the last image may be one of them.
        const QByteArray index = app(0xE2, QByteArray("MPF\0", 4) + QByteArray(40, '\0'));
        QTest::newRow("APP1 ending in FF D8, length FF FF, an image appended behind the photo")
            << lengthFfff(head + index + photoTables + image(0x99, 64, 48)) << QList<qint64>{};
        // Behind the photo's whole scan data, the last image lies beyond what the segment can hold.
        QTest::newRow("APP1 ending in FF D8, length FF FF, an image appended behind a long photo")
            << lengthFfff(head + longTablesAndScan(0x77, 150, 91) + image(0x99, 64, 48)) << QList<qint64>{};
        const QByteArray noted = kSoi + exifEndingIn(thumbnail, makerNote(0xEF) + kSoi);
        QTest::newRow("APP1 ending in FF D8, length FF FF, a maker note's FF EF reaching into the photo")
            << lengthFfff(makerNoteReaching(noted + photoTables, noted.size() + 40))
            << QList<qint64>{noted.size()};
    }
    QTest::newRow("a thumbnail alone is the file's image")
        << QByteArray(30, 'a') + thumbnail << QList<qint64>{30 + 2};
    QTest::newRow("no JPEG at all") << QByteArray(5000, 'a') << QList<qint64>{};
    QTest::newRow("two bytes") << QByteArray::fromHex("ffdb") << QList<qint64>{};
}

void TestPhotoPosition::rebuildStarts() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<qint64>, starts);
    QCOMPARE(::starts(bytes).mid(0, 1), starts);
}

void TestPhotoPosition::chainedTables_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("first");
    const QByteArray tables = dqt67(0, 1) + dqt67(1, 2) + sof0(8, 8) + segment(0xDD, be16(4)) + dht();
    const QByteArray head = QByteArray(10, 'x');
    QTest::newRow("DQT, DQT, SOF0, DRI, DHT")
        << head + tables << head.size() + tables.indexOf(dht()) << head.size();
    QTest::newRow("the second DQT") << head + tables << head.size() + 69 << head.size();
    QTest::newRow("a length that does not reach the next segment")
        << head + dqt67(0, 1) + QByteArray(1, 'x') + dqt67(1, 2) << head.size() + 70 << head.size() + 70;
    QTest::newRow("an APP segment is not stepped over")
        << head + app(0xE0, QByteArray(14, 'j')) + dqt67(0, 1) << head.size() + 18 << head.size() + 18;
}

void TestPhotoPosition::chainedTables() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, from);
    QFETCH(int, first);
    QCOMPARE(firstChainedTableSegment(reader(bytes), from), int64_t(first));
}

// Thousands of image starts are more than the photo can be placed among: nothing is built.
void TestPhotoPosition::manyImagesPlaceNothing() {
    QByteArray bytes = QByteArray(2, '\0') + dqt67(0, 1);
    for (int i = 0; i < 5000; ++i)
        bytes += QByteArray::fromHex("ffd8ffdb");
    QVERIFY(starts(bytes).isEmpty());
    const PhotoPosition photo(reader(bytes));
    QVERIFY(photo.insideEmbeddedImage(2));
}

void TestPhotoPosition::stopPlacesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("photoTables");
    const QByteArray photoTables = tablesAndScan(0x77, 150, 91);
    const QByteArray comments = kSoi + segment(0xFE, QByteArray()).repeated(100000);
    QTest::newRow("a long walk of segments from the start") << comments + photoTables << comments.size();
    const QByteArray head = QByteArray::fromHex("ff00").repeated(100000);
    QTest::newRow("a long search of the bytes") << head + photoTables << head.size();
}

// A stop during a long walk or search places nothing; without it the same file gives the photo's table.
void TestPhotoPosition::stopPlacesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, photoTables);
    QCOMPARE(starts(bytes).mid(0, 1), QList<qint64>{photoTables});
    std::atomic<int> stop{1};
    const lumivex::StopPoll stopped(&stop);
    QVERIFY(headerRebuildStarts(reader(bytes), stopped).empty());
    QVERIFY(PhotoPosition(reader(bytes), stopped).insideEmbeddedImage(photoTables));
}

void TestPhotoPosition::hostileFilesTakeBoundedTime_data() {
    QTest::addColumn<QByteArray>("bytes");
    const int size = 4 << 20;
    // A scan header outside every image makes each look for the end of an image whose SOI is gone.
    const QByteArray orphanScan = sos() + QByteArray(16, 'd');
    QTest::newRow("DQT markers everywhere")
        << QByteArray::fromHex("ffdbffdb").repeated(size / 4) + orphanScan;
    QTest::newRow("FF bytes everywhere") << QByteArray(size, char(0xFF)) + orphanScan;
    QTest::newRow("table segments chained a thousand times")
        << QByteArray(2, '\0') + dqt67(0, 1).repeated(size / 69 / 8) + orphanScan;
    QTest::newRow("EOI after EOI") << kEoi.repeated(size / 2) + orphanScan;
}

// The searches end on any bytes; their time, in proportion to the file, is measured in bench/tests.
void TestPhotoPosition::hostileFilesTakeBoundedTime() {
    QFETCH(QByteArray, bytes);
    headerRebuildStarts(reader(bytes));
    sampleHeader(reader(bytes));
    photoScanDataStart(reader(bytes), 12);
}

void TestPhotoPosition::sampleTakesThePhotosTables_data() {
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<QByteArray>("segments"); // empty: nothing usable
    QTest::addColumn<QSize>("frame");
    const QByteArray dri = segment(0xDD, be16(4));
    const QByteArray photo =
        dqt67(0, 0x77) + dqt67(1, 0x78) + sof0(640, 480) + dri + dht() + sos() + QByteArray(40, 'd') + kEoi;
    const QByteArray wanted = dqt67(0, 0x77) + dqt67(1, 0x78) + sof0(640, 480) + dri + dht() + sos();
    const QByteArray thumbnail = image(0x55, 160, 107);
    const QByteArray jfif = app(0xE0, QByteArray("JFIF\0", 5) + QByteArray(9, '\1'));
    QTest::newRow("Exif thumbnail") << kSoi + exif(thumbnail) + photo << wanted << QSize(640, 480);
    QTest::newRow("APP0 first, then the Exif thumbnail")
        << kSoi + jfif + exif(thumbnail) + photo << wanted << QSize(640, 480);
    QTest::newRow("thumbnail with its own APP0")
        << kSoi + jfif + exif(kSoi + jfif + tablesAndScan(0x55, 160, 107)) + photo << wanted
        << QSize(640, 480);
    QTest::newRow("no APP segment") << kSoi + photo << wanted << QSize(640, 480);
    QTest::newRow("APP1 ending in FF D8")
        << kSoi + exifEndingIn(thumbnail, kSoi) + photo << wanted << QSize(640, 480);
    QTest::newRow("APP2 ending in FF D8, APP3 behind it")
        << kSoi + indexEndingInSoi() + photo << wanted << QSize(640, 480);
    QTest::newRow("an image appended behind the photo")
        << kSoi + photo + image(0x99, 1920, 1080) << wanted << QSize(640, 480);
    QByteArray progressive = kSoi + photo;
    progressive[progressive.indexOf(sof0(640, 480)) + 1] = char(0xC2);
    QTest::newRow("progressive photo") << progressive << QByteArray() << QSize();
    QTest::newRow("no frame header") << kSoi + dqt67(0, 1) + dht() + sos() << QByteArray() << QSize();
    QTest::newRow("empty") << QByteArray() << QByteArray() << QSize();
    QTest::newRow("first two bytes zeroed")
        << zeroed(kSoi + exif(thumbnail) + photo, 0, 2) << wanted << QSize(640, 480);
    // Huffman segments for a table no scan reads: a thousand are taken, as the photo's header holds them;
    // more than any photo's header holds give no header, however its segments are found.
    const QByteArray unread =
        segment(0xC4, QByteArray::fromHex("13") + QByteArray(15, '\0') + QByteArray::fromHex("0100"));
    const int scan = photo.indexOf(sos());
    QTest::newRow("a thousand Huffman segments before the scan header")
        << kSoi + exif(thumbnail) + photo.left(scan) + unread.repeated(1000) + photo.mid(scan)
        << wanted.left(wanted.size() - 14) + unread.repeated(1000) + sos() << QSize(640, 480);
    QTest::newRow("5000 Huffman segments before the scan header")
        << kSoi + exif(thumbnail) + photo.left(scan) + unread.repeated(5000) + photo.mid(scan) << QByteArray()
        << QSize();
    QTest::newRow("5000 Huffman segments behind the SOI")
        << kSoi + unread.repeated(5000) + exif(thumbnail) + photo << QByteArray() << QSize();
    QTest::newRow("5000 Huffman segments behind damaged first bytes")
        << QByteArray(10, 'x') + unread.repeated(5000) + photo << QByteArray() << QSize();
    QTest::newRow("5000 Huffman segments behind the scan header")
        << kSoi + exif(thumbnail) + photo.left(scan + 14) + unread.repeated(5000) + photo.mid(scan + 14)
        << wanted << QSize(640, 480);
}

void TestPhotoPosition::sampleTakesThePhotosTables() {
    QFETCH(QByteArray, sample);
    QFETCH(QByteArray, segments);
    QFETCH(QSize, frame);
    const SampleHeader header = sampleHeader(reader(sample));
    QCOMPARE(header.ok(), !segments.isEmpty());
    if (!header.ok())
        return;
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(header.segments.data()), int(header.segments.size())),
             segments);
    QCOMPARE(QSize(header.width, header.height), frame);
    QCOMPARE(header.scanHeaderLength, 12);
}

namespace {

// Cuts the sample to the given length the moment it has been measured and before a byte is read, as
// another process could.
struct SampleCutter {
    static QString path;
    static qint64 length;
    static void hook(const QString& opened) {
        if (opened == path && length >= 0)
            QFile::resize(path, length);
    }
};
QString SampleCutter::path;
qint64 SampleCutter::length = -1;

} // namespace

// Read from its file piece by piece, a sample gives the header its bytes give, over APP segments that
// reach past what one read takes, or nothing where the file was cut before its header was read.
void TestPhotoPosition::sampleFileGivesWhatItsBytesGive_data() {
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<int>("cut"); // the length the file is cut to once measured; -1: not cut
    QTest::addColumn<bool>("ok");
    const QByteArray photo = dqt67(0, 0x77) + dqt67(1, 0x78) + sof0(640, 480) + dht() + sos();
    const QByteArray flashPix = app(0xE2, QByteArray(60000, 'f'));
    const QByteArray camera = kSoi + exif(image(0x55, 160, 107) + QByteArray(60000, 't')) + flashPix +
                              flashPix + photo + QByteArray(40, 'd') + kEoi;
    const int scanEnd = camera.lastIndexOf(sos()) + 14;
    QTest::newRow("camera file") << camera << -1 << true;
    QTest::newRow("camera file, cut behind its scan header") << camera << scanEnd << true;
    QTest::newRow("camera file, cut inside its tables") << camera << scanEnd - 20 << false;
    QTest::newRow("first two bytes zeroed") << zeroed(camera, 0, 2) << -1 << true;
    QTest::newRow("Exif length broken") << lengthFfff(camera) << -1 << true;
    QTest::newRow("Exif length broken, cut behind its scan header") << lengthFfff(camera) << scanEnd << false;
    QTest::newRow("empty") << QByteArray() << -1 << false;
}

void TestPhotoPosition::sampleFileGivesWhatItsBytesGive() {
    QFETCH(QByteArray, sample);
    QFETCH(int, cut);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    SampleCutter::path = dir.filePath("sample.jpg");
    SampleCutter::length = cut;
    QFile file(SampleCutter::path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(sample) == sample.size());
    file.close();
    lumivex::InputFile::setBeforeReadHook(&SampleCutter::hook);
    const SampleHeader header = sampleHeaderOfFile(SampleCutter::path);
    lumivex::InputFile::setBeforeReadHook(nullptr);
    QCOMPARE(header.ok(), ok);
    if (!ok)
        return;
    const SampleHeader fromBytes = sampleHeader(reader(sample));
    QVERIFY(fromBytes.ok());
    QVERIFY(header.segments == fromBytes.segments);
    QCOMPARE(QSize(header.width, header.height), QSize(640, 480));
}

void TestPhotoPosition::damagedScanData_data() {
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<int>("start"); // -1: no scan data to take
    const QByteArray thumbnail = image(0x55, 160, 107);
    const QByteArray head = kSoi + exif(thumbnail) + dqt67(0, 0x77) + sof0(640, 480) + dht();
    const QByteArray file = head + sos() + QByteArray(40, 'd') + kEoi;
    QTest::newRow("whole") << file << head.size() + 14;
    QTest::newRow("everything before the scan header zeroed")
        << zeroed(file, 0, head.size()) << head.size() + 14;
    QTest::newRow("an image appended behind the photo") << file + image(0x99, 1920, 1080) << head.size() + 14;
    QTest::newRow("header zeroed, an image appended")
        << zeroed(file + image(0x99, 1920, 1080), 0, head.size()) << head.size() + 14;
    QTest::newRow("the photo's scan header zeroed: the thumbnail's is not taken")
        << zeroed(file, head.size(), head.size() + 14) << -1;
    const QByteArray ending = kSoi + exifEndingIn(thumbnail, kSoi) + dqt67(0, 0x77) + sof0(640, 480) + dht();
    const QByteArray endingFile = ending + sos() + QByteArray(40, 'd') + kEoi;
    QTest::newRow("APP1 ending in FF D8, SOI zeroed") << zeroed(endingFile, 0, 2) << ending.size() + 14;
    // Behind the lost bytes the photo's own stream lies whole, behind its smaller thumbnail.
    QTest::newRow("APP1 ending in FF D8, header zeroed up to the thumbnail")
        << zeroed(endingFile, 0, kExifThumbnail) << ending.size() + 14;
    QTest::newRow("APP1 ending in FF D8, length FF FF") << lengthFfff(endingFile) << ending.size() + 14;
    QTest::newRow("scan header in the last bytes")
        << QByteArray(100, 'a') + QByteArray::fromHex("ffda0001") << -1;
    QTest::newRow("text") << QByteArray("not a photo at all\n").repeated(40) << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestPhotoPosition::damagedScanData() {
    QFETCH(QByteArray, damaged);
    QFETCH(int, start);
    QCOMPARE(photoScanDataStart(reader(damaged), 12), int64_t(start));
}

// Where the photo cannot be placed, the scan data behind every scan header that may be the photo's is
// offered, the last first; where it is, its own alone.
void TestPhotoPosition::scanDataOfAnUnplacedPhoto() {
    const QByteArray thumbnail = image(0x55, 160, 120);
    const QByteArray head = kSoi + exifEndingIn(thumbnail, kSoi);
    const QByteArray index = app(0xE2, QByteArray("MPF\0", 4) + QByteArray(40, '\0'));
    const QByteArray appended = image(0x99, 64, 48);
    const QByteArray file = lengthFfff(head + index + tablesAndScan(0x77, 150, 91) + appended);
    const ScanDataStarts unplaced = photoScanDataStarts(reader(file), 12);
    QVERIFY(!unplaced.placed);
    const int appendedScan = file.size() - appended.size() + appended.indexOf(sos());
    const int photoScan = file.lastIndexOf(sos(), appendedScan - 1);
    const int thumbnailScan = file.lastIndexOf(sos(), photoScan - 1);
    QCOMPARE(unplaced.starts, (std::vector<int64_t>{appendedScan + 14, photoScan + 14, thumbnailScan + 14}));
    QCOMPARE(photoScanDataStart(reader(file), 12), int64_t(-1));

    const QByteArray placedFile = lengthFfff(head + tablesAndScan(0x77, 150, 91));
    const ScanDataStarts placed = photoScanDataStarts(reader(placedFile), 12);
    QVERIFY(placed.placed);
    QCOMPARE(placed.starts, std::vector<int64_t>{placedFile.lastIndexOf(sos()) + 14});
}

void TestPhotoPosition::embeddedImagesShown_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("sois");   // FF D8 positions asked about
    QTest::addColumn<QList<bool>>("shown"); // whether each is shown to be embedded, never the photo

    const QByteArray thumbnail = image(0x55, 160, 120);
    const QByteArray photoTables = tablesAndScan(0x77, 150, 91);
    const QByteArray head = kSoi + exifEndingIn(thumbnail, kSoi);
    const int photoSoi = head.size() - 2;
    QTest::newRow("Exif thumbnail") << kSoi + exif(thumbnail) + photoTables << QList<int>{0, kExifThumbnail}
                                    << QList<bool>{false, true};
    QTest::newRow("APP1 ending in FF D8, length FF FF")
        << lengthFfff(head + photoTables) << QList<int>{kExifThumbnail, photoSoi} << QList<bool>{true, false};
    const QByteArray index = app(0xE2, QByteArray("MPF\0", 4) + QByteArray(40, '\0'));
    const QByteArray ambiguous = lengthFfff(head + index + photoTables + image(0x99, 64, 48));
    QTest::newRow("the same with an image appended: nothing is shown")
        << ambiguous << QList<int>{kExifThumbnail, photoSoi, ambiguous.lastIndexOf(kSoi)}
        << QList<bool>{false, false, false};
    // Bytes behind the photo's EOI, as some cameras pad their files: the photo is not the last image that
    // runs to the end of the file, and where the Exif segment's length is broken nothing places it. Neither
    // a maker note's bytes that read as an APP segment running into the photo nor the broken segment's
    // own body, taken at its word, shows the photo to be an embedded image.
    const QByteArray padding(16, '\0');
    const QByteArray noted = kSoi + exifEndingIn(makerNote(0xEF) + thumbnail, kSoi);
    const QByteArray paddedFile = makerNoteReaching(noted + photoTables + padding, noted.size() + 40);
    const QList<int> notedSois{kExifThumbnail + int(makerNote(0xEF).size()), noted.size() - 2};
    QTest::newRow("a maker note's FF EF reaching into the photo, padding behind it")
        << paddedFile << notedSois << QList<bool>{true, false};
    QTest::newRow("the same, length FF FF")
        << lengthFfff(paddedFile) << QList<int>{notedSois.back()} << QList<bool>{false};
    QTest::newRow("APP1 ending in FF D8, length FF FF into the photo's scan data, padding behind it")
        << lengthFfff(head + longTablesAndScan(0x77, 150, 91) + padding) << QList<int>{photoSoi}
        << QList<bool>{false};
    // The photo is not placed (two images behind the head, nothing to tell them apart), yet the thumbnail
    // lies in an APP segment whose length the file bears out.
    const QByteArray lead = QByteArray(10, '\0') + exif(thumbnail);
    const QByteArray twoWays = lead + image(0x77, 150, 91) + image(0x99, 64, 48);
    QTest::newRow("photo not placed, thumbnail in a whole APP segment")
        << twoWays << QList<int>{10 + 4 + 30, lead.size(), twoWays.lastIndexOf(kSoi)}
        << QList<bool>{true, false, false};
}

void TestPhotoPosition::embeddedImagesShown() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, sois);
    QFETCH(QList<bool>, shown);
    const PhotoPosition photo(reader(bytes));
    for (int i = 0; i < sois.size(); ++i) {
        QCOMPARE(bytes.mid(sois[i], 2), kSoi);
        QVERIFY2(photo.showsEmbeddedImageAt(sois[i]) == shown[i], qPrintable(QString::number(sois[i])));
    }
}

// A real file whose FlashPix images fill APP2 segments, one of which ends in FF D8 before an APP3: its
// own original gives the photo's Adobe segment and tables, and its scan data is found behind a zeroed head.
void TestPhotoPosition::realFileWithFlashPixImages() {
    LUMIVEX_REQUIRE_TESTDATA("exiftool/ExifTool.jpg");
    const QByteArray original = testsupport::readFile(testsupport::sharedTestData("exiftool/ExifTool.jpg"));
    const int sos = original.lastIndexOf(QByteArray::fromHex("ffda"));
    const int dqt = original.lastIndexOf(QByteArray::fromHex("ffdb"), sos);
    QVERIFY(original.mid(dqt, sos - dqt).contains(QByteArray::fromHex("ffc0")));
    const SampleHeader header = sampleHeader(reader(original));
    QVERIFY(header.ok());
    const int adobe = original.indexOf(QByteArray::fromHex("ffee000e41646f6265"));
    QVERIFY(adobe > 0 && adobe < dqt);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(header.segments.data()), int(header.segments.size())),
             original.mid(adobe, 16) + original.mid(dqt, sos + 14 - dqt));
    QCOMPARE(photoScanDataStart(reader(zeroed(original, 0, 4001)), header.scanHeaderLength),
             int64_t(sos + 14));
}

namespace {

using testsupport::CameraExif;
using testsupport::TiffBuilder;

// An APP1 segment of "Exif\0\0" and `tiff`.
QByteArray exifOf(const QByteArray& tiff) {
    return app(0xE1, QByteArray("Exif\0\0", 6) + tiff);
}

} // namespace

void TestPhotoPosition::exifPlacesItsImages_data() {
    QTest::addColumn<QByteArray>("segment");
    QTest::addColumn<QList<qint64>>("starts"); // from the segment's marker
    QTest::addColumn<QSize>("photo");

    CameraExif camera;
    camera.thumbnail = image(0x55, 160, 120);
    camera.preview = image(0x66, 640, 480);
    camera.photoWidth = 4000;
    camera.photoHeight = 3000;
    const testsupport::CameraExifSegment nikon = testsupport::cameraExifSegment(camera);
    const QList<qint64> both{nikon.thumbnailAt, nikon.previewAt};
    QTest::newRow("thumbnail in IFD1, preview in a Nikon maker note")
        << nikon.bytes << both << QSize(4000, 3000);
    // Cut behind the directories: they still place both images.
    QTest::newRow("cut inside the first image")
        << nikon.bytes.left(nikon.thumbnailAt + 30) << both << QSize(4000, 3000);
    QTest::newRow("cut inside the maker note's preview directory")
        << nikon.bytes.left(10 + 120 + 26 + 20) << QList<qint64>{nikon.thumbnailAt} << QSize(4000, 3000);
    camera.previewPlaced = false;
    camera.photoWidth = 0;
    QTest::newRow("no pixel size, a maker note of another kind")
        << testsupport::cameraExifSegment(camera).bytes << QList<qint64>{nikon.thumbnailAt} << QSize(0, 0);

    // Olympus: offsets from the maker note's start, the preview in its camera settings.
    TiffBuilder olympus(false);
    olympus.header(8).ifd(8, {{0x8769, 26}}).ifd(26, {{0x927C, 60, 100, 7}});
    olympus.bytes(60, QByteArray("OLYMPUS\0II\x03\0", 12));
    olympus.bytes(72, TiffBuilder(false).ifd(0, {{0x2020, 30, 1, 13}}).build());
    olympus.bytes(90, TiffBuilder(false).ifd(0, {{0x0101, 200}, {0x0102, 40}}).build());
    QTest::newRow("Olympus camera settings")
        << exifOf(olympus.build(300)) << QList<qint64>{10 + 60 + 200} << QSize(0, 0);
    // Minolta: the maker note is a directory of the main structure's offsets, known by the maker's name.
    TiffBuilder minolta(false);
    minolta.header(8).ifd(8, {{0x010F, 150, 21, 2}, {0x8769, 70}, {0x0100, 1600}, {0x0101, 1200}});
    minolta.ifd(70, {{0x927C, 100, 30, 7}}).bytes(150, QByteArray("KONICA MINOLTA Camera", 21));
    minolta.ifd(100, {{0x0088, 220}, {0x0089, 40}});
    QTest::newRow("Minolta preview tags, IFD0's size")
        << exifOf(minolta.build(300)) << QList<qint64>{10 + 220} << QSize(1600, 1200);
    minolta.bytes(150, QByteArray("Another Camera Maker!", 21));
    QTest::newRow("the same tags of another maker")
        << exifOf(minolta.build(300)) << QList<qint64>{} << QSize(1600, 1200);

    // Directories that lead back to themselves or to each other are read once.
    TiffBuilder loop(true);
    loop.header(8).ifd(8, {{0x8769, 8}, {0x014A, 40}}, 40).ifd(40, {{0x0201, 300}, {0x0202, 10}}, 8);
    QTest::newRow("directories in a loop")
        << exifOf(loop.build(320)) << QList<qint64>{10 + 300} << QSize(0, 0);
    TiffBuilder hostile(true);
    hostile.header(8).ifd(8, {{0x8769, 0xFFFFFFF0u}, {0x014A, 0xFFFFFFF0u, 0xFFFFFFFFu}}, 0xFFFFFFFFu);
    QTest::newRow("offsets past the end") << exifOf(hostile.build()) << QList<qint64>{} << QSize(0, 0);
    QTest::newRow("an XMP segment") << app(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + "MM")
                                    << QList<qint64>{} << QSize(0, 0);
}

void TestPhotoPosition::exifPlacesItsImages() {
    QFETCH(QByteArray, segment);
    QFETCH(QList<qint64>, starts);
    QFETCH(QSize, photo);
    // Behind an SOI, as in a file.
    const ExifImages found = exifImages(reader(kSoi + segment), 2);
    QList<qint64> placed;
    for (const int64_t start : found.imageStarts)
        placed << start - 2;
    QCOMPARE(placed, starts);
    QCOMPARE(QSize(found.photoWidth, found.photoHeight), photo);
}

void TestPhotoPosition::cameraFileWithTwoImagesInItsExif_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cutOff");         // the file ends before the photo
    QTest::addColumn<QList<qint64>>("shown"); // begin and end of each image shown to be embedded
    QTest::addColumn<qint64>("photoTables");  // where the photo's tables start; -1 where it is cut off

    const QByteArray photoTables = tablesAndScan(0x77, 4000, 3000);
    struct Evidence {
        const char* name;
        bool placed;
        bool size;
    };
    for (const bool previewFirst : {false, true}) {
        for (const Evidence evidence :
             {Evidence{"offsets and size", true, true}, Evidence{"the size alone", false, true},
              Evidence{"the offsets alone", true, false}}) {
            CameraExif camera;
            camera.thumbnail = image(0x55, 160, 120);
            camera.preview = image(0x66, 640, 480);
            camera.previewPlaced = evidence.placed;
            camera.photoWidth = evidence.size ? 4000 : 0;
            camera.photoHeight = evidence.size ? 3000 : 0;
            camera.previewFirst = previewFirst;
            const testsupport::CameraExifSegment exif = testsupport::cameraExifSegment(camera);
            const QByteArray file = kSoi + exif.bytes + photoTables;
            const qint64 thumbnail = 2 + exif.thumbnailAt, preview = 2 + exif.previewAt;
            const QList<qint64> runs = previewFirst
                                           ? QList<qint64>{preview, preview + camera.preview.size(),
                                                           thumbnail, thumbnail + camera.thumbnail.size()}
                                           : QList<qint64>{thumbnail, thumbnail + camera.thumbnail.size(),
                                                           preview, preview + camera.preview.size()};
            const qint64 secondSos = file.indexOf(sos(), int(runs[2]));
            const qint64 segmentEnd = 2 + exif.bytes.size();
            const QString name =
                QString(previewFirst ? "preview first, " : "thumbnail first, ") + evidence.name;
            auto row = [&](const char* cut, qint64 at, const QList<qint64>& shown) {
                QTest::newRow(qPrintable(name + ": " + cut))
                    << file.left(int(at)) << true << shown << qint64(-1);
            };
            // The second image cut short is shown as far as it goes: it runs into the file's end.
            for (const int into : {10, 30})
                row(qPrintable(QString("cut %1 bytes into the second image's scan data").arg(into)),
                    secondSos + 14 + into, runs.mid(0, 2) << runs[2] << secondSos + 14 + into);
            row("cut inside the second image's tables", runs[2] + 40, runs.mid(0, 2));
            row("cut between the two", runs[1] + 8, runs.mid(0, 2));
            row("cut inside the first image", runs[0] + 200, {runs[0], runs[0] + 200});
            row("cut behind the APP1", segmentEnd, runs);
            row("cut two bytes behind the APP1", segmentEnd + 2, runs);
            row("cut inside the segment behind the APP1", segmentEnd + 40, runs);
            // The photo whole behind a length that is not the segment's: FF FF past the end of the file, FF
            // FF into the photo's scan data, each also with the body ending in FF D8.
            for (const bool ffd8 : {false, true}) {
                camera.tail = ffd8 ? kSoi : QByteArray();
                const QByteArray head = kSoi + testsupport::cameraExifSegment(camera).bytes;
                const QString broken = name + (ffd8 ? ", APP1 ending in FF D8" : "");
                QTest::newRow(qPrintable(broken + ": APP1 length FF FF past the end"))
                    << lengthFfff(head + photoTables) << false << runs << qint64(head.size());
                QTest::newRow(qPrintable(broken + ": APP1 length FF FF into the photo's scan data"))
                    << lengthFfff(head + longTablesAndScan(0x77, 4000, 3000)) << false << runs
                    << qint64(head.size());
            }
            // Behind the FF D8 the photo is an image of its own: cut short, it is as large as the Exif says;
            // with its EOI, its size says nothing (the Exif may be another photo's, copied).
            const QByteArray head = kSoi + testsupport::cameraExifSegment(camera).bytes;
            QTest::newRow(qPrintable(name + ", APP1 ending in FF D8: length FF FF, the photo cut short"))
                << lengthFfff(head + photoTables.left(photoTables.size() - 20)) << false << runs
                << qint64(head.size());
            QTest::newRow(
                qPrintable(name + ", APP1 ending in FF D8: length FF FF, a photo smaller than the Exif's"))
                << lengthFfff(head + tablesAndScan(0x77, 150, 91)) << false << runs << qint64(head.size());
        }
    }
}

// A camera file cut inside its Exif segment, which holds a thumbnail and a preview, or right behind it:
// neither image is the photo, which the file does not hold; whatever of them the file holds is shown to
// be embedded. The same segment with its length broken and the photo behind it gives the photo.
void TestPhotoPosition::cameraFileWithTwoImagesInItsExif() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cutOff);
    QFETCH(QList<qint64>, shown);
    QFETCH(qint64, photoTables);
    const PhotoPosition photo(reader(bytes));
    QVERIFY(photo.placed());
    QCOMPARE(photo.photoCutOff(), cutOff);
    QCOMPARE(shownRuns(photo), shown);
    if (cutOff) {
        QCOMPARE(::starts(bytes), QList<qint64>{});
        QVERIFY(photoScanDataStarts(reader(bytes), 12).starts.empty());
    } else {
        QCOMPARE(::starts(bytes), QList<qint64>{photoTables});
        QCOMPARE(photoScanDataStart(reader(bytes), 12), int64_t(bytes.indexOf(sos(), int(photoTables)) + 14));
    }
}

QTEST_APPLESS_MAIN(TestPhotoPosition)
#include "tst_photo_position.moc"
